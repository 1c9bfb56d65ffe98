// Fixture of the Qt layer's tests: a real display and default screen over
// the running QApplication, a recording callback, and helpers that reach a
// toolkit window's widgets. Every test starts from a fresh display.
#pragma once
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "toolkit/platform.h"

// The scale the windows are shown at in this run (the test program's
// --scale; 1 without it).
extern int qt_test_scale;

class qt_fixture : public ::testing::Test {
 public:
  static std::vector<ui_event> events;  // what the callback received

 protected:
  void SetUp() override;
  void TearDown() override;

  // A window 300 x 200 pixels (built, not yet open) recording its events.
  ui_window* build_window(const char* name, uint16_t flags = 0);
  // Shows what was drawn and lets Qt and the toolkit deliver everything
  // pending.
  void settle();
  static QWidget* client(ui_window* w);
  static QWidget* control(ui_window* w, int id);

  ui_display* display = nullptr;
  ui_screen* screen = nullptr;
};
