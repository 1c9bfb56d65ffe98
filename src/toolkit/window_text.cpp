// Text in windows: the text cursor counts in cells, labels are redrawn on
// every open, refresh and resize, and message pop-ups. Formatting buffers are
// fixed (160 and 256 characters); longer results are cut.
#include <cstdarg>
#include <cstring>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
constexpr size_t print_format_size = 160;
constexpr size_t message_format_size = 256;
}  // namespace

ui_pixel ui_default_pixel(const ui_window* w, int slot) {
  return ui_color_pixel(w->display ? w->display->default_colors[slot] : ui_pen(0));
}

void ui_move_cursor(ui_window* w, int column, int row) {
  if (!w) return;
  w->cursor_column = static_cast<int16_t>(column);
  w->cursor_row = static_cast<int16_t>(row);
}

void ui_print(ui_window* w, const char* text) {
  if (!w || !text || !w->display) return;
  const ui_display* d = w->display;
  int len = static_cast<int>(std::strlen(text));
  ui_move_to(w, ui_column_x(d, w->cursor_column), ui_row_y(d, w->cursor_row) + d->baseline);
  ui_draw_text(w, text, len);
  w->cursor_column = static_cast<int16_t>(w->cursor_column + len);
}

void ui_printf(ui_window* w, const char* fmt, ...) {
  if (!w || !fmt) return;
  char buf[print_format_size];
  va_list args;
  va_start(args, fmt);
  ui_format(buf, sizeof buf, fmt, args);
  va_end(args);
  ui_print(w, buf);
}

// Fills the rows directly in replace mode, so neither the drawing colour nor
// an invert mode left set by the caller changes what is cleared.
void ui_clear_rows(ui_window* w, int first_row, int last_row) {
  if (!w || !w->display) return;
  const ui_display* d = w->display;
  int top = ui_row_y(d, first_row);
  int bottom = ui_row_y(d, last_row + 1);  // first pixel row not cleared
  raster_rect(w->fb, 0, top, w->client_w, bottom, ui_default_pixel(w, 2), raster_replace);
  ui_present(w, 0, top, w->client_w, bottom);
}

void ui_draw_labels(ui_window* w) {
  if (!w || !w->display) return;
  ui_set_color(w, w->display->default_colors[1]);
  ui_set_background(w, w->display->default_colors[2]);
  ui_set_font(w, 1);
  for (int i = 0; i < w->label_count; ++i) {
    ui_move_cursor(w, w->labels[i].column, w->labels[i].row);
    ui_print(w, w->labels[i].text.c_str());
  }
}

void ui_message(ui_window* w, const char* fmt, ...) {
  if (!fmt) return;
  char buf[message_format_size];
  va_list args;
  va_start(args, fmt);
  ui_format(buf, sizeof buf, fmt, args);
  va_end(args);
  sys_message_box(w, buf);
}
