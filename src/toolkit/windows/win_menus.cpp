// Menus as a real menu bar: one pop-up menu per toolkit menu, each item with
// its command number (menu index * 100 + item index), which WM_COMMAND
// reports back. Keyboard: each title has a mnemonic (Alt+letter opens it),
// an item's resource shortcut letter chooses it in its open menu, and Alt
// with a letter no title takes runs the item that has it (WM_MENUCHAR).
// A literal '&' in a title or label is doubled, so it never makes a mnemonic.
#include <cctype>
#include <cstring>
#include <string>

#include "toolkit/menu_letters.h"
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

// The label with its shortcut letter marked, then the item's keys in the
// menu's key column.
std::wstring item_text(const ui_menu_item& item) {
  std::string text = ui_item_label(item);
  if (item.keys[0]) text += '\t' + ui_with_mnemonic(item.keys, -1);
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
  const std::wstring title = win_wide(ui_title_text(w, m).c_str());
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
