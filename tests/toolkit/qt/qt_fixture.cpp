// The Qt layer's test fixture (see qt_fixture.h).
#include "qt_fixture.h"

#include <QCoreApplication>

#include "toolkit/qt/qt_layer.h"

// The vector is static so that the free function `record`, which gets no fixture pointer, can
// append to it. `SetUp` and `TearDown` both clear it so no events carry over between tests.
std::vector<ui_event> qt_fixture::events;
int qt_test_scale = 1;

namespace {
// Copies each event the toolkit delivers into the fixture's list and returns 0.
int16_t record(ui_event* e) {
  qt_fixture::events.push_back(*e);
  return 0;
}
}  // namespace

void qt_fixture::SetUp() {
  events.clear();
  // If opening the display or the screen fails, the assertion ends `SetUp` and the test does not
  // run.
  display = ui_open_display();
  ASSERT_NE(display, nullptr);
  screen = ui_open_default_screen(display, "");
  ASSERT_NE(screen, nullptr);
}

void qt_fixture::TearDown() {
  ui_close_display(display);
  // Runs what Qt posted while the display closed, before the next test opens a fresh one.
  QCoreApplication::processEvents();
  events.clear();
}

ui_window* qt_fixture::build_window(const char* name, uint16_t flags) {
  // `wf_pixel` is always added to the caller's flags, so the position 10, 10 and the size 300 x
  // 200 are in pixels.
  ui_window* w = ui_build_window(display, name, name, 10, 10, 300, 200, static_cast<uint16_t>(flags | wf_pixel));
  if (!w) return nullptr;
  ui_set_callback(w, record);
  return w;
}

void qt_fixture::settle() {
  // As the main loop does before it waits: drawn pixels are shown now.
  ui_present_changes(display);
  for (int i = 0; i < 3; ++i) ui_handle_events(display, 0);
}

QWidget* qt_fixture::client(ui_window* w) { return qt_client_of(w); }

QWidget* qt_fixture::control(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  // Null for an unknown id, and also for a gadget whose control has not been made yet, as with a
  // requester before its first opening.
  return g ? static_cast<QWidget*>(g->control) : nullptr;
}
