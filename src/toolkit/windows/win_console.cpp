// The console window (a frame of class "mc_class" holding a read-only
// multi-line "EDIT" text area that follows its last line) and the "Message"
// pop-up. Closing the console's frame only hides it: the text area lives as
// long as the console, so ui_show_console brings it back with every line.
#include <string>

#include "toolkit/windows/win_layer.h"

namespace {

struct win_console_record {
  HWND frame = nullptr;
  HWND text = nullptr;
};

win_console_record* record_of(const ui_console* c) {
  return c ? static_cast<win_console_record*>(c->platform) : nullptr;
}

}  // namespace

// Window procedure of "mc_class": the close box hides the frame, and the
// text area fills its client area.
LRESULT CALLBACK win_console_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE: ShowWindow(hwnd, SW_HIDE); return 0;
    case WM_SIZE:
      if (HWND text = GetDlgItem(hwnd, win_console_text_id))
        MoveWindow(text, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_CTLCOLORSTATIC:
      // Read-only text keeps the look of a log, not of a disabled field.
      SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

bool sys_open_console(ui_console* c) {
  if (!c) return false;
  // The console's rectangle is in the screen's framebuffer pixels.
  const int n = win_layer.screen_scale;
  HWND frame = CreateWindowExW(0, win_wide(win_console_class).c_str(), L"Console",
                               WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, win_layer.work_x + c->px * n,
                               win_layer.work_y + c->py * n, c->pw * n, c->ph * n, win_layer.owner, nullptr,
                               win_layer.instance, nullptr);
  if (!frame) return false;
  RECT rc = {};
  GetClientRect(frame, &rc);
  HWND text = CreateWindowExW(0, L"EDIT", L"",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0, 0,
                              rc.right, rc.bottom, frame,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(win_console_text_id)),
                              win_layer.instance, nullptr);
  if (!text) {
    DestroyWindow(frame);
    return false;
  }
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(win_font_at(true, n)), 0);
  // The default limit of 30000 characters would silently drop every message
  // of a long session past it.
  SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
  c->platform = new win_console_record{frame, text};
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
  // What the layer chose before the console existed (the fonts) comes first.
  if (!win_layer.startup_notes.empty()) sys_console_write(c, win_layer.startup_notes.c_str());
  return true;
}

bool sys_console_frame(ui_console* c, ui_rect* r) {
  win_console_record* rec = record_of(c);
  RECT rc = {};
  if (!rec || !GetWindowRect(rec->frame, &rc)) return false;
  *r = win_place_of(rc);
  return true;
}

bool sys_close_console(ui_console* c) {
  win_console_record* r = record_of(c);
  if (!r) return true;
  // Destroying the owner window already took an owned console with it.
  if (IsWindow(r->frame)) DestroyWindow(r->frame);
  delete r;
  c->platform = nullptr;
  return true;
}

// The text arrives with CR LF line ends; it is inserted whole at the end,
// however long it is.
void sys_console_write(ui_console* c, const char* text) {
  win_console_record* r = record_of(c);
  if (!r || !text || !IsWindow(r->text)) return;
  const std::wstring wide = win_wide(text);
  int end = GetWindowTextLengthW(r->text);
  SendMessageW(r->text, EM_SETSEL, end, end);
  SendMessageW(r->text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  // Keep the newest lines only, so a long session's console stays bounded.
  const int lines = static_cast<int>(SendMessageW(r->text, EM_GETLINECOUNT, 0, 0));
  if (lines > console_keep_lines) {
    const int cut = static_cast<int>(SendMessageW(r->text, EM_LINEINDEX, lines - console_keep_lines, 0));
    SendMessageW(r->text, EM_SETSEL, 0, cut);
    SendMessageW(r->text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    end = GetWindowTextLengthW(r->text);
    SendMessageW(r->text, EM_SETSEL, end, end);
  }
  SendMessageW(r->text, EM_SCROLLCARET, 0, 0);
  // Output brings back a console the user hid, without taking the focus.
  if (!IsWindowVisible(r->frame)) ShowWindow(r->frame, SW_SHOWNOACTIVATE);
}

void sys_show_console(ui_console* c) {
  win_console_record* r = record_of(c);
  if (!r || !IsWindow(r->frame)) return;
  ShowWindow(r->frame, SW_SHOWNORMAL);
  SetForegroundWindow(r->frame);
}

void sys_message_box(ui_window* owner, const char* text) {
  win_flush_drawing();  // what led to the message shows behind it
  MessageBoxW(win_hwnd_of(owner), win_wide(text ? text : "").c_str(), L"Message", MB_OK | MB_ICONWARNING);
}
