// The console window (a frame of class "mc_class" holding a multi-line
// "EDIT" text area that follows its last line) and the "Message" pop-up.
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

bool sys_open_console(ui_console* c) {
  if (!c) return false;
  HWND frame = CreateWindowExA(0, win_console_class, "Console", WS_OVERLAPPED, c->px, c->py, c->pw, c->ph,
                               win_layer.owner, nullptr, win_layer.instance, nullptr);
  if (!frame) return false;
  RECT rc = {};
  GetClientRect(frame, &rc);
  HWND text = CreateWindowExA(0, "EDIT", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, rc.right,
                              rc.bottom, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(win_console_text_id)),
                              win_layer.instance, nullptr);
  if (!text) {
    DestroyWindow(frame);
    return false;
  }
  SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(win_layer.fixed_font), 0);
  // The default limit of 30000 characters would silently drop every message
  // of a long session past it.
  SendMessageA(text, EM_SETLIMITTEXT, 0, 0);
  c->platform = new win_console_record{frame, text};
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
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
  int end = GetWindowTextLengthA(r->text);
  SendMessageA(r->text, EM_SETSEL, end, end);
  SendMessageA(r->text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
  // Keep the newest lines only, so a long session's console stays bounded.
  const int lines = static_cast<int>(SendMessageA(r->text, EM_GETLINECOUNT, 0, 0));
  if (lines > console_keep_lines) {
    const int cut = static_cast<int>(SendMessageA(r->text, EM_LINEINDEX, lines - console_keep_lines, 0));
    SendMessageA(r->text, EM_SETSEL, 0, cut);
    SendMessageA(r->text, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    end = GetWindowTextLengthA(r->text);
    SendMessageA(r->text, EM_SETSEL, end, end);
  }
  SendMessageA(r->text, EM_SCROLLCARET, 0, 0);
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
  MessageBoxA(win_hwnd_of(owner), text ? text : "", "Message", MB_OK | MB_ICONWARNING);
}
