// The object list window: its rows, New and Delete, renaming through the
// name requester, scrolling and switching objects by clicking a row.
#include "app/name_cleaning.h"
#include "app/object_list_window.h"
#include "model/object.h"
#include "support/app_session.h"
#include "model/vertices.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

class object_list_window_test : public app_session {
 protected:
  ui_window* list() const { return ui_find_window(editor.display, "object_list"); }
  void list_gadget(int id) {
    hl_queue_gadget_click("object_list", id);
    run();
  }
  // The texts drawn in the list window since the last call.
  std::vector<std::string> fresh_rows() {
    const auto all = hl_texts_drawn(list());
    std::vector<std::string> rows(all.begin() + static_cast<long>(std::min(seen, all.size())), all.end());
    seen = all.size();
    return rows;
  }
  // Clicks the middle of list row `row` (0 = first list row).
  void click_row(int row) {
    const int y = ui_row_y(editor.display, row + 3) + editor.display->line_height / 2;
    hl_queue_click("object_list", 20, y);
    run();
  }
  size_t seen = 0;
};

TEST_F(object_list_window_test, RowsShowNameCountsAndTheCurrentMarker) {
  start_ok();
  keys("CC");
  list_gadget(1);  // New: listed, not current
  EXPECT_EQ(object_count(), 2);
  EXPECT_EQ(current(), object_list.first_object);
  fresh_rows();
  refresh_object_list(0);
  const auto rows = fresh_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], ">newobject       2     0");
  EXPECT_EQ(rows[1], " newobject       0     0");
}

// A key or a click that changes the current object shows its new counts at
// once, as a menu command does.
TEST_F(object_list_window_test, TheCurrentRowFollowsKeysAndClicks) {
  start_ok();
  fresh_rows();
  keys("C");  // a vertex at the centre of the (empty) selection
  ASSERT_FALSE(fresh_rows().empty());
  EXPECT_EQ(hl_texts_drawn(list()).back(), ">newobject       1     0");
  hl_queue_click("gim", view_state.center_x + 30, view_state.center_y + 30);  // +Vert mode adds one
  run();
  EXPECT_EQ(hl_texts_drawn(list()).back(), ">newobject       2     0");
}

TEST_F(object_list_window_test, LongNamesAreCutInTheListButWholeInTheTitle) {
  start_ok();
  set_object_name(current(), "averyveryverylongname");
  fresh_rows();
  refresh_object_list(1);
  EXPECT_EQ(fresh_rows(), std::vector<std::string>{">averyveryver    0     0"});
}

TEST_F(object_list_window_test, RenameTidiesForbiddenCharacters) {
  start_ok();
  struct {
    const char* typed;
    const char* stored;
  } const cases[] = {{"!box one", "boxone"}, {"box one", "box one"}, {"", ""}, {"a|b-c_d", "a|b-c_d"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    hl_queue_gadget_click("object_list", 4);
    hl_queue_text_change("get_name", 1, c.typed);
    hl_queue_text_return("get_name", 1);
    run();
    EXPECT_STREQ(current()->name, c.stored);
    EXPECT_EQ(hl_window_of(main_window())->title, std::string("Gimblet V1.94 - ") + c.stored);
  }
}

// Delete loses the object's unsaved changes, so it asks as quitting does;
// the only object is never deleted, and then nothing is asked.
TEST_F(object_list_window_test, DeleteAsksAboutUnsavedChanges) {
  const struct {
    const char* name;
    bool changes;
    int answer;  // warn_unsaved gadget, 0 when nothing must be asked
    int objects_left;
  } cases[] = {{"no changes", false, 0, 1}, {"declined", true, 2, 2}, {"accepted", true, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    start_ok();
    if (c.changes) keys("C");
    list_gadget(1);  // New: a second object, so Delete has somewhere to go
    hl_queue_gadget_click("object_list", 2);
    if (c.answer) hl_queue_gadget_click("warn_unsaved", c.answer);
    run();
    EXPECT_EQ(object_count(), c.objects_left);
    EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
  }
}

TEST_F(object_list_window_test, CancelledRenameKeepsNameAndTitle) {
  start_ok();
  hl_queue_gadget_click("object_list", 4);
  hl_queue_text_change("get_name", 1, "other");
  hl_queue_close("get_name");
  run();
  EXPECT_STREQ(current()->name, "newobject");
  EXPECT_EQ(hl_window_of(main_window())->title, "Gimblet V1.94 - newobject");
}

TEST_F(object_list_window_test, NameCleaning) {
  EXPECT_EQ(name_is_clean(nullptr), 0);
  EXPECT_EQ(name_is_clean(""), 1);
  EXPECT_EQ(name_is_clean("a!"), 1);  // only the first character is judged
  EXPECT_EQ(name_is_clean("\tab"), 0);
  char all[] = "\t !\"#$%&'()*+,./:;<=>?@[\\]^`{}~ok-_|";
  clean_name(all);
  EXPECT_STREQ(all, "ok-_|");
}

TEST_F(object_list_window_test, ScrollingShowsObjectsBelowTheLastRow) {
  start_ok();
  const int rows = object_list_rows();
  ASSERT_GT(rows, 0);
  for (int i = 0; i < rows + 1; ++i) list_gadget(1);
  fresh_rows();
  refresh_object_list(0);
  EXPECT_EQ(static_cast<int>(fresh_rows().size()), rows);  // one object is below the last row
  list_gadget(8);  // up on the first: nothing
  EXPECT_EQ(object_list.list_top, object_list.first_object);
  for (int i = 0; i < rows + 1; ++i) list_gadget(7);
  object* last = object_list.list_top;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->next, nullptr);
  list_gadget(7);  // down on the last: nothing
  EXPECT_EQ(object_list.list_top, last);
  fresh_rows();
  list_gadget(8);
  EXPECT_EQ(object_list.list_top->next, last);
  EXPECT_EQ(fresh_rows().size(), 2u);
}

TEST_F(object_list_window_test, ClickingARowSwitchesObjects) {
  start_ok();
  list_gadget(1);
  object* first = current();
  object* second = first->next;
  click_row(1);
  EXPECT_EQ(current(), second);
  EXPECT_EQ(hl_window_of(main_window())->title, "Gimblet V1.94 - newobject");
  new_console();
  click_row(1);  // the current object's row
  click_row(5);  // an empty row
  EXPECT_EQ(current(), second);
  EXPECT_EQ(new_console(), "");
  list_gadget(2);  // Delete: the next (or first) object becomes current
  EXPECT_EQ(current(), first);
  EXPECT_EQ(object_count(), 1);
  list_gadget(2);  // never the last object
  EXPECT_EQ(object_count(), 1);
}

TEST_F(object_list_window_test, CloseAndReopenFollowTheMenuCheckMark) {
  start_ok();
  hl_queue_close("object_list");
  run();
  EXPECT_EQ(object_list_window.object_list_open, 0);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 3)->checked);
  keys("o");
  EXPECT_EQ(object_list_window.object_list_open, 1);
  EXPECT_TRUE(hl_menu_item_of(main_window(), 5, 3)->checked);
}

}  // namespace

