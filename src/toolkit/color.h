// ui_color: a 32-bit colour word whose lowest byte says how to read it
// (0 = pen number in the upper 16 bits, 1 = RGB in bytes 1..3, 2 = no colour),
// and the fixed palette of the 16 pens. Pen 0 is black, pen 15 white.
#pragma once
#include <cstdint>

using ui_color = uint32_t;

constexpr ui_color ui_pen(int n) { return static_cast<ui_color>(n) << 16; }
constexpr ui_color ui_rgb(int r, int g, int b) {
  return 1u + (static_cast<uint32_t>(r & 255) << 8) + (static_cast<uint32_t>(g & 255) << 16) +
         (static_cast<uint32_t>(b & 255) << 24);
}
constexpr ui_color ui_no_color = 2;

constexpr bool ui_color_is_pen(ui_color c) { return (c & 255) == 0; }
constexpr bool ui_color_is_rgb(ui_color c) { return (c & 255) == 1; }
constexpr int ui_color_pen_number(ui_color c) { return static_cast<int>((c >> 16) & 0xffff); }
constexpr int ui_color_red(ui_color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int ui_color_green(ui_color c) { return static_cast<int>((c >> 16) & 255); }
constexpr int ui_color_blue(ui_color c) { return static_cast<int>((c >> 24) & 255); }

constexpr int ui_pen_count = 16;

// A framebuffer pixel: 0xAARRGGBB with alpha always 0xff.
using ui_pixel = uint32_t;
constexpr ui_pixel ui_make_pixel(int r, int g, int b) {
  return 0xff000000u | (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

// Pixel colour of pen n (0..15); pen numbers outside the range wrap into it.
ui_pixel ui_pen_pixel(int n);
// Pixel colour of any ui_color: pens by the palette, RGB directly, no-colour as black.
ui_pixel ui_color_pixel(ui_color c);
