// The coordinate read-out and the shared read-out printer.
#include "views/readouts.h"

#include <cstdio>
#include <cstring>

#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/view_state.h"

void print_readout(int column, int row, const char* text, ui_color color) {
  ui_window* w = editor.main_window;
  if (!w) return;
  ui_set_font(w, 1);
  ui_set_color(w, color);
  ui_set_background(w, view_settings.bg_color);
  ui_move_cursor(w, column, row);
  ui_print(w, text);
}

namespace {

// A value that prints as "-0.0000" (minus zero, or a tiny negative) is shown
// as plain zero.
double without_minus_zero(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return std::strcmp(text, "-0.0000") == 0 ? 0.0 : v;
}

}  // namespace

void show_coordinates(bool hide) {
  if (!editor.display) return;
  // Room for three of the longest doubles "%.4f" can print.
  char text[1024];
  const vec3 c{without_minus_zero(view_state.cursor_point.x), without_minus_zero(view_state.cursor_point.y),
               without_minus_zero(view_state.cursor_point.z)};
  std::snprintf(text, sizeof text, "X%- 10.4lf Y%- 10.4lf Z%- 10.4lf", c.x, c.y, c.z);
  print_readout(42, 0, text, hide ? view_settings.bg_color : editor.display->default_colors[3]);
}