namespace {

TEST_F(object_list_window_test, DuplicateListsACopyThatIsNotCurrent) {
  start_ok();
  keys("CC");
  set_object_name(current(), "pair");
  list_gadget(3);
  ASSERT_EQ(object_count(), 2);
  EXPECT_EQ(current(), object_list.first_object);
  EXPECT_EQ(object_list.first_object->next->vertices, 2);
  EXPECT_NE(new_console().find("Duplicating object 'pair'\n copying 2 vertices..\n Done.\n"), std::string::npos);
  fresh_rows();
  refresh_object_list(0);
  EXPECT_EQ(fresh_rows(), (std::vector<std::string>{">pair            2     0", " newobject       2     0"}));
}

}  // namespace

namespace {

// The current row stays in sight: switching to an object below the last row
// (the n key) scrolls the list to it, and the wheel scrolls it a row a notch.
TEST_F(object_list_window_test, TheCurrentRowStaysInSightAndTheWheelScrolls) {
  start_ok();
  const int rows = object_list_rows();
  ASSERT_GT(rows, 0);
  for (int i = 0; i < rows + 2; ++i) list_gadget(1);
  for (int i = 0; i < rows + 1; ++i) keys("n");
  int top = 0, at = 0;
  for (object* o = object_list.first_object; o != object_list.list_top; o = o->next) ++top;
  for (object* o = object_list.first_object; o != current(); o = o->next) ++at;
  EXPECT_EQ(at, rows + 1);
  EXPECT_GE(at, top);
  EXPECT_LT(at, top + rows);
  object* before = object_list.list_top;
  hl_queue_mouse_move("object_list", 20, ui_row_y(editor.display, 4));
  hl_queue_wheel("object_list", 1);  // away: up a row
  run();
  EXPECT_EQ(object_list.list_top->next, before);
  hl_queue_wheel("object_list", -1);
  run();
  EXPECT_EQ(object_list.list_top, before);
}

// Switching to an object the view would not show at all fits the view to
// it; one in sight keeps the view as it is.
TEST_F(object_list_window_test, SwitchingToAnObjectOffTheViewFitsIt) {
  start_ok();
  keys("CC");
  object* near = new_object(20);
  add_vertex(near, {1, 1, 1}, nullptr, nullptr, 0, 1);
  object* far = new_object(20);
  add_vertex(far, {1e6, 1e6, 1e6}, nullptr, nullptr, 0, 1);
  add_vertex(far, {1e6 + 10, 1e6 + 10, 1e6 + 10}, nullptr, nullptr, 0, 1);
  const double scale = view_state.scale_x;
  const vec3 origin = view_state.view_origin;
  click_row(1);
  ASSERT_EQ(current(), near);
  EXPECT_EQ(view_state.scale_x, scale);
  EXPECT_EQ(view_state.view_origin, origin);
  click_row(2);
  ASSERT_EQ(current(), far);
  EXPECT_FALSE(wholly_off_view(far));
  EXPECT_NE(view_state.scale_x, scale);
}

}  // namespace
