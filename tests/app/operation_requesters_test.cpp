// The operation requesters end to end: opened from the Tools menu (or the
// "M" key) of the running program, values typed, choices clicked, Return
// chains, apply and cancel; and the menu items and keys that run directly.
#include <gtest/gtest.h>

#include "app/operation_requesters.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/mesh_corpus.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

// Number of the Tools menu, the first argument of every menu() call in this file.
constexpr int tools = 4;

// Every test starts from a running program with a current object, since SetUp calls start_ok after
// the base set-up.
class operation_requesters_test : public app_session {
 protected:
  void SetUp() override {
    app_session::SetUp();
    start_ok();
  }
  void build(const char* name) { build_mesh(current(), corpus(name)); }
  ui_window* window(const char* name) { return ui_find_window(editor.display, name); }
  bool is_open(const char* name) { return ui_window_is_open(window(name)) != 0; }
};

// A tetrahedron has 4 vertices and 4 faces; stellating splits each face into 3 around one new apex
// vertex, giving 4 × 3 = 12 polygons and 4 + 4 = 8 vertices.
TEST_F(operation_requesters_test, stellate_reads_its_choices_applies_and_shows_them_again) {
  build("tetrahedron");
  menu(tools, 1);
  ASSERT_TRUE(is_open("stellate"));
  EXPECT_EQ(ui_get_state(window("stellate"), 3), 1);  // radial by default
  EXPECT_EQ(ui_get_state(window("stellate"), 4), 1);  // own radius by default
  // Gadget 2 replaces the default radial choice, so it is stored as direction 0 and comes back
  // selected when the requester is reopened.
  hl_queue_gadget_click("stellate", 2);
  hl_queue_type_text("stellate", 1, "0.5");
  hl_queue_gadget_click("stellate", 6);
  run();
  EXPECT_FALSE(is_open("stellate"));
  EXPECT_EQ(choices.stellate_direction, 0);
  EXPECT_EQ(current()->polys, 12);
  EXPECT_EQ(current()->vertices, 8);
  menu(tools, 1);
  EXPECT_EQ(ui_get_state(window("stellate"), 2), 1);
  EXPECT_EQ(ui_get_state(window("stellate"), 3), 0);
  // Gadget 7 is Cancel; the count stays at the 1 left by the earlier apply.
  hl_queue_gadget_click("stellate", 7);
  run();
  EXPECT_EQ(current()->unsaved_changes, 1);
}

// Each requester is given up twice, once by its Cancel gadget and once by the window's close, and
// neither way may record a change on the cube.
TEST_F(operation_requesters_test, cancel_and_close_run_nothing) {
  build("cube");
  const struct {
    int item;
    const char* name;
    int cancel;
  } cases[] = {{1, "stellate", 7}, {2, "extrude", 9}, {3, "tesselate", 3}, {4, "flip_swap", 10}, {5, "spin", 6}};
  for (const auto& c : cases)
    for (bool by_close : {false, true}) {
      menu(tools, c.item);
      ASSERT_TRUE(is_open(c.name)) << c.name;
      if (by_close) hl_queue_close(c.name);
      else hl_queue_gadget_click(c.name, c.cancel);
      run();
      EXPECT_FALSE(is_open(c.name)) << c.name;
      EXPECT_EQ(current()->unsaved_changes, 0) << c.name;
    }
}

TEST_F(operation_requesters_test, extrude_with_all_walls_from_the_menu) {
  build("two_triangles");
  menu(tools, 2);
  hl_queue_type_text("extrude", 1, "2");
  hl_queue_gadget_click("extrude", 5);  // all walls
  hl_queue_gadget_click("extrude", 8);
  run();
  // The all-walls gadget 5 is kept as walls choice 2.
  EXPECT_EQ(choices.extrude_walls, 2);
  EXPECT_EQ(current()->vertices, 8);
  EXPECT_EQ(current()->quads, 6);
  // One undo takes the whole extrusion back to the 2 triangles.
  undo(current());
  EXPECT_EQ(current()->polys, 2);
}

TEST_F(operation_requesters_test, tesselate_applies_on_return_and_on_its_button) {
  build("two_triangles");
  menu(tools, 3);
  // hl_end_stay keeps the focus in the field, so the following Return is what applies the factor;
  // 2 triangles split by 2 each become 2 × 4 = 8.
  hl_queue_type_text("tesselate", 1, "2", hl_end_stay);
  hl_queue_text_return("tesselate", 1);
  run();
  EXPECT_FALSE(is_open("tesselate"));
  EXPECT_EQ(current()->triangles, 8);
  undo(current());
  menu(tools, 3);
  // The reopened requester still holds 2, so its button alone gives the same 8 triangles.
  hl_queue_gadget_click("tesselate", 2);
  run();
  EXPECT_EQ(current()->triangles, 8);
}

