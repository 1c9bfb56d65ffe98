// Display, screen, text and presentation of the browser layer. Text is drawn
// by the page's canvas into the framebuffer (opaque: the cell behind the
// glyphs takes the background); fixed-pitch text keeps one character per
// cell. Changed rectangles go to the window's canvas as they are presented.
#include <emscripten.h>

#include <algorithm>

#include "toolkit/web/web_layer.h"

web_layer_record web_layer;

// clang-format off
EM_JS(int, web_js_screen_width, (), { return Gimblet.screenWidth(); });
EM_JS(int, web_js_screen_height, (), { return Gimblet.screenHeight(); });
EM_JS(int, web_js_draw_text, (int win, uint32_t* fb, int fb_w, int fb_h, int x, int y, const char* text, int len,
                              int fixed, uint32_t fg, uint32_t bg), {
  return Gimblet.drawText(win, fb, fb_w, fb_h, x, y, UTF8ToString(text, len), len, fixed, fg, bg);
});
EM_JS(void, web_js_present, (int win, const uint32_t* fb, int fb_w, int left, int top, int right, int bottom), {
  Gimblet.present(win, fb, fb_w, left, top, right, bottom);
});
EM_JS(int, web_js_text_width, (const char* text), { return Gimblet.textWidth(UTF8ToString(text)); });
// clang-format on

int sys_open_display(ui_display* d) {
  if (!d) return 1;
  web_layer = web_layer_record{};
  web_layer.display = d;
  d->char_width = web_char_width;
  d->char_height = web_char_height;
  d->line_height = web_line_height;
  d->baseline = web_baseline;
  const int pens[ui_default_color_count] = {15, 0, 7, 14, 1, 15, 0};
  for (int i = 0; i < ui_default_color_count; ++i) d->default_colors[i] = ui_pen(pens[i]);
  return 0;
}

void sys_close_display(ui_display*) { web_layer = web_layer_record{}; }

// No custom screens in a page; the program falls back to the default one.
int sys_open_screen(ui_screen*, int16_t, const char*) { return 1; }

// The default screen is the page's desk area.
int sys_open_default_screen(ui_screen* s) {
  if (!s) return ui_missing_record;
  s->width = static_cast<int16_t>(std::clamp(web_js_screen_width(), 320, 32767));
  s->height = static_cast<int16_t>(std::clamp(web_js_screen_height(), 200, 32767));
  return 0;
}

void sys_close_screen(ui_screen*) {}

void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h) {
  if (!w || !w->display || !frame_w || !frame_h) return;
  *frame_w = static_cast<int16_t>(std::clamp(cells_w * w->display->char_width + web_border_w, 0, 32767));
  *frame_h = static_cast<int16_t>(std::clamp(cells_h * w->display->line_height + web_border_h, 0, 32767));
}

int sys_button_width(ui_display*, const char* label, int16_t flags) {
  int text = web_js_text_width(label ? label : "");
  return text + ((flags & (gf_toggle | gf_radio)) ? 21 : 7);
}

int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg) {
  if (!w || !text || len <= 0) return 0;
  return web_js_draw_text(web_id(w), w->fb.pixels.data(), w->fb.width, w->fb.height, x, y, text, len, fixed ? 1 : 0,
                          fg, bg);
}

// Long work keeps presenting every 40 ms; the browser shows nothing until it
// gets control, so a late present also lets it paint.
void sys_present(ui_window* w, int left, int top, int right, int bottom) {
  if (!w || !w->platform) return;
  web_js_present(web_id(w), w->fb.pixels.data(), w->fb.width, left, top, right, bottom);
  web_yield_if_late();
}
