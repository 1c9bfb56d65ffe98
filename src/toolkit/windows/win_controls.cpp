// Gadget controls: "BUTTON" children (push buttons, check boxes for toggles,
// radio buttons that the core keeps in their groups) and single-line "EDIT"
// children for input gadgets. Controls only report; the core owns every
// value, and showing a value set by the core never reports it back.
#include <algorithm>

#include "toolkit/windows/win_layer.h"

namespace {

constexpr int control_text_read = ui_input_text_max;  // characters read back from an input field

// Return in an input field confirms it; the field itself would only beep.
LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* c = reinterpret_cast<win_control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!c) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_KEYDOWN && wp == VK_RETURN) {
    if (c->win) win_queue(c->win, ev_text_done, c->id);
    return 0;
  }
  if (msg == WM_CHAR && wp == '\r') return 0;
  return CallWindowProcW(c->edit_proc, hwnd, msg, wp, lp);
}

DWORD button_style(const ui_gadget* g) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  if (g->flags & gf_radio) {
    // A new Windows group starts where the toolkit's radio group changes.
    if (g->group != win_layer.last_radio_group) style |= WS_GROUP;
    win_layer.last_radio_group = g->group;
    return style | BS_RADIOBUTTON;
  }
  if (g->flags & gf_toggle) return style | BS_AUTOCHECKBOX;
  return style | BS_PUSHBUTTON;
}

// The control's rectangle in framebuffer pixels. An input field reaches over
// the free text cell the layout leaves after it, so the "%f" text of a real
// number shows whole, and is one line high from a pixel above the text, so
// fields on consecutive rows touch without overlapping; a button is a line
// high less the pixel above the next row's field.
RECT control_rect(const ui_window* w, const ui_gadget* g) {
  const ui_display* d = w->display;
  if (g->kind == gk_input)
    return {g->x, g->y - 1, g->x + g->width + ui_input_control_extra_cells * d->char_width, g->y - 1 + d->line_height};
  return {g->x, g->y, g->x + g->width, g->y + d->char_height + 2};
}

HWND create_child(ui_window* w, ui_gadget* g) {
  HWND parent = win_hwnd_of(w);
  HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(g->id + win_gadget_id_base));
  const int n = win_scale_of(w);
  const RECT r = control_rect(w, g);
  const int x = r.left * n, y = r.top * n, cx = (r.right - r.left) * n, cy = (r.bottom - r.top) * n;
  if (g->kind == gk_input) {
    // No more can be typed than the core reads back.
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                                x, y, cx, cy, parent, id, win_layer.instance, nullptr);
    if (edit) SendMessageW(edit, EM_SETLIMITTEXT, ui_input_text_max, 0);
    return edit;
  }
  return CreateWindowExW(0, L"BUTTON", win_wide(g->text.c_str()).c_str(), button_style(g), x, y, cx, cy, parent, id,
                         win_layer.instance, nullptr);
}

// The field's text in UTF-8, cut to what the core reads back (at a
// character's boundary).
std::string control_text(HWND hwnd) {
  wchar_t buf[control_text_read + 1] = {};
  int n = std::clamp(GetWindowTextW(hwnd, buf, control_text_read + 1), 0, control_text_read);
  std::string text = win_utf8(buf, n);
  while (text.size() > static_cast<size_t>(control_text_read)) {
    text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80) text.pop_back();
  }
  return text;
}

}  // namespace

bool sys_prepare_gadget(ui_window*, ui_gadget* g) {
  if (g) g->control = nullptr;
  return true;
}

int sys_create_control(ui_window* w, ui_gadget* g) {
  if (!win_hwnd_of(w) || !g || !w->display) return 1;
  HWND hwnd = create_child(w, g);
  if (!hwnd) return 1;
  auto* c = new win_control{w, g->id, hwnd, nullptr};
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c));
  if (g->kind == gk_input)
    c->edit_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(edit_proc)));
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(win_font_at(false, win_scale_of(w))), 0);
  if (g->kind == gk_button && g->state) SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
  g->control = c;
  return 0;
}

void sys_update_control(ui_window*, ui_gadget* g, const char* shown_text) {
  win_control* c = win_control_of(g);
  if (!c) return;
  win_layer.quiet = true;
  if (g->kind == gk_input)
    SetWindowTextW(c->hwnd, win_wide(shown_text ? shown_text : "").c_str());
  else
    SendMessageW(c->hwnd, BM_SETCHECK, g->state ? BST_CHECKED : BST_UNCHECKED, 0);
  win_layer.quiet = false;
}

void sys_destroy_control(ui_window*, ui_gadget* g) {
  win_control* c = win_control_of(g);
  if (!c) return;
  c->win = nullptr;
  if (IsWindow(c->hwnd)) {
    if (c->edit_proc) SetWindowLongPtrW(c->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(c->edit_proc));
    SetWindowLongPtrW(c->hwnd, GWLP_USERDATA, 0);
    DestroyWindow(c->hwnd);
  }
  delete c;
  g->control = nullptr;
}

void sys_focus_control(ui_window*, ui_gadget* g) {
  win_control* c = win_control_of(g);
  if (!c) return;
  SetFocus(c->hwnd);
  // Its text is selected, ready to be typed over.
  if (g->kind == gk_input) SendMessageW(c->hwnd, EM_SETSEL, 0, -1);
}

bool win_is_edit(HWND hwnd) {
  auto* c = reinterpret_cast<win_control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return c && c->hwnd == hwnd && c->edit_proc;
}

bool win_control_command(ui_window* w, int gadget_id, int code, HWND control) {
  ui_gadget* g = ui_find_gadget(w, gadget_id);
  win_control* c = win_control_of(g);
  if (!c || c->hwnd != control) return false;
  if (g->kind == gk_button) {
    if (code == BN_CLICKED)
      win_queue(w, ev_gadget, g->id, SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    return true;
  }
  // Each change of the text and each gain or loss of the focus reports the
  // field's text; the other notifications repeat one of those.
  if (!win_layer.quiet && (code == EN_CHANGE || code == EN_SETFOCUS || code == EN_KILLFOCUS))
    win_queue(w, ev_text, g->id, 0, control_text(control));
  return true;
}

void win_place_controls(ui_window* w) {
  const int n = win_scale_of(w);
  HFONT font = win_font_at(false, n);
  for (int i = 0; i < w->gadget_count; ++i) {
    win_control* c = win_control_of(w->gadgets[i]);
    if (!c) continue;
    const RECT r = control_rect(w, w->gadgets[i]);
    MoveWindow(c->hwnd, r.left * n, r.top * n, (r.right - r.left) * n, (r.bottom - r.top) * n, FALSE);
    SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}
