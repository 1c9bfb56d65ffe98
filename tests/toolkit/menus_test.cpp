// Menus: command numbers, check marks and greyed items as the platform shows
// them, and menus refused when they do not fit.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

namespace {
// Builds a menu of numbered items, all with the same flags and no shortcut.
ui_menu* menu_with(const char* title, int items, int16_t flags = 0) {
  ui_menu* m = ui_build_menu(editor.display, title);
  for (int i = 0; i < items; ++i) ui_build_menu_item(m, "item", static_cast<int16_t>(i), flags, 0);
  return m;
}
}  // namespace

using menus = toolkit_fixture;

TEST_F(menus, CommandsChecksAndGreyedItems) {
  ui_window* w = build_window("main");
  // File becomes menu 0 and View becomes menu 1.
  ASSERT_EQ(ui_build_attach_menu(w, menu_with("File", 2)), ui_done);
  ui_menu* view = ui_build_menu(editor.display, "View");
  ui_build_menu_item(view, "Grid", 0, mf_toggle | mf_checked, 'G');
  ui_build_menu_item(view, "Axes", 1, mf_toggle, 0);
  ui_build_menu_item(view, "Later", 2, mf_notenabled | mf_checked, 0);
  ASSERT_EQ(ui_build_attach_menu(w, view), ui_done);
  EXPECT_EQ(w->menu_count, 2);
  EXPECT_EQ(view->index, 1);
  // Item 2 of menu 1 gets command 102.
  EXPECT_EQ(view->items[2].command, 102);
  EXPECT_EQ(view->items[0].shortcut, 'G');
  hl_menu* hm = hl_menu_of(w, 1);
  ASSERT_NE(hm, nullptr);
  EXPECT_EQ(hm->title, "View");
  EXPECT_TRUE(hm->items[0].checked);
  // "Later" has mf_checked but is not a toggle, so no mark is shown; it is shown greyed.
  EXPECT_FALSE(hm->items[2].checked);  // only toggle items show their mark
  EXPECT_TRUE(hm->items[2].greyed);

  // Checking an item updates both the stored flag and the platform mark.
  ui_check_menu_item(w, 1, 1, 1);
  EXPECT_TRUE(view->items[1].flags & mf_checked);
  EXPECT_TRUE(hm->items[1].checked);
  ui_check_menu_item(w, 1, 0, 0);
  EXPECT_FALSE(hm->items[0].checked);
  // An unknown menu, an unknown item and a null window are all ignored.
  ui_check_menu_item(w, 2, 0, 1);  // no such menu: nothing happens
  ui_check_menu_item(w, 1, 3, 1);
  ui_check_menu_item(nullptr, 0, 0, 1);
}

TEST_F(menus, AMenuThatDoesNotFitIsFreed) {
  ui_window* w = build_window("main");
  for (int i = 0; i < ui_max_menus; ++i) ASSERT_EQ(ui_build_attach_menu(w, menu_with("m", 1)), ui_done);
  // One menu past ui_max_menus is refused and the count stays at the limit.
  EXPECT_NE(ui_build_attach_menu(w, menu_with("m", 1)), ui_done);
  EXPECT_EQ(w->menu_count, ui_max_menus);
  // An injected attach failure leaves v with no menus.
  hl_fail_next(hl_fail_attach_menu);
  ui_window* v = build_window("v");
  EXPECT_NE(ui_build_attach_menu(v, menu_with("m", 1)), ui_done);
  EXPECT_EQ(v->menu_count, 0);
  // When menu creation fails, ui_build_menu returns nullptr.
  hl_fail_next(hl_fail_create_menu);
  EXPECT_EQ(ui_build_menu(editor.display, "m"), nullptr);
  // Forty items force the item storage to grow before the menu is destroyed.
  ui_build_destroy_menu(menu_with("unused", 40));  // grows past its first block
}
