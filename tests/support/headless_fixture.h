// Test fixture for the whole program in one process: a headless display with
// its default screen and an open console, published in `editor`. Every test
// starts from start-up defaults and leaves nothing behind.
#pragma once
#include <gtest/gtest.h>

#include "toolkit/headless/headless.h"
#include "views/editor_state.h"

// Resets every program-wide record, then opens the display, the default
// screen and the console into editor.display, editor.screen and editor.console.
void start_headless_app();
// Closes the display (every window, gadget, menu and console with it) and
// resets every program-wide record again.
void stop_headless_app();

class headless_fixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_headless_app()); }
  void TearDown() override { stop_headless_app(); }
};
