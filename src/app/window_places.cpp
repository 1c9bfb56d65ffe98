// Remembering and restoring the frames of the object list window and the
// console. Places are kept as the layer reports them; fitting to the screen
// happens only when a window opens, so a larger screen later gets them back.
#include "app/window_places.h"

#include <algorithm>

#include "app/object_list_window.h"
#include "views/editor_state.h"

window_places_record window_places;

void reset_window_places() { window_places = window_places_record{}; }

int16_t shown_scale() { return editor.display ? editor.display->shown_scale : 1; }

ui_rect fit_on_screen(ui_rect r, int screen_w, int screen_h) {
  const int w = std::clamp<int>(r.w, 1, std::max(1, screen_w));
  const int h = std::clamp<int>(r.h, 1, std::max(1, screen_h));
  const int x = std::clamp<int>(r.x, 0, std::max(0, screen_w - w));
  const int y = std::clamp<int>(r.y, 0, std::max(0, screen_h - h));
  return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

void place_object_list_window(ui_window* w) {
  if (!w || !window_places.object_list_known || !editor.screen) return;
  if (window_places.object_list_scale != shown_scale()) return;
  const ui_rect r = fit_on_screen(window_places.object_list, editor.screen->width, editor.screen->height);
  // A window placed in pixels opens exactly at its resource rectangle.
  w->flags = static_cast<uint16_t>((w->flags & ~(wf_percent | wf_center)) | wf_pixel);
  w->res_x = r.x;
  w->res_y = r.y;
  w->res_w = r.w;
  w->res_h = r.h;
}

ui_console* create_placed_console(ui_display* d, const ui_screen* s) {
  if (!window_places.console_known || !s || window_places.console_scale != shown_scale())
    return ui_create_console(d, 35, 78, 65, 22, cf_percent);
  const ui_rect r = fit_on_screen(window_places.console, s->width, s->height);
  return ui_create_console(d, r.x, r.y, r.w, r.h, cf_pixel);
}

void note_window_places() {
  ui_window* list = ui_find_window(editor.display, "object_list");
  if (object_list_window.object_list_open && ui_window_frame(list, &window_places.object_list)) {
    window_places.object_list_known = true;
    window_places.object_list_scale = shown_scale();
  }
  if (ui_console_frame(editor.console, &window_places.console)) {
    window_places.console_known = true;
    window_places.console_scale = shown_scale();
  }
}
