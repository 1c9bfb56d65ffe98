// Internals of the Win32 platform layer: its program-wide record, the
// per-window and per-control records behind the toolkit's platform handles,
// and the queue that carries input to the core. The window procedures never
// call into the core; they queue a pending event and ui_handle_events
// delivers it, so callbacks (and the modal loops and common dialogs they
// open) always run from the program's own loop, never from inside a message
// sent by Windows.
#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/event_queue.h"
#include "toolkit/platform.h"

// Window class names registered by the entry point.
inline constexpr char win_main_class[] = "mw_class";       // windows: double clicks reported
inline constexpr char win_requester_class[] = "mr_class";  // requesters
inline constexpr char win_console_class[] = "mc_class";    // console frame: win_console_proc

// Control ids: a gadget's control is gadget id + 2000; the console's text area 1492.
constexpr int win_gadget_id_base = 2000;
constexpr int win_console_text_id = 1492;
// Client areas (and framebuffers) stay within this many pixels each way.
constexpr int win_client_max = 4096;
// How long drawing may go unshown during a long operation, in milliseconds.
constexpr DWORD win_present_interval = 40;
// The largest whole factor a window is shown at (a screen's density beyond
// it takes this one).
constexpr int win_max_scale = 4;

// Behind ui_window::platform.
struct win_frame {
  ui_window* win = nullptr;
  HWND hwnd = nullptr;
  HMENU menu_bar = nullptr;
  bool menu_installed = false;
  UINT_PTR timer_id = 0;
  bool placing = false;    // inside sys_show_window: sizes are set there
  RECT dirty = {0, 0, 0, 0};  // framebuffer area drawn but not yet shown
  DWORD last_shown = 0;
  // Whole factor the frame shows the framebuffer at: client, controls and
  // their fonts are this many times the sizes the core gives, and input
  // positions are divided by it.
  int scale = 1;
};

// Behind ui_gadget::control.
struct win_control {
  ui_window* win = nullptr;  // none once the gadget is being destroyed
  int id = 0;
  HWND hwnd = nullptr;
  WNDPROC edit_proc = nullptr;  // the EDIT class's own procedure (input gadgets)
};

struct win_layer_record {
  HINSTANCE instance = nullptr;
  ui_display* display = nullptr;
  HWND owner = nullptr;  // frame of the first window built; owns later ones and the console
  HFONT fixed_font = nullptr;  // the stock fixed font, or one made for it on a screen beyond 96 DPI
  bool fixed_font_made = false;  // then deleted by sys_close_display
  HFONT prop_font = nullptr;  // made here, deleted by sys_close_display
  int system_scale = 1;  // the factor the system's own fonts and metrics are made for
  HFONT fallback_fonts[2][10] = {};  // [fixed][face]: for characters the two lack; made when first needed
  HFONT scaled_fonts[2][win_max_scale + 1] = {};  // [fixed][scale]: controls' and the console's; made when first needed
  HBRUSH background = nullptr;  // behind check box and radio labels: the window background
  int fixed_ascent = 0, prop_ascent = 0;
  int fixed_width = 0;  // the fixed font's character cell, pixels
  HDC text_dc = nullptr;  // memory context for glyphs, with its scratch bitmap
  HBITMAP text_bitmap = nullptr;
  HGDIOBJ text_old_bitmap = nullptr;
  ui_pixel* text_bits = nullptr;
  int text_bitmap_w = 0, text_bitmap_h = 0;
  int last_radio_group = -1;  // radio group of the last radio button created
  bool quiet = false;         // controls changed by the core: no reports back
  int wheel_delta = 0;        // wheel turning not yet a whole notch (WHEEL_DELTA each)
  ui_event_queue events;  // input waiting for the program's loop
  COLORREF custom_colors[16] = {};  // colour dialog's custom colours
  std::string chosen_path;          // last file requester result
  int work_x = 0, work_y = 0;       // top left of the work area: where screen (0, 0) lies
  int screen_scale = 1;             // the default screen's factor: its size is the work area's divided by it
  std::string startup_notes;        // console lines from before the console opened (the fonts taken)
};

extern win_layer_record win_layer;

// Registers the three window classes (once per process) and keeps the
// instance handle. false when a class cannot be registered.
bool win_register_classes(HINSTANCE instance);

