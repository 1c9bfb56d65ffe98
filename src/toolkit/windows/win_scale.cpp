// The Win32 layer's whole-factor scaling: which factor a window takes (the
// display's forced one, else its monitor's DPI over 96, rounded) and the
// fonts of controls and the console at that factor. Framebuffers stay at
// the core's size; only what Windows draws and measures is scaled.
#include <algorithm>

#include "toolkit/windows/win_layer.h"

namespace {

using dpi_for_window_fn = UINT(WINAPI*)(HWND);

// GetDpiForWindow is on Windows 10 1607 and later (and Wine); older systems
// have one DPI for every window, the screen's.
dpi_for_window_fn dpi_for_window() {
  static const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  return reinterpret_cast<dpi_for_window_fn>(reinterpret_cast<void*>(found));
}

UINT system_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

int win_dpi_scale(UINT dpi) { return std::clamp(static_cast<int>((dpi + 48) / 96), 1, win_max_scale); }

int win_scale_for(HWND hwnd) {
  const ui_display* d = win_layer.display;
  if (d && d->scale > 0) return std::min<int>(d->scale, win_max_scale);
  UINT dpi = 0;
  if (dpi_for_window_fn get = dpi_for_window(); get && hwnd) dpi = get(hwnd);
  return win_dpi_scale(dpi ? dpi : system_dpi());
}

HFONT win_fixed_font_at_96_dpi() {
  HFONT stock = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
  win_layer.system_scale = win_dpi_scale(system_dpi());
  win_layer.fixed_font_made = false;
  const int n = win_layer.system_scale;
  LOGFONTW lf = {};
  if (n == 1 || !stock || !GetObjectW(stock, sizeof lf, &lf)) return stock;
  lf.lfHeight /= n;
  lf.lfWidth /= n;
  HFONT font = CreateFontIndirectW(&lf);
  win_layer.fixed_font_made = font != nullptr;
  return font ? font : stock;
}

HFONT win_font_at(bool fixed, int n) {
  HFONT own = fixed ? win_layer.fixed_font : win_layer.prop_font;
  n = std::clamp(n, 1, win_max_scale);
  if (n == 1 || !own) return own;
  HFONT& font = win_layer.scaled_fonts[fixed][n];
  if (!font) {
    LOGFONTW lf = {};
    GetObjectW(own, sizeof lf, &lf);
    // The height alone decides, so the face keeps its proportions. The
    // stock fixed font is a bitmap face that only widens its cells when
    // asked for more: a TrueType face of fixed pitch takes its place.
    lf.lfHeight *= n;
    lf.lfWidth = 0;
    if (fixed) {
      lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
      lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
      lf.lfCharSet = DEFAULT_CHARSET;
      lstrcpynW(lf.lfFaceName, L"Courier New", LF_FACESIZE);
    }
    font = CreateFontIndirectW(&lf);
  }
  return font ? font : own;
}
