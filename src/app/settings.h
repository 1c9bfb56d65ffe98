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
  // Whole factor every window is shown at (option "scale"): 0 takes the
  // screen's pixel density, 1 to 3 force it. What the command line's
  // --scale gives instead is not kept here, so Save Options keeps the file's.
  int16_t scale = 0;
};

extern settings_record settings;

void reset_settings();

constexpr int max_scale = 3;
// Reads a scale as the options file and the command line give it: "auto"
// (any case) is 0, "1" to "3" that factor. false for anything else.
bool parse_scale_text(const char* text, int16_t& factor);
