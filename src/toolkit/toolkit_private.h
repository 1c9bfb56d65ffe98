// Helpers shared by the toolkit core's files and not part of its interface:
// safe text copies, gadget refresh and the radio rule, record destruction.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

#include "toolkit/toolkit.h"

// The first max_len bytes of src (nullptr reads as ""), cut as above.
std::string ui_cut_text(const char* src, size_t max_len);
// vsnprintf into buf[cap], with an overlong result cut as above.
void ui_format(char* buf, size_t cap, const char* fmt, va_list args);

// Shows the gadget's record in its control (buttons: state; input gadgets:
// "%ld", "%f" or the text's first 14 characters).
void ui_refresh_gadget(ui_window* w, ui_gadget* g);
// Turns the radio gadget on and every other radio gadget of its group in
// the window off (refreshing those).
void ui_radio_on(ui_window* w, ui_gadget* g);

// Frees a window with its gadgets, labels and menus; it must already be
// unlinked from its display.
void ui_free_window(ui_window* w);
// Frees a menu and its items (its platform pull-down too).
void ui_free_menu(ui_menu* m);
// total * percent / 100 as a 32-bit product with integer division, kept in
// 16 bits like every geometry value.
inline int16_t ui_percent_of(int total, int percent) {
  return static_cast<int16_t>(int32_t{total} * percent / 100);
}
// Shows the changed pixels of columns left..right-1, rows top..bottom-1,
// clipped to the framebuffer; nothing when the clipped rectangle is empty.
void ui_present(ui_window* w, int left, int top, int right, int bottom);
// Pixel of default colour slot n of the window's display.
ui_pixel ui_default_pixel(const ui_window* w, int slot);
