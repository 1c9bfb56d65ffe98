// Menus: building them (resource parser), attaching them to a window's menu
// bar, and check marks. Command numbers are menu index * 100 + item index,
// fixed when the menu is attached.
#include <algorithm>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
ui_menu_item* menu_item(ui_window* w, int menu, int item) {
  if (!w || menu < 0 || menu >= w->menu_count) return nullptr;
  ui_menu* m = w->menus[menu];
  if (item < 0 || item >= m->item_count) return nullptr;
  return &m->items[item];
}
}  // namespace

void ui_check_menu_item(ui_window* w, int menu, int item, int checked) {
  ui_menu_item* it = menu_item(w, menu, item);
  if (!it) return;
  if (checked)
    it->flags |= mf_checked;
  else
    it->flags &= ~mf_checked;
  sys_check_menu_item(w, w->menus[menu], it, checked ? 1 : 0);
}

void ui_set_menu_item(ui_window* w, int menu, int item, const char* label, int enabled) {
  ui_menu_item* it = menu_item(w, menu, item);
  if (!it) return;
  ui_copy_text(it->label, sizeof it->label, label);
  if (enabled)
    it->flags &= ~mf_notenabled;
  else
    it->flags |= mf_notenabled;
  sys_set_menu_item(w, w->menus[menu], it);
}

ui_menu* ui_build_menu(ui_display* d, const char* title) {
  if (!d) return nullptr;
  auto* m = new ui_menu;
  ui_copy_text(m->title, sizeof m->title, title);
  if (!sys_create_menu(m)) {
    delete m;
    return nullptr;
  }
  return m;
}

ui_menu_item* ui_build_menu_item(ui_menu* m, const char* label, int16_t index, int16_t flags, char shortcut) {
  if (!m || m->item_count >= INT16_MAX) return nullptr;
  if (m->item_count == m->item_capacity) {
    int16_t cap = static_cast<int16_t>(std::min<int>(INT16_MAX, std::max(8, m->item_capacity * 2)));
    auto* grown = new ui_menu_item[cap];
    std::copy_n(m->items, m->item_count, grown);
    delete[] m->items;
    m->items = grown;
    m->item_capacity = cap;
  }
  ui_menu_item* it = &m->items[m->item_count++];
  *it = ui_menu_item{};
  it->index = index;
  ui_copy_text(it->label, sizeof it->label, label);
  it->shortcut = shortcut;
  it->flags = flags;
  return it;
}

int ui_build_attach_menu(ui_window* w, ui_menu* m) {
  if (!w || !m) {
    ui_free_menu(m);
    return ui_missing_record;
  }
  if (w->menu_count >= ui_max_menus) {
    ui_free_menu(m);
    return ui_platform_failed;
  }
  m->owner = w;
  m->index = w->menu_count;
  for (int i = 0; i < m->item_count; ++i)
    m->items[i].command = static_cast<int16_t>(m->index * 100 + m->items[i].index);
  int st = sys_attach_menu(w, m);
  if (st != 0) {
    ui_free_menu(m);
    return st;
  }
  w->menus[w->menu_count++] = m;
  return ui_done;
}

void ui_build_destroy_menu(ui_menu* m) { ui_free_menu(m); }

void ui_free_menu(ui_menu* m) {
  if (!m) return;
  sys_destroy_menu(m);
  delete[] m->items;
  delete m;
}
