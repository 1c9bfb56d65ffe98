// Display, screens, fonts and text metrics of the Win32 layer, the window
// classes, and the text drawing hook. Metrics come from the proportional font
// "MS Sans Serif"; glyphs are drawn by GDI into a scratch bitmap and copied
// into the window's framebuffer, so every other pixel stays the rasteriser's.
#include <algorithm>
#include <cstring>

#include "toolkit/windows/win_layer.h"

win_layer_record win_layer;

namespace {

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool register_class(const char* name, WNDPROC proc, UINT style) {
  WNDCLASSA wc = {};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = win_layer.instance;
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Widest character of the 8-bit character set: a TrueType substitute for the
// bitmap font reports its maximum over all of Unicode, which would make every
// text cell needlessly wide.
int max_8bit_width(HDC dc) {
  INT widths[256] = {};
  if (!GetCharWidth32A(dc, 0, 255, widths)) return 0;
  int widest = 0;
  for (int c = 32; c < 256; ++c)
    if (c < 127 || c > 160) widest = std::max(widest, static_cast<int>(widths[c]));
  return widest;
}

int ascent_of(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  return tm.tmAscent;
}

void release_text_bitmap() {
  if (win_layer.text_bitmap) {
    SelectObject(win_layer.text_dc, win_layer.text_old_bitmap);
    DeleteObject(win_layer.text_bitmap);
  }
  win_layer.text_bitmap = nullptr;
  win_layer.text_bits = nullptr;
  win_layer.text_bitmap_w = win_layer.text_bitmap_h = 0;
}

// A top-down 32-bit scratch bitmap of at least w x h pixels in text_dc.
bool text_bitmap_for(int w, int h) {
  if (w <= win_layer.text_bitmap_w && h <= win_layer.text_bitmap_h) return win_layer.text_bits != nullptr;
  w = std::max(w, win_layer.text_bitmap_w);
  h = std::max(h, win_layer.text_bitmap_h);
  release_text_bitmap();
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = -h;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bm = CreateDIBSection(win_layer.text_dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bm || !bits) return false;
  win_layer.text_bitmap = bm;
  win_layer.text_old_bitmap = SelectObject(win_layer.text_dc, bm);
  win_layer.text_bits = static_cast<ui_pixel*>(bits);
  win_layer.text_bitmap_w = w;
  win_layer.text_bitmap_h = h;
  return true;
}

}  // namespace

bool win_register_classes(HINSTANCE instance) {
  win_layer.instance = instance;
  return register_class(win_main_class, win_window_proc, CS_DBLCLKS) &&
         register_class(win_requester_class, win_window_proc, 0) &&
         register_class(win_console_class, DefWindowProcA, 0);
}

int sys_open_display(ui_display* d) {
  if (!d) return 1;
  HINSTANCE instance = win_layer.instance ? win_layer.instance : GetModuleHandleA(nullptr);
  win_layer = win_layer_record{};
  win_layer.instance = instance;
  win_layer.display = d;
  win_layer.fixed_font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
  LOGFONTA lf = {};
  lf.lfHeight = 10;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  win_layer.prop_font = CreateFontIndirectA(&lf);
  HDC screen = GetDC(nullptr);
  if (!win_layer.prop_font || !screen) {
    if (screen) ReleaseDC(nullptr, screen);
    return 1;
  }
  HGDIOBJ old = SelectObject(screen, win_layer.prop_font);
  TEXTMETRICA tm = {};
  GetTextMetricsA(screen, &tm);
  const int widest = std::min<int>(tm.tmMaxCharWidth, max_8bit_width(screen));
  SelectObject(screen, old);
  d->char_width = clamp16((tm.tmAveCharWidth + widest) / 2);
  d->char_height = clamp16(tm.tmHeight);
  d->line_height = clamp16(d->char_height + 3);
  d->baseline = clamp16(tm.tmAscent + tm.tmInternalLeading);
  win_layer.prop_ascent = tm.tmAscent;
  win_layer.fixed_ascent = ascent_of(screen, win_layer.fixed_font);
  win_layer.text_dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  const int pens[ui_default_color_count] = {15, 0, 7, 14, 1, 15, 0};
  for (int i = 0; i < ui_default_color_count; ++i) d->default_colors[i] = ui_pen(pens[i]);
  win_layer.background = CreateSolidBrush(win_colorref(win_background_pixel()));
  if (!win_layer.text_dc || !win_layer.background) return 1;
  return 0;
}

void sys_close_display(ui_display*) {
  release_text_bitmap();
  if (win_layer.text_dc) DeleteDC(win_layer.text_dc);
  if (win_layer.prop_font) DeleteObject(win_layer.prop_font);
  if (win_layer.background) DeleteObject(win_layer.background);
  HINSTANCE instance = win_layer.instance;
  win_layer = win_layer_record{};
  win_layer.instance = instance;
}

// No custom screens: the program falls back to the default one.
int sys_open_screen(ui_screen*, int16_t, const char*) { return 1; }

int sys_open_default_screen(ui_screen* s) {
  if (!s) return ui_missing_record;
  HDC screen = GetDC(nullptr);
  if (!screen) return ui_platform_failed;
  s->width = clamp16(GetDeviceCaps(screen, HORZRES));
  s->height = clamp16(GetDeviceCaps(screen, VERTRES) - 65);
  ReleaseDC(nullptr, screen);
  return 0;
}

void sys_close_screen(ui_screen*) {}

void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h) {
  if (!w || !w->display || !frame_w || !frame_h) return;
  *frame_w = clamp16(cells_w * w->display->char_width + 8);
  *frame_h = clamp16(cells_h * w->display->line_height + 36);
}

int sys_button_width(ui_display*, const char* label, int16_t flags) {
  const char* text = label ? label : "";
  SIZE size = {};
  if (win_layer.text_dc) {
    HGDIOBJ old = SelectObject(win_layer.text_dc, win_layer.prop_font);
    GetTextExtentPoint32A(win_layer.text_dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(win_layer.text_dc, old);
  }
  return size.cx + ((flags & (gf_toggle | gf_radio)) ? 21 : 7);
}

ui_pixel win_background_pixel() {
  return win_layer.display ? ui_color_pixel(win_layer.display->default_colors[2]) : ui_pen_pixel(7);
}

int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg) {
  if (!w || !text || len <= 0 || !win_layer.text_dc) return 0;
  HDC dc = win_layer.text_dc;
  HGDIOBJ old_font = SelectObject(dc, fixed ? win_layer.fixed_font : win_layer.prop_font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, text, len, &size);
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  const int advance = size.cx, height = tm.tmHeight;
  if (advance > 0 && height > 0 && text_bitmap_for(advance, height)) {
    // Opaque text: the box behind the glyphs takes the background colour.
    RECT box = {0, 0, advance, height};
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    SetTextColor(dc, win_colorref(fg));
    SetBkColor(dc, win_colorref(bg));
    SetBkMode(dc, OPAQUE);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, text, static_cast<UINT>(len), nullptr);
    GdiFlush();
    const int top = y - tm.tmAscent;
    raster_image& fb = w->fb;
    for (int row = std::max(0, -top); row < height && top + row < fb.height; ++row) {
      const ui_pixel* src = win_layer.text_bits + static_cast<size_t>(row) * win_layer.text_bitmap_w;
      for (int col = std::max(0, -x); col < advance && x + col < fb.width; ++col)
        fb.pixels[static_cast<size_t>(top + row) * fb.width + (x + col)] = src[col] | 0xff000000u;
    }
  }
  SelectObject(dc, old_font);
  return advance;
}
