// The Create menu end to end through the headless layer: each item opens its
// requester, typed values travel along the Return chain, the solid lands in
// the current object and one undo takes it away; cancel and close add
// nothing; refused and overflowing values are reported and add nothing.
#include <cmath>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/generator_requesters.h"
#include "model/journal.h"
#include "model/vertices.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

class generator_requesters_test : public app_session {
 protected:
  void SetUp() override {
    app_session::SetUp();
    ASSERT_NO_FATAL_FAILURE(start_ok());
  }

  // Types each value into the next input gadget from 1 on, with Return
  // after each: the chain moves the focus, the last Return creates.
  static void type_chain(const char* window, const std::vector<const char*>& values) {
    for (size_t i = 0; i < values.size(); i++) {
      const int id = static_cast<int>(i) + 1;
      hl_queue_type_text(window, id, values[i], hl_end_stay);
      hl_queue_text_return(window, id);
    }
  }

  static std::string title(const char* window) { return ui_find_window(editor.display, window)->title; }
};

TEST_F(generator_requesters_test, EachItemCreatesItsSolidUndoneInOneStep) {
  const struct {
    int item;
    const char* window;
    const char* title;
    std::vector<const char*> values;
    int vertices, polys;
  } cases[] = {
      {8, "create_globe", "Create Globe", {"1", "3", "4"}, 10, 12},
      {9, "create_torus", "Create Torus", {"2", "0.5", "4", "3"}, 12, 12},
      {10, "create_cylinder", "Create Cylinder", {"1", "2", "4"}, 8, 6},  // one-polygon caps by default
      {12, "create_cylinder", "Create Cone", {"1", "2", "5"}, 6, 6},
      {11, "create_box", "Create Box", {"2", "4", "6"}, 8, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    hl_queue_menu("gim", 3, c.item);
    type_chain(c.window, c.values);
    run();
    EXPECT_EQ(title(c.window), c.title);
    EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, c.window)));
    EXPECT_EQ(current()->vertices, c.vertices);
    EXPECT_EQ(current()->polys, c.polys);
    for (const poly* p = current()->poly; p; p = p->next) EXPECT_EQ(p->flags, pf_both_sides);
    undo(current());
    EXPECT_EQ(current()->vertices, 0);
    EXPECT_EQ(current()->polys, 0);
  }
}

TEST_F(generator_requesters_test, PolyhedraItemsTitleTheRequesterAndCreateWithTheButton) {
  const char* names[] = {"Tetrahedron", "Octahedron", "Cube", "Icosahedron", "Pentagonal Dodecahedron",
                         "Rhombic Dodecahedron", "Cuboctahedron"};
  const int vertices[] = {4, 6, 8, 12, 20, 14, 12};
  for (int item = 0; item < 7; item++) {
    SCOPED_TRACE(names[item]);
    hl_queue_menu("gim", 3, item);
    hl_queue_type_text("create_poly", 1, "2", hl_end_return);  // Return alone creates nothing
    hl_queue_gadget_click("create_poly", 4);
    run();
    EXPECT_EQ(title("create_poly"), std::string("Create ") + names[item]);
    EXPECT_EQ(current()->vertices, vertices[item]);
    for (const poly* p = current()->poly; p; p = p->next) EXPECT_EQ(p->flags, 0);
    undo(current());
    EXPECT_EQ(current()->vertices, 0);
  }
}

TEST_F(generator_requesters_test, RadiusModeLastsOneUseAndEachOpeningStartsWithEdgeLength) {
  EXPECT_EQ(generator_requesters.size_mode, 2);
  hl_queue_menu("gim", 3, 1);
  hl_queue_type_text("create_poly", 1, "3");
  hl_queue_gadget_click("create_poly", 3);
  hl_queue_gadget_click("create_poly", 4);
  run();
  ASSERT_EQ(current()->vertices, 6);
  EXPECT_NEAR(current()->vertex[0].position.z, 3.0, 1e-12);  // octahedron of radius 3
  EXPECT_EQ(generator_requesters.size_mode, 2);
  ui_window* w = ui_find_window(editor.display, "create_poly");
  hl_queue_menu("gim", 3, 1);
  hl_queue_gadget_click("create_poly", 4);
  run();
  EXPECT_EQ(ui_get_state(w, 2), 1);
  EXPECT_EQ(ui_get_state(w, 3), 0);
  EXPECT_EQ(generator_requesters.size_mode, 1);
  EXPECT_NEAR(current()->vertex[6].position.z, 3.0 / std::sqrt(2.0), 1e-12);  // the size was kept
}

