// Every menu item and every main-window gadget of the resource file, run on a
// small object: none may stall, crash or leave the object unsound. Requesters
// an item opens are dismissed as a user would (cancel, close).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/commands/keyboard_commands.h"
#include "model/check.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/mesh_corpus.h"
#include "support/app_session.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

namespace {

class command_walk_test : public app_session {
 protected:
  // A fresh cube as the current object with two corners selected and nothing
  // to save, so quitting or emptying it asks nothing.
  void set_scene() {
    object* obj = current();
    for (int i = 0; obj && i < obj->vertices; ++i) deselect_vertex(&obj->vertex[i]);
    empty_object(obj);
    build_mesh(obj, corpus("cube"));
    select_vertex(&obj->vertex[0]);
    select_vertex(&obj->vertex[1]);
    reset_journal(obj);  // earlier steps' records name another mesh
    app.running = 1;
  }

  // Closes every requester the command left open; each must close.
  void close_requesters() {
    for (ui_window* w = editor.display->windows; w; w = w->next)
      if ((w->flags & wf_requester) && ui_window_is_open(w)) hl_queue_close(w);
    run();
    for (ui_window* w = editor.display->windows; w; w = w->next)
      if (w->flags & wf_requester) {
        EXPECT_FALSE(ui_window_is_open(w)) << w->name << " stays open";
      }
  }

  void expect_sound() {
    ASSERT_NE(current(), nullptr);
    new_console();
    check_object();
    EXPECT_EQ(new_console(), "");
    EXPECT_TRUE(free_of_nan(current()));
  }

  void walk(const char* what, void (*queue)(int, int), int a, int b) {
    SCOPED_TRACE(testing::Message() << what << " " << a << " " << b);
    set_scene();
    hl_set_auto_dismiss(true);
    queue(a, b);
    ASSERT_NO_THROW(run());
    ASSERT_NO_THROW(close_requesters());
    expect_sound();
    hl_set_auto_dismiss(false);
  }
};

TEST_F(command_walk_test, every_menu_item_and_gadget_runs_to_the_end) {
  start_ok();
  ui_window* gim = main_window();
  int items = 0, gadgets = 0;
  for (int m = 0; m < gim->menu_count; ++m) {
    const ui_menu* menu = gim->menus[m];
    for (int i = 0; i < menu->item_count; ++i) {
      if (menu->items[i].flags & mf_notenabled) continue;
      walk("menu", [](int a, int b) { hl_queue_menu("gim", a, b); }, m, i);
      ++items;
    }
  }
  for (int g = 0; g < gim->gadget_count; ++g) {
    if (gim->gadgets[g]->kind != gk_button) continue;
    walk("gadget", [](int id, int) { hl_queue_gadget_click("gim", id); }, gim->gadgets[g]->id, 0);
    ++gadgets;
  }
  EXPECT_GT(items, 60);
  EXPECT_GT(gadgets, 30);
}

TEST_F(command_walk_test, every_key_runs_to_the_end) {
  start_ok();
  std::vector<int> keys = {8, 27, key_up, key_down, key_left, key_right};
  for (int k = ' '; k <= '~'; ++k) keys.push_back(k);
  for (int k : keys) {
    reset_keyboard_state();  // a mode prefix would take the next key
    walk("key", [](int code, int) { hl_queue_key("gim", code); }, k, 0);
  }
}

}  // namespace
