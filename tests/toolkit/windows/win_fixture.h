// Fixture of the Win32 layer's tests: a real display and default screen, a
// recording callback, and helpers that reach a toolkit window's frame and
// controls and feed them messages as Windows would. Every test starts from a
// fresh display.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "toolkit/windows/win_layer.h"

class win_fixture : public ::testing::Test {
 public:
  static std::vector<ui_event> events;  // what the callback received
  static std::deque<std::string> texts;  // their texts, which live only during the callback

 protected:
  void SetUp() override;
  void TearDown() override;

  // A window 300 x 200 pixels (built, not yet open) recording its events.
  ui_window* build_window(const char* name, uint16_t flags = 0);
  // Lets Windows and the toolkit deliver everything pending.
  void settle();
  // settle(), then forget what was recorded.
  void settle_and_clear();
  static HWND frame(ui_window* w) { return win_hwnd_of(w); }
  static HWND control(ui_window* w, int id);
  static std::vector<ui_event> of_kind(int16_t kind);

  ui_display* display = nullptr;
  ui_screen* screen = nullptr;
};

// Runs `answer` with the first dialog box of this thread that shows up while
// the calling code sits in a modal dialog (checked every 50 ms).
void answer_next_dialog(void (*answer)(HWND dialog));
