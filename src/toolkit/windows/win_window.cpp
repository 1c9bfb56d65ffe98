// Toolkit windows as Win32 frames: styles, showing and hiding, timers,
// presenting the framebuffer with StretchDIBits at the frame's whole scale,
// and the window procedure
// that turns messages into queued events. The client area always shows
// w->fb; controls are clipped out of it.
#include <windowsx.h>

#include <algorithm>

#include "toolkit/windows/win_layer.h"

namespace {

DWORD frame_style(uint16_t flags) {
  DWORD style = WS_CLIPCHILDREN;
  // A system menu gives captioned frames their close box (reported as a
  // close request, never acted on by Windows) and the minimise box.
  if (flags & wf_requester)
    return style | WS_POPUP | ((flags & wf_modeless) ? WS_CAPTION | WS_SYSMENU : WS_DLGFRAME);
  style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  if (flags & wf_resize) style |= WS_THICKFRAME;
  return style;
}

ui_window* window_of(HWND hwnd) { return reinterpret_cast<ui_window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

int clamp16(int v) { return std::clamp(v, -32768, 32767); }

// Client pixels to framebuffer pixels: a block's pixels all give its one.
int to_fb(int v, int n) { return v >= 0 ? v / n : -((-v + n - 1) / n); }

// Sizes the framebuffer to the frame's client area (whole blocks of the
// frame's scale); true when that changed it.
bool fit_client(ui_window* w) {
  RECT rc = {};
  GetClientRect(win_hwnd_of(w), &rc);
  const int n = win_scale_of(w);
  int cw = std::clamp(static_cast<int>(rc.right) / n, 0, win_client_max);
  int ch = std::clamp(static_cast<int>(rc.bottom) / n, 0, win_client_max);
  if (cw == w->fb.width && ch == w->fb.height) return false;
  raster_resize(w->fb, cw, ch, win_background_pixel());
  return true;
}

void paint(ui_window* w, HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const int n = win_scale_of(w);
  const RECT& p = ps.rcPaint;
  win_show_pixels(w, dc, {to_fb(p.left, n), to_fb(p.top, n), to_fb(p.right + n - 1, n), to_fb(p.bottom + n - 1, n)});
  // Beyond the framebuffer (a client larger than win_client_max, or not
  // whole blocks) is background.
  RECT rc;
  GetClientRect(hwnd, &rc);
  const int shown_w = w->fb.width * n, shown_h = w->fb.height * n;
  RECT right = {shown_w, 0, rc.right, rc.bottom}, below = {0, shown_h, shown_w, rc.bottom};
  if (right.left < right.right) FillRect(dc, &right, win_layer.background);
  if (below.top < below.bottom) FillRect(dc, &below, win_layer.background);
  EndPaint(hwnd, &ps);
}

void queue_move(ui_window* w, int x, int y) {
  const int n = win_scale_of(w);
  win_queue(w, ev_mouse_move, clamp16(to_fb(x, n)), clamp16(to_fb(y, n)));
}

// The monitor's DPI changed (the frame moved to another monitor, or the
// user changed the setting): a factor taken from the screen follows it, the
// frame taking the rectangle Windows suggests.
void dpi_changed(ui_window* w, win_frame* f, UINT dpi, const RECT* suggested) {
  if (win_layer.display && win_layer.display->scale > 0) return;
  f->scale = win_dpi_scale(dpi);
  win_place_controls(w);
  if (suggested)
    SetWindowPos(f->hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (fit_client(w)) win_queue(w, ev_resize, w->fb.width, w->fb.height);
  InvalidateRect(f->hwnd, nullptr, FALSE);
}

void queue_button(ui_window* w, WPARAM wp, int16_t kind, int button) {
  if (wp & MK_SHIFT) button += 8;
  win_queue(w, kind, button);
}

int cursor_key(WPARAM vk) {
  switch (vk) {
    case VK_UP: return key_up;
    case VK_DOWN: return key_down;
    case VK_LEFT: return key_left;
    case VK_RIGHT: return key_right;
    default: return 0;
  }
}

LRESULT command(ui_window* w, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  int id = LOWORD(wp);
  int code = HIWORD(wp);
  if (lp == 0 && id / 100 < w->menu_count) {
    win_queue(w, ev_menu, id / 100, id % 100);
    return 0;
  }
  if (id / 100 == win_gadget_id_base / 100 && win_control_command(w, id % 100, code, reinterpret_cast<HWND>(lp)))
    return 0;
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT CALLBACK win_window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (LRESULT result; win_session_message(msg, wp, result)) return result;
  ui_window* w = window_of(hwnd);
  if (w && (msg == WM_CTLCOLORBTN || msg == WM_CTLCOLORSTATIC)) {
    // Labels of check boxes and radio buttons sit on the window background.
    SetBkColor(reinterpret_cast<HDC>(wp), win_colorref(win_background_pixel()));
    return reinterpret_cast<LRESULT>(win_layer.background);
  }
  if (!w || !w->callback) {
    if (w && msg == WM_PAINT) paint(w, hwnd);  // still show its pixels
    if (msg == WM_CLOSE) return 0;            // a toolkit frame is never closed by Windows
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  win_frame* f = win_frame_of(w);
  switch (msg) {
    case WM_MOUSEMOVE: queue_move(w, GET_X_LPARAM(lp), GET_Y_LPARAM(lp)); return 0;
    case WM_LBUTTONDOWN: queue_button(w, wp, ev_button_down, 1); return 0;
    case WM_RBUTTONDOWN: queue_button(w, wp, ev_button_down, 2); return 0;
    case WM_MBUTTONDOWN: queue_button(w, wp, ev_button_down, 3); return 0;
    case WM_LBUTTONDBLCLK: queue_button(w, wp, ev_button_down, 1 + 4); return 0;
    case WM_RBUTTONDBLCLK: queue_button(w, wp, ev_button_down, 2 + 4); return 0;
    case WM_MBUTTONDBLCLK: queue_button(w, wp, ev_button_down, 3 + 4); return 0;
    case WM_LBUTTONUP: queue_button(w, wp, ev_button_up, 1); return 0;
    case WM_RBUTTONUP: queue_button(w, wp, ev_button_up, 2); return 0;
    case WM_MBUTTONUP: queue_button(w, wp, ev_button_up, 3); return 0;
    case WM_MOUSEWHEEL: {
      // Fine-grained wheels add up to whole notches; the position is the
      // pointer's, in client pixels, as a move before the turn.
      win_layer.wheel_delta += GET_WHEEL_DELTA_WPARAM(wp);
      const int notches = win_layer.wheel_delta / WHEEL_DELTA;
      win_layer.wheel_delta -= notches * WHEEL_DELTA;
      if (notches == 0) return 0;
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ScreenToClient(hwnd, &p);
      queue_move(w, p.x, p.y);
      win_queue(w, ev_wheel, notches);
      return 0;
    }
    case WM_CHAR:
      // Key codes are characters of the 8-bit set (Latin-1, which UTF-16
      // starts with); other characters are no keys of the program.
      if (wp < 256) win_queue(w, ev_key, static_cast<int>(wp));
      return 0;
    case WM_KEYDOWN:
      if (int key = cursor_key(wp)) {
        win_queue(w, ev_key, key);
        return 0;
      }
      break;
    case WM_COMMAND: return command(w, hwnd, msg, wp, lp);
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED && f && !f->placing && fit_client(w)) win_queue(w, ev_resize, w->fb.width, w->fb.height);
      return 0;
    case WM_ERASEBKGND: return 1;  // the framebuffer covers the client area
    case WM_PAINT:
      paint(w, hwnd);
      win_queue(w, ev_refresh);
      return 0;
    case WM_CLOSE:
    case WM_DESTROY:
      win_queue(w, ev_close);
      return 0;
    case WM_TIMER: win_queue(w, ev_timer); return 0;
    case WM_MENUCHAR: return win_menu_char(w, wp, lp);
    case WM_DROPFILES: win_queue_drops(w, reinterpret_cast<HDROP>(wp)); return 0;
    case WM_DPICHANGED:
      if (f) dpi_changed(w, f, HIWORD(wp), reinterpret_cast<const RECT*>(lp));
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

namespace {

// Moves the frame to the core's rectangle, in the screen's framebuffer
// pixels. At a factor n the client is n times what it is at 1 (the frame
// less its title, borders and menu bar), so the framebuffer is the same
// size at every factor.
void place_frame(ui_window* w, win_frame* f) {
  const int at = win_layer.screen_scale, n = f->scale;
  const int x = win_layer.work_x + w->frame_x * at, y = win_layer.work_y + w->frame_y * at;
  const int fw = std::max<int>(w->frame_w, 1), fh = std::max<int>(w->frame_h, 1);
  MoveWindow(f->hwnd, x, y, fw, fh, FALSE);
  if (n == 1) return;
  RECT outer, inner;
  GetWindowRect(f->hwnd, &outer);
  GetClientRect(f->hwnd, &inner);
  const int decor_w = (outer.right - outer.left) - inner.right, decor_h = (outer.bottom - outer.top) - inner.bottom;
  MoveWindow(f->hwnd, x, y, std::max(fw - decor_w, 1) * n + decor_w, std::max(fh - decor_h, 1) * n + decor_h, FALSE);
}

}  // namespace

bool sys_create_window(ui_window* w) {
  if (!w) return false;
  const char* cls = (w->flags & wf_requester) ? win_requester_class : win_main_class;
  HWND hwnd = CreateWindowExW(0, win_wide(cls).c_str(), win_wide(w->title).c_str(), frame_style(w->flags), 0, 0, 0,
                              0, win_layer.owner, nullptr, win_layer.instance, nullptr);
  if (!hwnd) return false;
  auto* f = new win_frame;
  f->win = w;
  f->hwnd = hwnd;
  f->scale = win_scale_for(hwnd);
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win_font_at(false, f->scale)), 0);
  if (!win_layer.owner) win_layer.owner = hwnd;
  win_accept_drops(hwnd);
  w->platform = f;
  return true;
}

void sys_destroy_window(ui_window* w) {
  win_frame* f = win_frame_of(w);
  if (!f) return;
  ui_forget_window_events(win_layer.events, w);
  // The record goes first, so nothing Windows sends while the frame (and the
  // frames it owns) go away reaches it.
  SetWindowLongPtrW(f->hwnd, GWLP_USERDATA, 0);
  if (f->hwnd == win_layer.owner) win_layer.owner = nullptr;
  if (IsWindow(f->hwnd)) DestroyWindow(f->hwnd);
  if (f->menu_bar && !f->menu_installed) DestroyMenu(f->menu_bar);
  delete f;
  w->platform = nullptr;
}

ui_status sys_show_window(ui_window* w) {
  win_frame* f = win_frame_of(w);
  if (!f) return ui_missing_record;
  f->placing = true;
  if (f->menu_bar && !f->menu_installed) f->menu_installed = SetMenu(f->hwnd, f->menu_bar) != 0;
  place_frame(w, f);
  fit_client(w);
  f->placing = false;
  w->client_w = static_cast<int16_t>(w->fb.width);
  w->client_h = static_cast<int16_t>(w->fb.height);
  ShowWindow(f->hwnd, SW_SHOWNORMAL);
  UpdateWindow(f->hwnd);
  SetFocus(f->hwnd);
  return ui_done;
}

void sys_hide_window(ui_window* w) {
  win_frame* f = win_frame_of(w);
  if (!f) return;
  if (f->timer_id) KillTimer(f->hwnd, f->timer_id);
  f->timer_id = 0;
  w->timer_running = false;
  ShowWindow(f->hwnd, SW_HIDE);
  ui_forget_window_events(win_layer.events, w);
}

void sys_raise_window(ui_window* w) {
  win_frame* f = win_frame_of(w);
  // A click still queued when its window was closed must not show it again.
  if (!f || !(w->flags & wf_open)) return;
  if (!IsWindowVisible(f->hwnd)) ShowWindow(f->hwnd, SW_SHOWNORMAL);
  SetFocus(f->hwnd);
}

void sys_set_window_title(ui_window* w) {
  if (HWND hwnd = win_hwnd_of(w)) SetWindowTextW(hwnd, win_wide(w->title).c_str());
}

bool sys_start_timer(ui_window* w, int interval_ms) {
  win_frame* f = win_frame_of(w);
  if (!f || interval_ms < 0) return false;
  f->timer_id = SetTimer(f->hwnd, 1, static_cast<UINT>(interval_ms), nullptr);
  return f->timer_id != 0;
}

void win_show_pixels(ui_window* w, HDC dc, RECT area) {
  const raster_image& fb = w->fb;
  area.left = std::max<LONG>(area.left, 0);
  area.top = std::max<LONG>(area.top, 0);
  area.right = std::min<LONG>(area.right, fb.width);
  area.bottom = std::min<LONG>(area.bottom, fb.height);
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  // A top-down copy of just the area keeps SetDIBitsToDevice's source
  // arithmetic trivial.
  std::vector<ui_pixel> rows(static_cast<size_t>(width) * height);
  for (int r = 0; r < height; ++r)
    std::copy_n(&fb.pixels[static_cast<size_t>(area.top + r) * fb.width + area.left], width,
                &rows[static_cast<size_t>(r) * width]);
  BITMAPINFO bmi = win_top_down_bitmap(width, height);
  // Each pixel an exact n x n block: stretched by sampling, never blended.
  const int n = win_scale_of(w);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, area.left * n, area.top * n, width * n, height * n, 0, 0, width, height, rows.data(), &bmi,
                DIB_RGB_COLORS, SRCCOPY);
}

namespace {
void show_dirty(ui_window* w) {
  win_frame* f = win_frame_of(w);
  if (!f || IsRectEmpty(&f->dirty)) return;
  if (IsWindowVisible(f->hwnd)) {
    HDC dc = GetDC(f->hwnd);
    win_show_pixels(w, dc, f->dirty);
    ReleaseDC(f->hwnd, dc);
  }
  SetRectEmpty(&f->dirty);
  f->last_shown = GetTickCount();
}
}  // namespace

void win_flush_drawing() {
  if (!win_layer.display) return;
  ui_present_changes(win_layer.display);  // the core's collected areas reach sys_present
  for (ui_window* w = win_layer.display->windows; w; w = w->next) show_dirty(w);
}

// Drawing collects into one rectangle per window, shown when the program
// next waits or handles events; inside a long operation, which does neither,
// it is shown every win_present_interval so progress stays visible.
void sys_present(ui_window* w, int left, int top, int right, int bottom) {
  win_frame* f = win_frame_of(w);
  if (!f) return;
  RECT area = {left, top, right, bottom};
  UnionRect(&f->dirty, &f->dirty, &area);
  if (GetTickCount() - f->last_shown >= win_present_interval) show_dirty(w);
}

bool sys_window_frame(ui_window* w, ui_rect* r) {
  win_frame* f = win_frame_of(w);
  RECT rc = {};
  if (!f || !GetWindowRect(f->hwnd, &rc)) return false;
  *r = win_place_of(rc);
  return true;
}
