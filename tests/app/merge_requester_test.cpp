// The "merge_verts" requester of the real resource file: its gadgets show
// the merge settings, Merge stores them and merges, Cancel and closing keep
// both the settings and the object.
#include <gtest/gtest.h>

#include "app/merge_requester.h"
#include "model/core_settings.h"
#include "model/object.h"
#include "operations/mesh_corpus.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

class merge_requester_test : public app_session {
 protected:
  // The soup's 24 corners, of which 16 repeat another.
  void load_soup() { build_mesh(current(), corpus("soup")); }
};

TEST_F(merge_requester_test, merge_stores_the_settings_and_merges) {
  start_ok();
  load_soup();
  hl_queue_menu("gim", 4, 14);
  hl_queue_type_text("merge_verts", 1, "0.5");
  hl_queue_gadget_click("merge_verts", 3);  // search by grid: off
  hl_queue_gadget_click("merge_verts", 4);
  run();
  EXPECT_DOUBLE_EQ(core_settings.merge_distance, 0.5);
  EXPECT_EQ(core_settings.merge_by_grid, 0);
  EXPECT_EQ(current()->vertices, 8);
  EXPECT_NE(new_console().find("Looking for redundant vertices:\n found 16, removed 16 of them.\n"),
            std::string::npos);
  EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "merge_verts")));

  // Opened again, the requester shows what was stored.
  hl_queue_menu("gim", 4, 14);
  hl_queue_close("merge_verts");
  run();
  ui_window* w = ui_find_window(editor.display, "merge_verts");
  EXPECT_DOUBLE_EQ(ui_get_float(w, 1), 0.5);
  EXPECT_EQ(ui_get_state(w, 3), 0);
}

TEST_F(merge_requester_test, cancel_and_close_change_nothing) {
  start_ok();
  load_soup();
  for (bool close : {false, true}) {
    hl_queue_menu("gim", 4, 14);
    hl_queue_type_text("merge_verts", 1, "0.5");
    hl_queue_gadget_click("merge_verts", 2);
    if (close) hl_queue_close("merge_verts");
    else hl_queue_gadget_click("merge_verts", 5);
    run();
    EXPECT_DOUBLE_EQ(core_settings.merge_distance, 1e-06);
    EXPECT_EQ(core_settings.merge_connected, 0);
    EXPECT_EQ(current()->vertices, 24);
  }
}

}  // namespace
