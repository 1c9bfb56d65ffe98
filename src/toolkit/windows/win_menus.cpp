// Menus as a real menu bar: one pop-up menu per toolkit menu, each item with
// its command number (menu index * 100 + item index), which WM_COMMAND
// reports back. Keyboard: each title has a mnemonic (Alt+letter opens it),
// an item's resource shortcut letter chooses it in its open menu, and Alt
// with a letter no title takes runs the item that has it (WM_MENUCHAR).
// A literal '&' in a title or label is doubled, so it never makes a mnemonic.
#include <cctype>
#include <cstring>
#include <string>

#include "toolkit/windows/win_layer.h"

namespace {

HMENU popup_of(const ui_menu* m) { return m ? static_cast<HMENU>(m->platform) : nullptr; }

UINT item_flags(const ui_menu_item& item) {
  // A greyed "-" item is the resource's way of drawing a separator line.
  if (std::strcmp(item.label, "-") == 0 && (item.flags & mf_notenabled)) return MF_SEPARATOR;
  UINT flags = MF_STRING;
  if (item.flags & mf_notenabled) flags |= MF_GRAYED | MF_DISABLED;
  if ((item.flags & mf_toggle) && (item.flags & mf_checked)) flags |= MF_CHECKED;
  return flags;
}

int upper(int c) { return std::toupper(static_cast<unsigned char>(c)); }

// The text with every '&' doubled and a mnemonic '&' before the character at
// byte `mark` (none when mark is -1).
std::string with_mnemonic(const char* text, int mark) {
  std::string out;
  for (int i = 0; text[i]; ++i) {
    if (i == mark) out += '&';
    out += text[i];
    if (text[i] == '&') out += '&';
  }
  return out;
}

// Byte of the first ASCII letter or digit of text equal (ignoring case) to
// `letter`, or, with letter 0, the first one not in `taken`; -1 when none.
int mnemonic_at(const char* text, int letter, const std::string& taken = {}) {
  for (int i = 0; text[i]; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 128 || !std::isalnum(c)) continue;
    if (letter ? upper(c) == upper(letter) : taken.find(static_cast<char>(upper(c))) == std::string::npos) return i;
  }
  return -1;
}

// Titles take the first of their letters that no title before them on the
// window's bar has taken.
std::string title_text(const ui_window* w, const ui_menu* m) {
  std::string taken;
  std::string text;
  for (int i = 0; i <= m->index && i < ui_max_menus; ++i) {
    const ui_menu* each = i == m->index ? m : w->menus[i];
    if (!each) continue;
    const int at = mnemonic_at(each->title, 0, taken);
    if (at >= 0) taken += static_cast<char>(upper(each->title[at]));
    if (i == m->index) text = with_mnemonic(each->title, at);
  }
  return text;
}

// The label with its shortcut letter marked when the label holds it, then
// the item's keys in the menu's key column.
std::wstring item_text(const ui_menu_item& item) {
  const int at = item.shortcut > ' ' ? mnemonic_at(item.label, item.shortcut) : -1;
  std::string text = with_mnemonic(item.label, at);
  if (item.keys[0]) text += '\t' + with_mnemonic(item.keys, -1);
  return win_wide(text.c_str());
}

bool chooses(const ui_menu_item& item, int letter) {
  return item.shortcut > ' ' && upper(item.shortcut) == upper(letter) && !(item.flags & mf_notenabled);
}

}  // namespace

bool sys_create_menu(ui_menu* m) {
  if (!m) return false;
  HMENU popup = CreatePopupMenu();
  m->platform = popup;
  return popup != nullptr;
}

void sys_destroy_menu(ui_menu* m) {
  HMENU popup = popup_of(m);
  if (!popup) return;
  // A pop-up on a menu bar goes with the bar (or its frame); take it off first.
  if (win_frame* f = win_frame_of(m->owner); f && f->menu_bar) {
    for (int i = GetMenuItemCount(f->menu_bar) - 1; i >= 0; --i)
      if (GetSubMenu(f->menu_bar, i) == popup) RemoveMenu(f->menu_bar, static_cast<UINT>(i), MF_BYPOSITION);
  }
  if (IsMenu(popup)) DestroyMenu(popup);
  m->platform = nullptr;
}

int sys_attach_menu(ui_window* w, ui_menu* m) {
  win_frame* f = win_frame_of(w);
  HMENU popup = popup_of(m);
  if (!f || !popup) return 1;
  if (!f->menu_bar) f->menu_bar = CreateMenu();
  if (!f->menu_bar) return 1;
  for (int i = 0; i < m->item_count; ++i) {
    const ui_menu_item& item = m->items[i];
    if (!AppendMenuW(popup, item_flags(item), static_cast<UINT_PTR>(item.command), item_text(item).c_str())) return 1;
  }
  const std::wstring title = win_wide(title_text(w, m).c_str());
  if (!AppendMenuW(f->menu_bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), title.c_str())) return 1;
  if (f->menu_installed) DrawMenuBar(f->hwnd);
  return 0;
}

void sys_check_menu_item(ui_window*, ui_menu* m, ui_menu_item* item, int checked) {
  HMENU popup = popup_of(m);
  if (!popup || !item) return;
  CheckMenuItem(popup, static_cast<UINT>(item->command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The label goes in as a new item's does: a file name's '&' is doubled.
void sys_set_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item) {
  HMENU popup = popup_of(m);
  if (!popup || !item) return;
  ModifyMenuW(popup, static_cast<UINT>(item->command), MF_BYCOMMAND | item_flags(*item),
              static_cast<UINT_PTR>(item->command), item_text(*item).c_str());
  if (win_frame* f = win_frame_of(w); f && f->menu_installed) DrawMenuBar(f->hwnd);
}

LRESULT win_menu_char(ui_window* w, WPARAM wp, LPARAM lp) {
  const int letter = LOWORD(wp);
  const HMENU menu = reinterpret_cast<HMENU>(lp);
  win_frame* f = win_frame_of(w);
  if (!f || letter >= 128 || !std::isalnum(letter)) return MAKELRESULT(0, MNC_IGNORE);
  // In an open menu: its item with that letter, wherever the label has it.
  for (int i = 0; i < w->menu_count; ++i) {
    if (popup_of(w->menus[i]) != menu) continue;
    for (int k = 0; k < w->menus[i]->item_count; ++k)
      if (chooses(w->menus[i]->items[k], letter)) return MAKELRESULT(k, MNC_EXECUTE);
    return MAKELRESULT(0, MNC_IGNORE);
  }
  // Alt with a letter no title has: the first item of the bar with it.
  if (menu != f->menu_bar) return MAKELRESULT(0, MNC_IGNORE);
  for (int i = 0; i < w->menu_count; ++i)
    for (int k = 0; k < w->menus[i]->item_count; ++k)
      if (chooses(w->menus[i]->items[k], letter)) {
        win_queue(w, ev_menu, i, w->menus[i]->items[k].index);
        return MAKELRESULT(0, MNC_CLOSE);
      }
  return MAKELRESULT(0, MNC_IGNORE);
}
