// Menus as a real menu bar: one pop-up menu per toolkit menu, each item with
// its command number (menu index * 100 + item index), which WM_COMMAND
// reports back.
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
    if (!AppendMenuW(popup, item_flags(item), static_cast<UINT_PTR>(item.command), win_wide(item.label).c_str()))
      return 1;
  }
  if (!AppendMenuW(f->menu_bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), win_wide(m->title).c_str()))
    return 1;
  if (f->menu_installed) DrawMenuBar(f->hwnd);
  return 0;
}

void sys_check_menu_item(ui_window*, ui_menu* m, ui_menu_item* item, int checked) {
  HMENU popup = popup_of(m);
  if (!popup || !item) return;
  CheckMenuItem(popup, static_cast<UINT>(item->command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The label goes in with '&' doubled: a file name's '&' is no mnemonic.
void sys_set_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item) {
  HMENU popup = popup_of(m);
  if (!popup || !item) return;
  std::string label;
  for (const char* p = item->label; *p; ++p) label += *p == '&' ? std::string("&&") : std::string(1, *p);
  ModifyMenuW(popup, static_cast<UINT>(item->command), MF_BYCOMMAND | item_flags(*item),
              static_cast<UINT_PTR>(item->command), win_wide(label.c_str()).c_str());
  if (win_frame* f = win_frame_of(w); f && f->menu_installed) DrawMenuBar(f->hwnd);
}
