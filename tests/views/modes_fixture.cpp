// The editing-mode fixture: window, layout, object and scripted mouse input.
#include "views/modes_fixture.h"

#include "model/vertices.h"

namespace {

// Routes mouse moves, presses and releases to the editing modes, ignores every other event kind
// and always returns 0.
int16_t view_callback(ui_event* e) {
  switch (e->kind) {
    case ev_mouse_move: mode_mouse_move(e); break;
    case ev_button_down: mode_button_down(e); break;
    case ev_button_up: mode_button_up(e); break;
    default: break;
  }
  return 0;
}

}  // namespace

void modes_fixture::SetUp() {
  ASSERT_NO_FATAL_FAILURE(headless_fixture::SetUp());
  reset_object_list();
  ui_window* w =
      ui_build_window(editor.display, "gim", "gim", 0, 0, width + hl_border_w, height + hl_border_h, wf_pixel);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui_open_window(w, editor.screen), 0);
  ui_set_callback(w, view_callback);
  editor.main_window = w;
  // layout_view comes only after editor.main_window is set.
  layout_view();
  object* o = new_object(500);
  ASSERT_NE(o, nullptr);
  set_current_object(o);
  // This discards start-up console text, so tests see only their own output.
  console();
}

void modes_fixture::TearDown() {
  release_drag_edges();
  reset_object_list();
  headless_fixture::TearDown();
}

vertex* modes_fixture::add(double x, double y, double z) {
  return add_vertex(obj(), vec3{x, y, z}, nullptr, nullptr, 0, 1);
}

void modes_fixture::click(int x, int y, int buttons) {
  hl_queue_click(editor.main_window, x, y, buttons);
  hl_dispatch();
}

void modes_fixture::click_vertex(const vertex* v, int buttons) {
  click(v->screen_position.x, v->screen_position.y, buttons);
}

// points must not be empty, because its first element is read. All events are queued and then
// dispatched in one go.
void modes_fixture::drag(std::initializer_list<std::pair<int, int>> points, int buttons) {
  auto p = points.begin();
  hl_queue_mouse_move(editor.main_window, p->first, p->second);
  hl_queue_button_down(editor.main_window, buttons);
  for (++p; p != points.end(); ++p) hl_queue_mouse_move(editor.main_window, p->first, p->second);
  hl_queue_button_up(editor.main_window, buttons);
  hl_dispatch();
}

std::string modes_fixture::console() {
  std::string all = hl_console_output();
  // std::min keeps the start within the string if the output has shrunk, since substr throws
  // std::out_of_range when the start is past the end.
  std::string fresh = all.substr(std::min(console_seen_, all.size()));
  console_seen_ = all.size();
  return fresh;
}
