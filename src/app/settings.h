// The options-file settings only the program's start-up reads: the custom
// screen's depth and whether to open it, and whether the options file gave
// the background colour. The core's settings live in model/core_settings.h,
// those the views read in views/editor_state.h; the options file and the
// requesters set all three alike. reset_settings() restores the start-up
// defaults.
#pragma once
#include <cstdint>

struct settings_record {
  int16_t display_depth = 3;
  uint8_t custom_display = 1;
  // True once the options file gave bg_color: the display's default colours
  // are then not applied at start-up.
  bool bg_color_given = false;
  // Seconds between autosaves (option "autosave"); 0 turns autosave off.
  int32_t autosave_seconds = 30;
};

extern settings_record settings;

void reset_settings();