inline win_frame* win_frame_of(const ui_window* w) { return w ? static_cast<win_frame*>(w->platform) : nullptr; }
inline HWND win_hwnd_of(const ui_window* w) {
  win_frame* f = win_frame_of(w);
  return f ? f->hwnd : nullptr;
}
inline win_control* win_control_of(const ui_gadget* g) { return g ? static_cast<win_control*>(g->control) : nullptr; }

// A frame's window rectangle in the program's screen terms: from the work
// area's top left, as MoveWindow was given it.
inline ui_rect win_place_of(const RECT& rc) {
  auto clamp16 = [](long v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
  return {clamp16(rc.left - win_layer.work_x), clamp16(rc.top - win_layer.work_y), clamp16(rc.right - rc.left),
          clamp16(rc.bottom - rc.top)};
}

inline COLORREF win_colorref(ui_pixel p) { return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255); }
// Pixel colour that fills new framebuffer area (the window background).
ui_pixel win_background_pixel();

// Window procedure of "mw_class" and "mr_class" (win_window.cpp).
LRESULT CALLBACK win_window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Window procedure of "mc_class" (win_console.cpp).
LRESULT CALLBACK win_console_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Shows the framebuffer area in `area` (framebuffer pixels, clipped) on the
// window's client, each pixel a block of the frame's scale.
void win_show_pixels(ui_window* w, HDC dc, RECT area);

// The whole factor for a window: the display's forced one, else the
// window's (or, without one, the system's) DPI over 96, rounded, from 1 to
// win_max_scale (win_scale.cpp).
int win_scale_for(HWND hwnd);
// The factor of a DPI: dpi / 96 rounded, from 1 to win_max_scale.
int win_dpi_scale(UINT dpi);
// The header of a top-down 32-bit RGB bitmap of width x height pixels, the
// framebuffer's own layout (win_display.cpp).
BITMAPINFO win_top_down_bitmap(int width, int height);
inline int win_scale_of(const ui_window* w) {
  win_frame* f = win_frame_of(w);
  return f ? f->scale : 1;
}
// The stock fixed font at its 96-DPI size: on a screen of a higher DPI the
// stock font is larger, and the framebuffer's text cells must not be.
HFONT win_fixed_font_at_96_dpi();
// The layer's fixed or proportional font n times its size (the font itself at 1).
HFONT win_font_at(bool fixed, int n);
// Controls moved and sized for the frame's scale, with the font of that scale.
void win_place_controls(ui_window* w);
// Shows what was drawn since the last time, on every window.
void win_flush_drawing();

// Queues input for the program's loop (toolkit/event_queue.h).
inline void win_queue(ui_window* w, int16_t kind, int a = 0, int b = 0, std::string text = {}) {
  ui_queue_event(win_layer.events, w, kind, a, b, std::move(text));
}

// UTF-8, the program's text everywhere, meets the wide (UTF-16) API only
// through these two (win_text.cpp); invalid UTF-8 becomes U+FFFD.
std::wstring win_wide(const char* utf8, int bytes = -1);
std::string win_utf8(const wchar_t* wide, int units = -1);

// Menu keys: WM_MENUCHAR's answer for a letter that no mnemonic took
// (win_menus.cpp). In an open menu the item with that shortcut letter; on
// the bar the item runs at once (queued) and the menu closes.
LRESULT win_menu_char(ui_window* w, WPARAM wp, LPARAM lp);

// Files dropped from the desktop (win_drop.cpp): the frame takes drops, and
// each dropped file is queued as ev_drop; the drop's memory is released.
void win_accept_drops(HWND hwnd);
void win_queue_drops(ui_window* w, HDROP drop);

// Whether hwnd is an input gadget's field (win_controls.cpp).
bool win_is_edit(HWND hwnd);
// Gadget notifications from WM_COMMAND (win_controls.cpp); false when the
// id names no gadget of the window.
bool win_control_command(ui_window* w, int gadget_id, int code, HWND control);

// The end of the Windows session (win_session.cpp): WM_QUERYENDSESSION and
// WM_ENDSESSION request termination; true with result set when msg was one.
bool win_session_message(UINT msg, WPARAM wp, LRESULT& result);
