// Display, screens, fonts and text metrics of the Win32 layer, the window
// classes, and the text drawing hook. Metrics come from the proportional font
// (the first of proportional_faces the system has), the very font that draws
// and measures every label; glyphs are drawn by GDI into a scratch bitmap and
// copied into the window's framebuffer, so every other pixel stays the
// rasteriser's.
#include <algorithm>
#include <iterator>
#include <vector>

#include "toolkit/windows/win_layer.h"

win_layer_record win_layer;

namespace {

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Tried in order; the classic bitmap face first, then the faces Windows and
// Wine ship under other names.
constexpr const wchar_t* proportional_faces[] = {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma",
                                                 L"Segoe UI", L"Arial", L"Liberation Sans", L"DejaVu Sans"};
constexpr int proportional_height = 10;  // pixels, the classic face's cell

// Faces tried in order for characters the drawing font lacks (Greek,
// Cyrillic, Japanese in object and file names); Windows' first, then
// Wine's and Linux's. As many as win_layer_record::fallback_fonts holds.
constexpr const wchar_t* fallback_faces[] = {L"Tahoma",           L"Microsoft Sans Serif", L"Segoe UI",
                                             L"Arial",            L"DejaVu Sans",          L"MS UI Gothic",
                                             L"Yu Gothic UI",     L"Noto Sans CJK JP",     L"Droid Sans Fallback"};
static_assert(std::size(fallback_faces) <= sizeof(win_layer_record::fallback_fonts[0]) / sizeof(HFONT));

bool register_class(const char* name, WNDPROC proc, UINT style) {
  const std::wstring wide_name = win_wide(name);
  WNDCLASSW wc = {};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = win_layer.instance;
  // The program's icon from its resources (id 1), Windows' own without them.
  wc.hIcon = LoadIconW(win_layer.instance, MAKEINTRESOURCEW(1));
  if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = wide_name.c_str();
  return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

int CALLBACK note_face_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool face_exists(HDC dc, const wchar_t* face) {
  LOGFONTW lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc, &lf, note_face_found, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The proportional font: the first face of the list the system has, else
// whatever GDI maps the first to. The console is told when it is not the first.
// Above 96 DPI the classic bitmap face comes from a set made for that DPI,
// with wider characters than its 96-DPI cells; the text is drawn into the
// 1x picture and scaled whole, so a scalable face keeps the cells' widths.
HFONT make_proportional_font(HDC dc) {
  LOGFONTW lf = {};
  lf.lfHeight = proportional_height;
  lf.lfCharSet = DEFAULT_CHARSET;
  const bool classic_dpi = GetDeviceCaps(dc, LOGPIXELSY) <= 96;
  const wchar_t* chosen = nullptr;
  for (const wchar_t* face : proportional_faces)
    if ((classic_dpi || face != proportional_faces[0]) && face_exists(dc, face)) {
      chosen = face;
      break;
    }
  lstrcpynW(lf.lfFaceName, chosen ? chosen : proportional_faces[0], LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&lf);
  wchar_t taken[LF_FACESIZE] = {};
  HGDIOBJ old = SelectObject(dc, font);
  GetTextFaceW(dc, LF_FACESIZE, taken);
  SelectObject(dc, old);
  // Only a fallback is worth a line: the classic face is what users expect.
  if (classic_dpi && chosen != proportional_faces[0])
    win_layer.startup_notes += "No MS Sans Serif font: text uses " + win_utf8(taken) +
                               (chosen ? "" : " (none of the fonts tried was found)") + ".\r\n";
  return font;
}

// Widest character of the 8-bit character set: a TrueType substitute for the
// bitmap font reports its maximum over all of Unicode, which would make every
// text cell needlessly wide.
int max_8bit_width(HDC dc) {
  INT widths[256] = {};
  if (!GetCharWidth32W(dc, 0, 255, widths)) return 0;
  int widest = 0;
  for (int c = 32; c < 256; ++c)
    if (c < 127 || c > 160) widest = std::max(widest, static_cast<int>(widths[c]));
  return widest;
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
  BITMAPINFO bmi = win_top_down_bitmap(w, h);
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

BITMAPINFO win_top_down_bitmap(int width, int height) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = width;
  bmi.bmiHeader.biHeight = -height;  // negative: the first row is the top one
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  return bmi;
}

bool win_register_classes(HINSTANCE instance) {
  win_layer.instance = instance;
  return register_class(win_main_class, win_window_proc, CS_DBLCLKS) &&
         register_class(win_requester_class, win_window_proc, 0) &&
         register_class(win_console_class, win_console_proc, 0);
}

int sys_open_display(ui_display* d) {
  if (!d) return 1;
  HINSTANCE instance = win_layer.instance ? win_layer.instance : GetModuleHandleW(nullptr);
  win_layer = win_layer_record{};
  win_layer.instance = instance;
  win_layer.display = d;
  win_layer.fixed_font = win_fixed_font_at_96_dpi();
  HDC screen = GetDC(nullptr);
  if (screen) win_layer.prop_font = make_proportional_font(screen);
  if (!win_layer.prop_font || !screen) {
    if (screen) ReleaseDC(nullptr, screen);
    return 1;
  }
  HGDIOBJ old = SelectObject(screen, win_layer.prop_font);
  TEXTMETRICW tm = {};
  GetTextMetricsW(screen, &tm);
  const int widest = std::min<int>(tm.tmMaxCharWidth, max_8bit_width(screen));
  SelectObject(screen, win_layer.fixed_font);
  TEXTMETRICW fixed = {};
  GetTextMetricsW(screen, &fixed);
  SelectObject(screen, old);
  // Cells hold text of either font: as wide and tall as the larger needs
  // (with Windows' and Wine's own fonts the proportional font decides; a
  // system without them may map the fixed font to a larger face).
  d->char_width = clamp16(std::max<int>((tm.tmAveCharWidth + widest) / 2, fixed.tmAveCharWidth));
  d->char_height = clamp16(std::max(tm.tmHeight, fixed.tmHeight));
  d->line_height = clamp16(d->char_height + 3);
  d->baseline = clamp16(std::max(tm.tmAscent + tm.tmInternalLeading, fixed.tmAscent));
  win_layer.prop_ascent = tm.tmAscent;
  win_layer.fixed_ascent = fixed.tmAscent;
  win_layer.fixed_width = fixed.tmAveCharWidth;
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
  if (win_layer.fixed_font_made) DeleteObject(win_layer.fixed_font);
  for (auto& fonts : win_layer.fallback_fonts)
    for (HFONT font : fonts)
      if (font) DeleteObject(font);
  for (auto& fonts : win_layer.scaled_fonts)
    for (HFONT font : fonts)
      if (font) DeleteObject(font);
  if (win_layer.background) DeleteObject(win_layer.background);
  HINSTANCE instance = win_layer.instance;
  win_layer = win_layer_record{};
  win_layer.instance = instance;
}

// No custom screens: the program falls back to the default one.
int sys_open_screen(ui_screen*, int16_t, const char*) { return 1; }

int sys_open_default_screen(ui_screen* s) {
  if (!s) return ui_missing_record;
  // The work area: the screen less the task bar and docked tool bars,
  // wherever they sit; windows are placed from its top left.
  RECT work = {};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) || IsRectEmpty(&work)) {
    HDC screen = GetDC(nullptr);
    if (!screen) return ui_platform_failed;
    work = {0, 0, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    ReleaseDC(nullptr, screen);
  }
  win_layer.work_x = work.left;
  win_layer.work_y = work.top;
  // In the framebuffer pixels of the windows placed on it.
  win_layer.screen_scale = win_scale_for(nullptr);
  if (win_layer.display) win_layer.display->shown_scale = static_cast<int16_t>(win_layer.screen_scale);
  s->width = clamp16((work.right - work.left) / win_layer.screen_scale);
  s->height = clamp16((work.bottom - work.top) / win_layer.screen_scale);
  return 0;
}

void sys_close_screen(ui_screen*) {}

void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h) {
  if (!w || !w->display || !frame_w || !frame_h) return;
  *frame_w = clamp16(cells_w * w->display->char_width + 8);
  *frame_h = clamp16(cells_h * w->display->line_height + 36);
}

int sys_button_width(ui_display*, const char* label, int16_t flags) {
  const std::wstring text = win_wide(label ? label : "");
  SIZE size = {};
  if (win_layer.text_dc) {
    // Measured in the font the control will show at the screen's factor:
    // a font n times as high is not always exactly n times as wide.
    const int n = win_layer.screen_scale;
    HGDIOBJ old = SelectObject(win_layer.text_dc, win_font_at(false, n));
    GetTextExtentPoint32W(win_layer.text_dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(win_layer.text_dc, old);
    size.cx = (size.cx + n - 1) / n;
  }
  // A check box or radio button: its indicator, the gap Windows leaves
  // before the text, the text; nothing more, so a control reaches no further
  // than what it draws.
  if (flags & (gf_toggle | gf_radio)) return size.cx + GetSystemMetrics(SM_CXMENUCHECK) / win_layer.system_scale + 5;
  return size.cx + 7;
}

ui_pixel win_background_pixel() {
  return win_layer.display ? ui_color_pixel(win_layer.display->default_colors[2]) : ui_pen_pixel(7);
}

namespace {

// Whether the font selected in dc has a glyph for every character of text.
bool has_glyphs(HDC dc, const std::wstring& text) {
  std::vector<WORD> glyphs(text.size());
  if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return true;
  return std::find(glyphs.begin(), glyphs.end(), 0xffff) == glyphs.end();
}

// Selects into dc the font that draws text: the layer's own, or, when that
// lacks a character beyond Latin-1, the first fallback face of the same
// height that has them all (the layer's own when none has).
void select_drawing_font(HDC dc, bool fixed, const std::wstring& text) {
  HFONT own = fixed ? win_layer.fixed_font : win_layer.prop_font;
  SelectObject(dc, own);
  if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x100; }) || has_glyphs(dc, text)) return;
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  for (size_t i = 0; i < std::size(fallback_faces); ++i) {
    HFONT& font = win_layer.fallback_fonts[fixed][i];
    if (!font) {
      LOGFONTW lf = {};
      lf.lfHeight = tm.tmHeight;
      lf.lfCharSet = DEFAULT_CHARSET;
      lstrcpynW(lf.lfFaceName, fallback_faces[i], LF_FACESIZE);
      font = CreateFontIndirectW(&lf);
    }
    if (!font) continue;
    SelectObject(dc, font);
    if (has_glyphs(dc, text)) return;
  }
  SelectObject(dc, own);
}

}  // namespace