TEST_F(operation_requesters_test, flip_swap_choice_and_centre) {
  add_vertex(current(), vec3{1, 2, 3}, nullptr, nullptr, 0, 1);
  // Index of the only vertex, the one added above.
  const int p = 0;
  menu(tools, 4);
  hl_queue_gadget_click("flip_swap", 5);  // swap x and z
  hl_queue_gadget_click("flip_swap", 9);
  run();
  // Swapping x and z turns {1, 2, 3} into {3, 2, 1}.
  EXPECT_TRUE(current()->vertex[p].position == (vec3{3, 2, 1}));
  EXPECT_EQ(choices.flip_swap, 5);
  menu(tools, 4);
  EXPECT_EQ(ui_get_state(window("flip_swap"), 5), 1);
  hl_queue_gadget_click("flip_swap", 1);
  // The centre of a single vertex is the vertex itself, so flipping about it leaves the position
  // unchanged.
  hl_queue_gadget_click("flip_swap", 8);  // about the centre: a single vertex stays
  hl_queue_gadget_click("flip_swap", 9);
  run();
  EXPECT_TRUE(current()->vertex[p].position == (vec3{3, 2, 1}));
  EXPECT_EQ(choices.flip_swap_centre, 2);
}

// A line of 2 vertices spun half a turn in 3 steps leaves 4 rings of 2 vertices (8) joined by 3
// quads, and the line is used up.
TEST_F(operation_requesters_test, spin_reads_turns_and_steps) {
  object* o = current();
  add_vertex(o, vec3{1, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(o, vec3{1, 0, 1}, nullptr, nullptr, 0, 1);
  add_line(o, &o->vertex[0], &o->vertex[1], rgb{}, 1);
  menu(tools, 5);
  hl_queue_type_text("spin", 1, "0.5");
  hl_queue_type_text("spin", 2, "3");
  hl_queue_gadget_click("spin", 4);  // the variant is kept only
  hl_queue_gadget_click("spin", 5);
  run();
  EXPECT_EQ(o->vertices, 8);
  EXPECT_EQ(o->quads, 3);
  EXPECT_EQ(o->lines, 0);
  EXPECT_EQ(choices.spin_variant, 2);
}

// Return in fields 1 and 2 only moves the focus on; nothing moves until Return in field 3 applies
// the offset (2, -1, 0.5), taking (1, 1, 1) to (3, 0, 1.5).
TEST_F(operation_requesters_test, move_requester_walks_its_fields_with_return_and_applies_on_the_last) {
  object* o = current();
  add_vertex(o, vec3{1, 1, 1}, nullptr, nullptr, 0, 1);
  select_vertex(&o->vertex[0]);
  keys("M");
  ASSERT_TRUE(is_open("move"));
  hl_queue_type_text("move", 1, "2", hl_end_stay);
  hl_queue_text_return("move", 1);
  run();
  EXPECT_EQ(hl_focus_gadget(), 2);
  hl_queue_type_text("move", 2, "-1", hl_end_stay);
  hl_queue_text_return("move", 2);
  run();
  EXPECT_EQ(hl_focus_gadget(), 3);
  EXPECT_TRUE(o->vertex[0].position == (vec3{1, 1, 1}));
  hl_queue_type_text("move", 3, "0.5", hl_end_stay);
  hl_queue_text_return("move", 3);
  run();
  EXPECT_FALSE(is_open("move"));
  EXPECT_TRUE(o->vertex[0].position == (vec3{3, 0, 1.5}));
  keys("M");  // the fields keep the last values; the button applies them again
  hl_queue_gadget_click("move", 4);
  run();
  // Applying the kept offset a second time gives (5, -1, 2).
  EXPECT_TRUE(o->vertex[0].position == (vec3{5, -1, 2}));
  keys("M");
  // Gadget 5 closes the requester without moving anything, so the count stays at the two applies.
  hl_queue_gadget_click("move", 5);
  run();
  EXPECT_FALSE(is_open("move"));
  EXPECT_EQ(o->unsaved_changes, 2);
}

TEST_F(operation_requesters_test, direct_tools_items_and_keys_each_record_one_step) {
  const struct {
    // An item of -1 means the case presses `key` instead of choosing a menu item.
    int item;  // -1: key
    int key;
    const char* mesh;
  } cases[] = {{7, 0, "open_grid"}, {8, 0, "cube"}, {9, 0, "tetrahedron"}, {10, 0, "two_triangles"},
               {12, 0, "open_grid"}, {13, 0, "open_grid"}, {-1, '#', "tetrahedron"}, {-1, '@', "cube"}};
  for (const auto& c : cases) {
    // The object and its journal are emptied first so each case builds its mesh from nothing and
    // its single undo step is measured alone.
    empty_object(current());
    reset_journal(current());
    build(c.mesh);
    const mesh_snapshot before = snapshot(current());
    const int changes = current()->unsaved_changes;
    if (c.item >= 0) menu(tools, c.item);
    else key(c.key);
    // Each item or key must record exactly one step, change the mesh, and be wholly reversed,
    // within rounding, by one undo.
    EXPECT_EQ(current()->unsaved_changes, changes + 1) << "item " << c.item << " key " << c.key;
    EXPECT_NE(differences_within_rounding(before, snapshot(current())), "") << "item " << c.item << " key " << c.key;
    undo(current());
    EXPECT_EQ(differences_within_rounding(before, snapshot(current())), "") << "item " << c.item << " key " << c.key;
  }
}

}  // namespace
