// Changing what the view shows: view and axes choice, zoom, pan and layout.
// Each change that moves pixels projects the current object again before it
// redraws, keeping the projection cache valid.
#include <algorithm>
#include <cstdlib>

#include "model/object.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

void project_and_redraw() {
  project_object(object_list.current_object);
  redraw_view();
}

void set_scale(double scale_x) {
  view_state.scale_x = scale_x;
  view_state.scale_y = scale_x * view_settings.aspect;
}

bool pointer_in_view() {
  return view_state.mouse_x > view_state.left && view_state.mouse_x < view_state.right &&
         view_state.mouse_y > view_state.top && view_state.mouse_y < view_state.bottom;
}

// Classic zoom steps (0.8 of the scale each way), positive in. Over the view
// the world point under the pointer stays under it; elsewhere (a key or menu
// with the pointer on the gadgets) the view zooms about its middle, so the
// model never leaves it. The point is taken afresh: a fit or pan since the
// last move changed what lies under the pointer.
void zoom_steps(int steps) {
  const bool about_pointer = pointer_in_view();
  update_cursor_point();
  const vec3 remembered = view_state.cursor_point;
  for (int i = 0; i < std::abs(steps); ++i)
    set_scale(steps > 0 ? view_state.scale_x * 0.8 : view_state.scale_x / 0.8);
  update_cursor_point();
  if (about_pointer) view_state.view_origin = view_state.view_origin + (remembered - view_state.cursor_point);
  update_cursor_point();
  project_and_redraw();
}

}  // namespace

void update_cursor_point() { view_state.cursor_point = screen_to_world(view_state.mouse_x, view_state.mouse_y); }

void set_view(int view) {
  if (view < 1 || view > 3 || view == view_state.view) return;
  view_state.view = static_cast<uint8_t>(view);
  update_view_axes();
  project_and_redraw();
}

void zoom_step(zoom_direction dir) { zoom_steps(dir == zoom_in ? 1 : -1); }

bool wholly_off_view(const object* obj) {
  if (!obj || obj->vertices == 0) return false;
  for (int i = 0; i < obj->vertices; ++i) {
    const clip_point p = project_point(obj->vertex[i].position);
    if (p.x > view_state.left && p.x < view_state.right && p.y > view_state.top && p.y < view_state.bottom)
      return false;
  }
  return true;
}

void zoom_wheel(int notches) {
  if (pointer_in_view()) zoom_steps(notches);
}

void zoom_reset() {
  ui_console_print(editor.console, "Resetting zoom.\n");
  set_scale(1.0);
  if (object_list.current_object) view_state.view_origin = vec3{};
}

namespace {

struct bounds {
  vec3 lo{1.7976931348623157e308, 1.7976931348623157e308, 1.7976931348623157e308};
  vec3 hi = lo * -1.0;
  int count = 0;
  void add(const vec3& p) {
    ++count;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
};

void fit_bounds(const bounds& b, const char* said) {
  if (b.count < 2) {
    zoom_reset();
    return;
  }
  ui_console_print(editor.console, said);
  vec3 size = b.hi - b.lo;
  if (size.x == 0.0 && size.y == 0.0 && size.z == 0.0) return;
  view_state.view_origin = b.lo + size * 0.5;
  // A window shorter than the margin would give a zero or negative scale.
  double n = std::max(view_state.bottom - view_state.top - 8, 1);
  set_scale(std::max({size.x / n, size.y / n, size.z / n}));
}

}  // namespace

void zoom_fit(zoom_target target) {
  object* o = object_list.current_object;
  if (!o) return;
  bounds b;
  for (int i = 0; i < o->vertices; ++i) {
    const vertex& v = o->vertex[i];
    if (target == zoom_selection && !(v.flags & vf_selected)) continue;
    b.add(v.position);
  }
  fit_bounds(b, target == zoom_selection ? "Zooming to selection.\n" : "Zooming to show all.\n");
}

void zoom_fit_since(uint32_t serial) {
  bounds b;
  for (const object* o = object_list.first_object; o; o = o->next)
    if (o->serial > serial)
      for (int i = 0; i < o->vertices; ++i) b.add(o->vertex[i].position);
  if (b.count == 0)
    zoom_fit(zoom_all);  // read into an object that was there already
  else
    fit_bounds(b, "Zooming to show all.\n");
}

void pan_view(int key) {
  double step_v = (view_state.bottom - view_state.top) * view_state.scale_y / 10.0;
  if (view_state.v.mirror) step_v = -step_v;
  double step_h = (view_state.right - view_state.left) * view_state.scale_x / 10.0;
  double& v = world_coordinate(view_state.view_origin, view_state.v.axis);
  double& h = world_coordinate(view_state.view_origin, view_state.h.axis);
  switch (key) {
    case key_up: v += step_v; break;
    case key_down: v -= step_v; break;
    case key_left: h -= step_h; break;
    case key_right: h += step_h; break;
    default: return;
  }
  project_object(object_list.current_object);
  update_cursor_point();
  redraw_view();
}

void layout_view() {
  if (ui_window* w = editor.main_window) {
    view_state.right = w->client_w;
    view_state.bottom = w->client_h;
  }
  view_state.left = 120;
  view_state.top = 0;
  view_state.center_x = static_cast<int16_t>((view_state.right - view_state.left) / 2 + view_state.left);
  view_state.center_y = static_cast<int16_t>((view_state.bottom - view_state.top) / 2 + view_state.top);
  project_and_redraw();
}
