// Menus: building them (resource parser), attaching them to a window's menu
// bar, check marks and relabelling, and the keyboard letters of titles and
// items. Command numbers are menu index * 100 + item index,
// fixed when the menu is attached.
#include <algorithm>

#include "toolkit/menu_letters.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
ui_menu_item* menu_item(ui_window* w, int menu, int item) {
  // Bounds are checked against the window's menu_count and the menu's item_count; the result
  // points into the menu's items array.
  if (!w || menu < 0 || menu >= w->menu_count) return nullptr;
  ui_menu* m = w->menus[menu];
  if (item < 0 || item >= m->item_count) return nullptr;
  return &m->items[item];
}
}  // namespace

void ui_check_menu_item(ui_window* w, int menu, int item, int checked) {
  ui_menu_item* it = menu_item(w, menu, item);
  if (!it) return;
  // The record's flag changes before the platform call, so both agree; any nonzero checked reaches
  // the platform as 1.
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
  // When the platform cannot create the pull-down, the record is deleted and null is returned.
  if (!sys_create_menu(m)) {
    delete m;
    return nullptr;
  }
  return m;
}

ui_menu_item* ui_build_menu_item(ui_menu* m, const char* label, int16_t index, int16_t flags, char shortcut) {
  if (!m || m->item_count >= INT16_MAX) return nullptr;
  if (m->item_count == m->item_capacity) {
    // Capacity grows 0, 8, 16, 32 and so on, never past INT16_MAX. Growth moves the items, so
    // earlier item pointers no longer hold.
    int16_t cap = static_cast<int16_t>(std::min<int>(INT16_MAX, std::max(8, m->item_capacity * 2)));
    auto* grown = new ui_menu_item[cap];
    std::copy_n(m->items, m->item_count, grown);
    delete[] m->items;
    m->items = grown;
    m->item_capacity = cap;
  }
  // The slot is cleared before filling; command stays unset until the menu is attached.
  ui_menu_item* it = &m->items[m->item_count++];
  *it = ui_menu_item{};
  it->index = index;
  ui_copy_text(it->label, sizeof it->label, label);
  it->shortcut = shortcut;
  it->flags = flags;
  return it;
}

int ui_build_attach_menu(ui_window* w, ui_menu* m) {
  // Every failure path frees the menu, so after any result but ui_done the caller must not use m.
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
  // Commands are fixed before the platform call so that it records them: item index 5 of the third
  // menu (index 2) becomes 205.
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

namespace {
int upper_ascii(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool ascii_alnum(unsigned char c) { return (c >= '0' && c <= '9') || (upper_ascii(c) >= 'A' && upper_ascii(c) <= 'Z'); }
}  // namespace

int ui_letter_at(const char* text, int letter, const std::string& taken) {
  for (int i = 0; text && text[i]; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!ascii_alnum(c)) continue;
    const int u = upper_ascii(c);
    // With a letter, the match ignores case: ("Save", 's') gives 0. With 0, the first free letter
    // is taken: ("Edit", 0, "E") gives 1, for the d.
    if (letter ? u == upper_ascii(letter) : taken.find(static_cast<char>(u)) == std::string::npos) return i;
  }
  return -1;
}

std::string ui_with_mnemonic(const char* text, int mark) {
  std::string out;
  for (int i = 0; text && text[i]; ++i) {
    // The mnemonic '&' goes before the marked byte and each literal '&' is doubled: ("R&D", 0)
    // gives "&R&&D". A mark of -1 adds none.
    if (i == mark) out += '&';
    out += text[i];
    if (text[i] == '&') out += '&';
  }
  return out;
}

std::string ui_title_letters(const ui_window* w, const ui_menu* last) {
  std::string letters;
  // Slot last->index is read from last, since it may not be in w->menus yet. Letters grow by one
  // character per title: titles "File" and "Format" give "FO", and a title with no free letter
  // adds a space.
  const int end = last ? last->index : (w ? w->menu_count - 1 : -1);
  for (int i = 0; w && i <= end && i < ui_max_menus; ++i) {
    const ui_menu* each = last && i == last->index ? last : w->menus[i];
    const int at = each ? ui_letter_at(each->title, 0, letters) : -1;
    letters += at >= 0 ? static_cast<char>(upper_ascii(static_cast<unsigned char>(each->title[at]))) : ' ';
  }
  return letters;
}

std::string ui_title_text(const ui_window* w, const ui_menu* m) {
  const std::string letters = ui_title_letters(w, m);
  // The letters up to and including m are worked out, then m's own is dropped to leave those taken
  // by earlier titles; m->index must already be set.
  const std::string before = letters.substr(0, letters.empty() ? 0 : letters.size() - 1);
  return ui_with_mnemonic(m->title, ui_letter_at(m->title, 0, before));
}

std::string ui_item_label(const ui_menu_item& item) {
  // A shortcut at or below space means none; a label without the letter gets no mark.
  const int at = item.shortcut > ' ' ? ui_letter_at(item.label, item.shortcut) : -1;
  return ui_with_mnemonic(item.label, at);
}

bool ui_alt_runs_item(const ui_menu_item& item, const std::string& letters) {
  // Only printable ASCII shortcuts qualify, which also keeps the spaces that stand for letterless
  // titles from matching.
  if (item.shortcut <= ' ' || item.shortcut >= 127) return false;
  return letters.find(static_cast<char>(upper_ascii(item.shortcut))) == std::string::npos;
}