TEST_F(generator_requesters_test, CancelAndCloseAddNothingAndKeepUndo) {
  hl_queue_menu("gim", 3, 11);
  type_chain("create_box", {"1", "1", "1"});  // one box to undo later
  run();
  const int16_t op = current()->current_op;
  const struct {
    int item;
    const char* window;
    int cancel;  // 0: close the window instead
  } cases[] = {
      {3, "create_poly", 5},     {3, "create_poly", 0},     {8, "create_globe", 5},  {8, "create_globe", 0},
      {9, "create_torus", 6},    {9, "create_torus", 0},    {10, "create_cylinder", 8},
      {12, "create_cylinder", 0}, {11, "create_box", 5},    {11, "create_box", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    hl_queue_menu("gim", 3, c.item);
    hl_queue_type_text(c.window, 1, "5");
    if (c.cancel) hl_queue_gadget_click(c.window, c.cancel);
    else hl_queue_close(c.window);
    run();
    EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, c.window)));
    EXPECT_EQ(current()->vertices, 8);
  }
  EXPECT_EQ(current()->current_op, op);
  undo(current());
  EXPECT_EQ(current()->vertices, 0);
}

TEST_F(generator_requesters_test, CylinderTakesBackItsTitleAndCapsFollowTheButtons) {
  hl_queue_menu("gim", 3, 12);
  hl_queue_close("create_cylinder");
  hl_queue_menu("gim", 3, 10);
  hl_queue_gadget_click("create_cylinder", 4);  // fan caps on, one-polygon caps stay on
  type_chain("create_cylinder", {"1", "2", "4"});
  run();
  EXPECT_EQ(title("create_cylinder"), "Create Cylinder");
  EXPECT_EQ(current()->vertices, 10);  // fans win
  EXPECT_EQ(current()->triangles, 8);
  hl_queue_menu("gim", 3, 12);
  hl_queue_gadget_click("create_cylinder", 4);
  hl_queue_gadget_click("create_cylinder", 5);  // both off
  type_chain("create_cylinder", {"1", "2", "4"});
  run();
  EXPECT_EQ(current()->vertices, 15);
  EXPECT_EQ(current()->polys, 12 + 4);
}

TEST_F(generator_requesters_test, BadValuesAreReportedAndAddNothing) {
  hl_queue_menu("gim", 3, 8);
  type_chain("create_globe", {"1", "1", "8"});
  run();
  EXPECT_EQ(new_console(), "Rings must be at least 2\n");
  hl_queue_menu("gim", 3, 9);
  type_chain("create_torus", {"2", "1", "99999999999", "99999999999"});
  run();
  EXPECT_EQ(new_console(),
            "Object newobject currently has 0 vertices,\n not enough memory for 2147483647 more vertices!\n");
  EXPECT_EQ(current()->vertices, 0);
  EXPECT_EQ(current()->undo_active, 1);
}

TEST_F(generator_requesters_test, GrowthNearTheLimitThroughTheRequester) {
  for (int i = 0; i < 700; i++) ASSERT_NE(add_vertex(current(), vec3{double(i), 0, 0}, nullptr, nullptr, 0, 1), nullptr);
  new_console();
  hl_queue_menu("gim", 3, 8);
  type_chain("create_globe", {"1", "5", "12"});  // 50 vertices
  hl_queue_gadget_click("warn_overflow", 1);       // too much for the journal: go on without undo
  run();
  EXPECT_EQ(current()->vertices, 750);
  EXPECT_EQ(current()->vertex_max, 762);
  EXPECT_NE(new_console().find(" (increased vertex space to 762)\n"), std::string::npos);
}

}  // namespace

// A classic NFF scene asks through "nff_scene" how finely its spheres become
// polys before it is read (Return in the last field reads); cancelling reads
// nothing. A Sense8 NFF file asks nothing.
TEST_F(generator_requesters_test, AClassicNffSceneAsksItsTessellation) {
  write_file("scene.nff", "v\nfrom 0 0 5\nat 0 0 0\nup 0 1 0\nangle 30\nhither 1\nresolution 8 8\n"
                          "l 1 1 1\ns 0 0 0 1\n");
  write_file("tri.nff", "nff\ntri\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n");
  const int before = object_count();
  hl_queue_file_answer("scene.nff");
  type_chain("nff_scene", {"3", "5"});
  load_mesh_file(ft_nff);
  EXPECT_TRUE(hl_messages().empty()) << hl_last_message();
  ASSERT_EQ(object_count(), before + 1);
  EXPECT_STREQ(current()->name, "scene");
  EXPECT_EQ(current()->vertices, 2 + 2 * 5);
  EXPECT_EQ(current()->polys, 3 * 5);
  EXPECT_NE(new_console().find("Classic NFF scene: viewpoint and 1 light ignored"), std::string::npos);

  hl_queue_file_answer("scene.nff");
  hl_queue_gadget_click("nff_scene", scene_cancel);
  load_mesh_file(ft_nff);
  EXPECT_EQ(object_count(), before + 1);

  hl_queue_file_answer("tri.nff");
  load_mesh_file(ft_nff);
  EXPECT_EQ(object_count(), before + 2);
  EXPECT_STREQ(current()->name, "tri");
  EXPECT_TRUE(hl_messages().empty()) << hl_last_message();
}
