// Menus as a real menu bar: one QMenu per toolkit menu, one action per item
// in item order, so an item's action is found by its position. Titles and
// items carry the keyboard letters of toolkit/menu_letters.h.
#include <QMenu>
#include <QKeySequence>
#include <QMenuBar>
#include <cstring>

#include "toolkit/menu_letters.h"
#include "toolkit/qt/qt_layer.h"

namespace {

QMenu* qmenu_of(const ui_menu* m) { return m ? static_cast<QMenu*>(m->platform) : nullptr; }

// Text after a tab shows in the menu's key column without binding the
// keys: they reach the program as keys, like every other. The resource's
// shortcut letter is the item's mnemonic in its open menu and runs it with
// Alt, shown after its other keys, unless a title takes that letter.
// A '&' in the label (a file's name) is shown, not taken for a mnemonic.
QString item_text(const ui_menu_item& item, const std::string& letters) {
  QString keys = QString::fromUtf8(item.keys);
  if (ui_alt_runs_item(item, letters))
    keys += (keys.isEmpty() ? QString() : QStringLiteral("  ")) + QStringLiteral("Alt+") + QLatin1Char(item.shortcut);
  QString text = QString::fromStdString(ui_item_label(item));
  if (!keys.isEmpty()) text += QLatin1Char('\t') + keys;
  return text;
}

// A title attached later may take a letter an earlier item ran with, so
// every item's Alt key is set again with the titles known so far.
void set_alt_keys(ui_window* w, const ui_menu* last) {
  const std::string letters = ui_title_letters(w, last);
  for (int i = 0; i <= last->index && i < ui_max_menus; ++i) {
    const ui_menu* m = i == last->index ? last : w->menus[i];
    QMenu* menu = qmenu_of(m);
    if (!menu) continue;
    QList<QAction*> actions = menu->actions();
    for (int k = 0; k < m->item_count && k < actions.size(); ++k) {
      if (actions[k]->isSeparator()) continue;
      const ui_menu_item& item = m->items[k];
      actions[k]->setText(item_text(item, letters));
      actions[k]->setShortcut(ui_alt_runs_item(item, letters)
                                  ? QKeySequence(QStringLiteral("Alt+") + QLatin1Char(item.shortcut))
                                  : QKeySequence());
    }
  }
}

}  // namespace

bool sys_create_menu(ui_menu* m) {
  if (!m) return false;
  m->platform = new QMenu(QString::fromUtf8(m->title));
  return true;
}

void sys_destroy_menu(ui_menu* m) {
  delete qmenu_of(m);
  if (m) m->platform = nullptr;
}

int sys_attach_menu(ui_window* w, ui_menu* m) {
  qt_frame* frame = w ? qt_ensure_frame(w) : nullptr;
  QMenu* menu = qmenu_of(m);
  if (!frame || !menu) return 1;
  QMenuBar* bar = frame->menuBar();
  bar->setNativeMenuBar(false);
  bar->setFont(qt_layer.prop_font);
  menu->setFont(qt_layer.prop_font);
  // Every item keeps its own action, so two separators in a row stay two.
  menu->setSeparatorsCollapsible(false);
  for (int i = 0; i < m->item_count; ++i) {
    const ui_menu_item& item = m->items[i];
    QAction* a = menu->addAction(QString());
    // A greyed "-" item is the resource's way of drawing a separator line;
    // some styles print a separator's text, so it has none.
    if (std::strcmp(item.label, "-") == 0 && (item.flags & mf_notenabled)) {
      a->setSeparator(true);
      a->setText(QString());
    }
    a->setEnabled(!(item.flags & mf_notenabled));
    if (item.flags & mf_toggle) {
      a->setCheckable(true);
      a->setChecked(item.flags & mf_checked);
    }
    int16_t item_index = item.index;
    QObject::connect(a, &QAction::triggered, menu, [w, m, item_index] { qt_queue(w, ev_menu, m->index, item_index); });
  }
  menu->setTitle(QString::fromStdString(ui_title_text(w, m)));
  set_alt_keys(w, m);
  bar->addMenu(menu);
  return 0;
}

void sys_check_menu_item(ui_window*, ui_menu* m, ui_menu_item* item, int checked) {
  QMenu* menu = qmenu_of(m);
  if (!menu || !item) return;
  long pos = item - m->items;
  QList<QAction*> actions = menu->actions();
  if (pos < 0 || pos >= actions.size()) return;
  actions[pos]->setChecked(checked != 0);
}

void sys_set_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item) {
  QMenu* menu = qmenu_of(m);
  if (!menu || !item) return;
  long pos = item - m->items;
  QList<QAction*> actions = menu->actions();
  if (pos < 0 || pos >= actions.size() || actions[pos]->isSeparator()) return;
  actions[pos]->setText(item_text(*item, ui_title_letters(w)));
  actions[pos]->setEnabled(!(item->flags & mf_notenabled));
}