namespace {

// Draws n characters in the font selected in text_dc into the framebuffer,
// their baseline at y, over a box of at least min_advance pixels; returns
// the advance.
int draw_run(ui_window* w, int x, int y, const wchar_t* text, int n, ui_pixel fg, ui_pixel bg, int min_advance) {
  HDC dc = win_layer.text_dc;
  SIZE size = {};
  GetTextExtentPoint32W(dc, text, n, &size);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  const int advance = std::max<int>(size.cx, min_advance), height = tm.tmHeight;
  if (advance <= 0 || height <= 0 || !text_bitmap_for(advance, height)) return advance;
  // Opaque text: the box behind the glyphs takes the background colour.
  RECT box = {0, 0, advance, height};
  SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  SetTextColor(dc, win_colorref(fg));
  SetBkColor(dc, win_colorref(bg));
  SetBkMode(dc, OPAQUE);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, text, static_cast<UINT>(n), nullptr);
  GdiFlush();
  const int top = y - tm.tmAscent;
  raster_image& fb = w->fb;
  for (int row = std::max(0, -top); row < height && top + row < fb.height; ++row) {
    const ui_pixel* src = win_layer.text_bits + static_cast<size_t>(row) * win_layer.text_bitmap_w;
    for (int col = std::max(0, -x); col < advance && x + col < fb.width; ++col)
      fb.pixels[static_cast<size_t>(top + row) * fb.width + (x + col)] = src[col] | 0xff000000u;
  }
  return advance;
}

}  // namespace

// Fixed text that needs a fallback face goes character by character, each
// in a cell of the fixed font's width at least, so columns stay columns.
int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg) {
  if (!w || !text || len <= 0 || !win_layer.text_dc) return 0;
  HDC dc = win_layer.text_dc;
  const std::wstring wide = win_wide(text, len);
  HGDIOBJ old_font = GetCurrentObject(dc, OBJ_FONT);
  const HFONT own = fixed ? win_layer.fixed_font : win_layer.prop_font;
  select_drawing_font(dc, fixed, wide);
  int advance = 0;
  if (!fixed || GetCurrentObject(dc, OBJ_FONT) == own) {
    advance = draw_run(w, x, y, wide.c_str(), static_cast<int>(wide.size()), fg, bg, 0);
  } else {
    for (const wchar_t& c : wide) {
      select_drawing_font(dc, true, std::wstring(1, c));
      advance += draw_run(w, x + advance, y, &c, 1, fg, bg, win_layer.fixed_width);
    }
  }
  SelectObject(dc, old_font);
  return advance;
}
