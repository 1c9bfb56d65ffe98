// Quitting: the unsaved-changes warning answered both ways, changes in other
// objects, closing the main window, and a whole run of the main routine.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/main_routine.h"
#include "model/object.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

using quit_test = app_session;

// "C" adds a vertex at the selection centre: one journalled change.
void make_change() { hl_queue_key("gim", 'C'); }

TEST_F(quit_test, WarningDeclinedKeepsRunningAcceptedQuits) {
  start_ok();
  keys("C");
  ASSERT_EQ(current()->unsaved_changes, 1);
  for (const bool by_close : {false, true}) {
    hl_queue_key("gim", 'q');
    if (by_close)
      hl_queue_close("warn_unsaved");
    else
      hl_queue_gadget_click("warn_unsaved", 2);
    run();
    EXPECT_EQ(app.running, 1);
    EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
  }
  hl_queue_close("gim");  // closing the main window quits the same way
  hl_queue_gadget_click("warn_unsaved", 1);
  run();
  EXPECT_EQ(app.running, 0);
  EXPECT_TRUE(hl_messages().empty());  // an empty message shows no pop-up
}

TEST_F(quit_test, WarningCountsTheChanges) {
  start_ok();
  struct {
    const char* changes;
    const char* text;
  } const cases[] = {{"C", " 1 unsaved change."}, {"CC", " 3 unsaved changes."}};
  for (const auto& c : cases) {
    keys(c.changes);
    hl_queue_key("gim", 'q');
    hl_queue_close("warn_unsaved");
    run();
    const auto texts = hl_texts_drawn(ui_find_window(editor.display, "warn_unsaved"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), c.text);
  }
}

// Quitting loses every object's changes, so changes in objects that are not
// current ask too, naming the objects: four, then the rest counted.
TEST_F(quit_test, ChangesInOtherObjectsAskNamingThem) {
  start_ok();
  struct {
    int changed;  // objects with changes, the current one without
    std::vector<std::string> rows;
  } const cases[] = {
      {1, {"obj1"}},
      {6, {"obj1", "obj2", "obj3", "obj4", "and 2 more"}},
  };
  int made = 0;
  for (const auto& c : cases) {
    while (made < c.changed) {
      ++made;
      keys("C");
      set_object_name(current(), ("obj" + std::to_string(made)).c_str());
      hl_queue_gadget_click("object_list", 1);  // New: the next object, without changes
      run();
      set_current_object(object_list.last_object);
    }
    hl_queue_key("gim", 'q');
    hl_queue_gadget_click("warn_unsaved_objects", 2);  // cancel
    run();
    EXPECT_EQ(app.running, 1);
    EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
    const auto texts = hl_texts_drawn(ui_find_window(editor.display, "warn_unsaved_objects"));
    ASSERT_GE(texts.size(), c.rows.size());
    EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(c.rows.size()), texts.end()), c.rows);
  }
  hl_queue_close("gim");
  hl_queue_gadget_click("warn_unsaved_objects", 1);
  run();
  EXPECT_EQ(app.running, 0);
}

TEST_F(quit_test, MainRoutineRunsAScriptedSessionToTheEnd) {
  make_change();
  hl_queue_menu("gim", 0, 18);  // File / quit
  hl_queue_gadget_click("warn_unsaved", 1);
  EXPECT_EQ(gim_main(), 0);
  EXPECT_EQ(editor.display, nullptr);
  EXPECT_EQ(editor.console, nullptr);
  EXPECT_EQ(object_list.first_object, nullptr);  // shut-down deleted every object
}

}  // namespace
