// The 16-pen palette: pens 1 to 14 are entries 1 to 14 of the classic
// 20-entry system palette, so every platform shows the same colours.
#include "toolkit/color.h"

namespace {
constexpr ui_pixel palette[ui_pen_count] = {
    ui_make_pixel(0, 0, 0),       ui_make_pixel(128, 0, 0),     ui_make_pixel(0, 128, 0),
    ui_make_pixel(128, 128, 0),   ui_make_pixel(0, 0, 128),     ui_make_pixel(128, 0, 128),
    ui_make_pixel(0, 128, 128),   ui_make_pixel(192, 192, 192), ui_make_pixel(192, 220, 192),
    ui_make_pixel(166, 202, 240), ui_make_pixel(255, 251, 240), ui_make_pixel(160, 160, 164),
    ui_make_pixel(128, 128, 128), ui_make_pixel(255, 0, 0),     ui_make_pixel(0, 255, 0),
    ui_make_pixel(255, 255, 255),
};
}  // namespace

ui_pixel ui_pen_pixel(int n) { return palette[static_cast<unsigned>(n) % ui_pen_count]; }

ui_pixel ui_color_pixel(ui_color c) {
  if (ui_color_is_pen(c)) return ui_pen_pixel(ui_color_pen_number(c));
  if (ui_color_is_rgb(c)) return ui_make_pixel(ui_color_red(c), ui_color_green(c), ui_color_blue(c));
  return ui_pen_pixel(0);
}
