// The drawing operations every platform shares: per-window drawing state and
// the software rasteriser on the window's framebuffer. The platform is
// reached only to draw text and to show the pixels just changed.
#include <algorithm>
#include <cstring>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
// Draw mode 2 inverts; mode 1 and any other stored value replace pixels.
raster_mode mode_of(const ui_window* w) { return w->draw.mode == 2 ? raster_invert : raster_replace; }
ui_pixel color_of(const ui_window* w) { return ui_color_pixel(w->draw.color); }
}  // namespace

// Pen numbers wrap into the palette, so pen 17 becomes pen 1, and the pen is also kept as
// last_pen. An RGB colour changes the drawing colour but not last_pen; a no-colour word changes
// nothing.
void ui_set_color(ui_window* w, ui_color c) {
  if (!w) return;
  if (ui_color_is_pen(c)) {
    int pen = ui_color_pen_number(c) % ui_pen_count;
    w->draw.color = ui_pen(pen);
    w->draw.last_pen = static_cast<int16_t>(pen);
  } else if (ui_color_is_rgb(c)) {
    w->draw.color = c;  // ui_draw_pixel keeps using the last pen
  }
}

// An RGB background is shown as that RGB; a pen as the pen.
void ui_set_background(ui_window* w, ui_color c) {
  if (!w) return;
  // As with ui_set_color, a no-colour word leaves the background as it was.
  if (ui_color_is_pen(c))
    w->draw.background = ui_pen(ui_color_pen_number(c) % ui_pen_count);
  else if (ui_color_is_rgb(c))
    w->draw.background = c;
}

void ui_set_draw_mode(ui_window* w, int mode) {
  // Any mode but 1 or 2 leaves the current mode unchanged.
  if (w && (mode == 1 || mode == 2)) w->draw.mode = static_cast<int16_t>(mode);
}

void ui_set_font(ui_window* w, int fixed) {
  if (w) w->draw.fixed_font = fixed != 0;
}

void ui_move_to(ui_window* w, int x, int y) {
  if (!w) return;
  w->draw.pen_x = static_cast<int16_t>(x);
  w->draw.pen_y = static_cast<int16_t>(y);
}

// Draws from the pen position, moves the pen to the end point and shows the bounding box with
// exclusive right and bottom edges: a line from (10,5) to (3,9) shows 3,5 to 11,10.
void ui_draw_to(ui_window* w, int x, int y) {
  if (!w) return;
  int x0 = w->draw.pen_x, y0 = w->draw.pen_y;
  raster_line(w->fb, x0, y0, x, y, color_of(w), mode_of(w));
  ui_move_to(w, x, y);
  ui_present(w, std::min(x0, x), std::min(y0, y), std::max(x0, x) + 1, std::max(y0, y) + 1);
}

void ui_draw_pixel(ui_window* w, int x, int y) {
  if (!w) return;
  // Uses the last pen, not the current colour, and always replaces, whatever the draw mode.
  raster_plot(w->fb, x, y, ui_pen_pixel(w->draw.last_pen), raster_replace);
  ui_present(w, x, y, x + 1, y + 1);
}

// Plots one pixel at each x in xs on row y and shows the span from the smallest x to the largest;
// the last argument to ui_present is n, capped at ui_present_clock_weight.
void ui_draw_pixel_row(ui_window* w, int y, const int32_t* xs, int n) {
  if (!w || n <= 0) return;
  raster_plot_row(w->fb, y, xs, n, color_of(w));
  const auto [low, high] = std::minmax_element(xs, xs + n);
  ui_present(w, *low, y, *high + 1, y + 1, std::min(n, ui_present_clock_weight));
}

void ui_draw_text(ui_window* w, const char* text, int length) {
  if (!w || !text || length <= 0) return;
  // length is only an upper bound: the text ends at its first NUL, and text that is empty after
  // that draws nothing.
  int len = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
  if (len == 0) return;
  // sys_draw_text returns the pixel advance, which moves the pen right so the next text follows
  // on.
  int advance = sys_draw_text(w, w->draw.pen_x, w->draw.pen_y, text, len, w->draw.fixed_font, color_of(w),
                              ui_color_pixel(w->draw.background));
  // Text shows at once, like lines: the rows from the baseline's cell top
  // down by one line height hold every glyph.
  if (const ui_display* d = w->display) {
    // pen_y is the baseline; with pen_y 20 and baseline 12 the shown rows start at 7 and run to 7
    // + line_height + 2.
    const int top = w->draw.pen_y - d->baseline - 1;
    ui_present(w, w->draw.pen_x, top, w->draw.pen_x + advance, top + d->line_height + 2, ui_present_clock_weight);
  }
  w->draw.pen_x = static_cast<int16_t>(w->draw.pen_x + advance);
}

void ui_draw_rectangle(ui_window* w, int left, int top, int right, int bottom) {
  if (!w) return;
  raster_rect(w->fb, left, top, right, bottom, color_of(w), mode_of(w));
  // The same corners given to raster_rect are shown.
  ui_present(w, left, top, right, bottom);
}

void ui_draw_image(ui_window* w, int x, int y, int width, int height, const ui_pixel* pixels) {
  if (!w || width <= 0 || height <= 0) return;
  raster_copy_in(w->fb, x, y, width, height, pixels);
  ui_present(w, x, y, x + width, y + height, ui_present_clock_weight);
}

// Clears any corners left from an unfinished polygon and makes (x, y) the first.
void ui_polygon_begin(ui_window* w, int x, int y) {
  if (!w) return;
  w->draw.polygon_count = 0;
  ui_polygon_point(w, x, y);
}

// Corners past the 80th (more than any poly has) are ignored.
void ui_polygon_point(ui_window* w, int x, int y) {
  if (!w || w->draw.polygon_count >= ui_max_polygon_corners) return;
  w->draw.polygon_x[w->draw.polygon_count] = static_cast<int16_t>(x);
  w->draw.polygon_y[w->draw.polygon_count] = static_cast<int16_t>(y);
  ++w->draw.polygon_count;
}

// The corners are copied out and the count reset before drawing, so the next polygon always starts
// empty; the shown area is the corners' bounding box plus one pixel right and down.
void ui_polygon_fill(ui_window* w) {
  if (!w || w->draw.polygon_count == 0) return;
  int n = w->draw.polygon_count;
  int xs[ui_max_polygon_corners], ys[ui_max_polygon_corners];
  std::copy_n(w->draw.polygon_x, n, xs);
  std::copy_n(w->draw.polygon_y, n, ys);
  w->draw.polygon_count = 0;
  raster_polygon_outlined(w->fb, xs, ys, n, color_of(w), mode_of(w));
  ui_present(w, *std::min_element(xs, xs + n), *std::min_element(ys, ys + n), *std::max_element(xs, xs + n) + 1,
             *std::max_element(ys, ys + n) + 1);
}

// Cell to pixel with a one-pixel margin: column 3 at char_width 8 is x 25; a null display gives 0.
int ui_column_x(const ui_display* d, int column) { return d ? column * d->char_width + 1 : 0; }

int ui_row_y(const ui_display* d, int row) { return d ? row * d->line_height + 1 : 0; }

// The inverse of ui_column_x: x 25 at char_width 8 gives column 3; a null display or zero width
// gives 0.
int ui_x_column(const ui_display* d, int x) { return d && d->char_width > 0 ? (x - 1) / d->char_width : 0; }

int ui_y_row(const ui_display* d, int y) { return d && d->line_height > 0 ? (y - 1) / d->line_height : 0; }
