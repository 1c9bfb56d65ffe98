// Duplicating, deleting, splitting, hiding and copying the selection, and
// duplicating a whole object.
#include <gtest/gtest.h>

#include "model/vertex_limit.h"
#include "model/check.h"
#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "model/journal.h"
#include "model/selection.h"
#include "operations/mesh_corpus.h"
#include "operations/selection_ops.h"
#include "operations/transforms.h"
#include "operations/operations_fixture.h"

namespace {

// Everything goes through obj(), so tests that call reset_object_list and set_current_object act
// on the new current object.
class selection_ops_test : public current_object_fixture {
 protected:
  poly* make(std::initializer_list<vertex*> vs) { return add_test_poly(obj(), vs); }
  void select_slots(std::initializer_list<int> slots) {
    for (int s : slots) select_vertex(&obj()->vertex[s]);
  }
  // Drops earlier console text so the expectation sees only what check_object prints.
  void expect_sound() {
    console();
    check_object();
    EXPECT_EQ(console(), "");
  }
};

TEST_F(selection_ops_test, duplicate_reports_what_it_copied) {
  // One case: slots to select, whether polys are copied, the expected report and the counts
  // afterwards.
  struct row {
    std::vector<int> selected;
    int with_polys;
    const char* report;
    int vertices, polys;
  };
  // quad_strip: quads 0 1 4 3 and 1 2 5 4, line 2-6.
  const row rows[] = {
      {{6}, 1, "Duplicate selection: 1 vert.\n", 8, 2},
      {{0, 1, 4, 3}, 1, "Duplicate selection: 4 verts, 1 poly.\n", 11, 3},
      {{0, 1, 4, 3}, 0, "Duplicate selection: 4 verts.\n", 11, 2},
      {{0, 1, 2, 3, 4, 5, 6}, 1, "Duplicate selection: 7 verts, 2 polys, 1 line.\n", 14, 4},
  };
  // Each row starts from a new object with copy_made cleared, so one row's copies cannot make the
  // next row's duplicate get refused.
  for (const row& r : rows) {
    SCOPED_TRACE(r.report);
    reset_object_list();
    set_current_object(new_object(20));
    clear_copy_made();
    build_mesh(obj(), corpus("quad_strip"));
    for (int s : r.selected) select_vertex(&obj()->vertex[s]);
    console();
    duplicate_selection(r.with_polys);
    EXPECT_EQ(console(), r.report);
    // The vertex count is 7 plus one per selected slot, e.g. 7 + 4 = 11 for the first quad; polys
    // grow by the fully selected ones only when with_polys is set.
    EXPECT_EQ(obj()->vertices, r.vertices);
    EXPECT_EQ(obj()->polys, r.polys);
    // The selection moved to the copies, which lie on their originals.
    EXPECT_EQ(count_selected(), static_cast<int>(r.selected.size()));
    for (int s : r.selected) {
      EXPECT_FALSE(obj()->vertex[s].flags & vf_selected);
      // Each original's twin is its copy, which now holds the selection and sits at the same
      // position.
      EXPECT_TRUE(obj()->vertex[s].twin->flags & vf_selected);
      EXPECT_TRUE(obj()->vertex[s].twin->position == obj()->vertex[s].position);
    }
    expect_sound();
    undo(obj());  // the selection's move to the copies is not journalled
    // After the one undo the counts match the freshly built quad_strip again.
    EXPECT_EQ(obj()->vertices, 7);
    EXPECT_EQ(obj()->polys, 2);
    EXPECT_EQ(obj()->lines, 1);
  }
}

TEST_F(selection_ops_test, duplicating_again_needs_a_move_first) {
  add(0, 0, 0);
  select_slots({0});
  duplicate_selection(1);
  console();
  // The copy still lies on its original, so this second duplicate is refused and adds no vertex.
  duplicate_selection(1);
  EXPECT_EQ(console(), "Please move the vertices before you duplicate them again.\n");
  EXPECT_EQ(obj()->vertices, 2);
  // Moving the selection clears the refusal, so the next duplicate copies the moved vertex and the
  // count reaches 3.
  move_selection(vec3{5, 0, 0});
  console();
  duplicate_selection(1);
  EXPECT_EQ(console(), "Duplicate selection: 1 vert.\n");
  EXPECT_EQ(obj()->vertices, 3);
}

TEST_F(selection_ops_test, nothing_selected_duplicates_nothing_silently) {
  add(0, 0, 0);
  duplicate_selection(1);
  EXPECT_EQ(console(), "");
  EXPECT_EQ(obj()->vertices, 1);
}

TEST_F(selection_ops_test, duplicate_grows_the_array_within_the_limit) {
  reset_object_list();
  set_current_object(new_object(20));
  set_undo_active(obj(), 0);  // far more than the journal holds
  for (int i = 0; i < 500; ++i) add(i, 0, 0);
  select_all();
  duplicate_selection(1);
  // 500 copies do not fit: the array grows to the limit and the rest is
  // refused with a message; what was copied stays.
  EXPECT_EQ(obj()->vertex_max, max_vertices());
  EXPECT_EQ(obj()->vertices, max_vertices() - 1);
  EXPECT_NE(console().find(" ran out of vertex space!\n"), std::string::npos);
  // A duplicate cut short by the limit leaves copy_made at 0.
  EXPECT_EQ(core_state.copy_made, 0);
  expect_sound();
}

TEST_F(selection_ops_test, delete_follows_the_selection_rules) {
  // One case: the three delete settings, the slots to select, the expected report and the counts
  // left.
  struct row {
    uint8_t require_allv, vertices_only, polys_only;
    std::vector<int> selected;
    const char* report;
    int vertices, polys, lines;
  };
  // quad_strip: quads 0 1 4 3 and 1 2 5 4, line 2-6.
  const row rows[] = {
      {1, 0, 0, {0}, "Delete selection: removed 0 verts.\n", 7, 2, 1},
      {0, 0, 0, {0}, "Delete selection: 1 vert, 1 poly.\n", 6, 1, 1},
      {1, 0, 0, {0, 1, 4, 3}, "Delete selection: 2 verts, 1 poly.\n", 5, 1, 1},
      {1, 1, 0, {0, 1, 4, 3, 6}, "Delete selection: removed 0 verts.\n", 7, 2, 1},
      {1, 0, 1, {0, 1, 4, 3}, "Delete selection: 4 verts, 1 poly.\n", 7, 1, 1},
      {0, 0, 0, {2, 6}, "Delete selection: 2 verts, 1 poly, 1 line.\n", 5, 1, 0},
      {1, 0, 0, {}, "Delete selection: nothing to delete.\n", 7, 2, 1},
  };
  // Each row sets all three settings, so none carries over from the previous row.
  for (const row& r : rows) {
    SCOPED_TRACE(r.report);
    reset_object_list();
    set_current_object(new_object(20));
    build_mesh(obj(), corpus("quad_strip"));
    core_settings.require_allv = r.require_allv;
    core_settings.vertices_only = r.vertices_only;
    core_settings.polys_only = r.polys_only;
    for (int s : r.selected) select_vertex(&obj()->vertex[s]);
    console();
    delete_selection();
    EXPECT_EQ(console(), r.report);
    EXPECT_EQ(obj()->vertices, r.vertices);
    EXPECT_EQ(obj()->polys, r.polys);
    EXPECT_EQ(obj()->lines, r.lines);
    expect_sound();
  }
}

TEST_F(selection_ops_test, copy_to_object_takes_only_fully_selected_polys) {
  build_mesh(obj(), corpus("two_triangles"));
  select_slots({0, 1});
  core_settings.require_allv = 0;
  object* source = obj();
  // With only slots 0 and 1 selected neither triangle has every corner selected, so the copy gets
  // 2 vertices and no polys, and the source stays current.
  object* copy = copy_selection_to_object();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->vertices, 2);
  EXPECT_EQ(copy->polys, 0);
  EXPECT_EQ(obj(), source);
  EXPECT_EQ(console(), "Copy selection as new object:\n done.\n");
}

TEST_F(selection_ops_test, copy_of_the_largest_selection_fits) {
  reset_object_list();
  // The object is created at the full limit and filled to one below it; the copy must hold that
  // same count.
  set_current_object(new_object(max_vertices()));
  for (int i = 0; i < max_vertices() - 1; ++i) add(i, 0, 0);
  select_all();
  object* copy = copy_selection_to_object();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->vertices, max_vertices() - 1);
}

TEST_F(selection_ops_test, split_gives_border_polys_their_own_vertices) {
  build_mesh(obj(), corpus("quad_strip"));
  select_slots({1, 2, 4, 5, 6});  // the second quad and the line
  const mesh_snapshot before = snapshot(obj());
  split_selection();
  // 1 and 4 are shared with the unselected first quad: each gets a copy.
  EXPECT_EQ(obj()->vertices, 9);
  EXPECT_EQ(obj()->polys, 2);
  // Every poly must end with all corners selected or none, so no poly spans the selection border.
  for (poly* p = obj()->poly; p; p = p->next) {
    const bool inside = poly_all_selected(p) != 0;
    for (int i = 0; i < p->n; ++i)
      EXPECT_EQ((p->vertices[i]->flags & vf_selected) != 0, inside) << "poly crosses the border";
  }
  expect_sound();
  undo(obj());
  // One undo must bring back every position, corner list and colour exactly.
  EXPECT_EQ(snapshot(obj()).rows, before.rows);
}

TEST_F(selection_ops_test, split_cuts_a_half_selected_line) {
  vertex* a = add(0, 0, 0);
  vertex* b = add(10, 0, 0);
  add_line(obj(), a, b, rgb{9, 9, 9}, 1);
  select_vertex(a);
  // Only a is selected, so the line straddles the border; afterwards it runs between b and the new
  // third vertex, both unselected, and keeps its colour.
  split_selection();
  EXPECT_EQ(obj()->vertices, 3);
  ASSERT_EQ(obj()->lines, 1);
  EXPECT_FALSE(obj()->line->a->flags & vf_selected);
  EXPECT_FALSE(obj()->line->b->flags & vf_selected);
  EXPECT_TRUE(obj()->line->color == (rgb{9, 9, 9}));
  expect_sound();
}

TEST_F(selection_ops_test, hide_and_unhide) {
  build_mesh(obj(), corpus("quad_strip"));
  select_slots({0, 1, 4, 3});
  hide_unselected();
  int hidden_vertices = 0;
  for (int i = 0; i < obj()->vertices; ++i) hidden_vertices += (obj()->vertex[i].flags & vf_hidden) ? 1 : 0;
  EXPECT_EQ(hidden_vertices, 3);
  EXPECT_EQ(obj()->line->flags & lf_hidden, lf_hidden);
  int hidden_polys = 0;
  for (poly* p = obj()->poly; p; p = p->next) hidden_polys += (p->flags & pf_hidden) ? 1 : 0;
  EXPECT_EQ(hidden_polys, 1);

  // Hiding the selection as well clears it, so every vertex and poly ends hidden.
  hide_selected();
  EXPECT_EQ(count_selected(), 0);
  for (int i = 0; i < obj()->vertices; ++i) EXPECT_TRUE(obj()->vertex[i].flags & vf_hidden);
  for (poly* p = obj()->poly; p; p = p->next) EXPECT_TRUE(p->flags & pf_hidden);
}

TEST_F(selection_ops_test, duplicate_object_copies_without_normals_in_reverse_order) {
  build_mesh(obj(), corpus("quad_strip"));
  vec3 n{0, 1, 0};
  // Vertex 0 gets a normal and vf_has_normal; the copy keeps the normal's value but its flags are
  // zero.
  set_vertex_normal(&obj()->vertex[0], n);
  obj()->vertex[0].flags |= vf_has_normal;
  set_object_name(obj(), "strip");
  object* source = obj();
  console();
  EXPECT_EQ(duplicate_object(), 1);
  EXPECT_EQ(console(), "Duplicating object 'strip'\n copying 7 vertices..\n copying 2 polygons..\n"
                       " copying 1 lines..\n Done.\n");
  EXPECT_EQ(obj(), source);
  // The current object stays the source; the copy is linked right after it, named "newobject",
  // with the same vertex_max.
  object* copy = source->next;
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->name, "newobject");
  EXPECT_EQ(copy->vertex_max, source->vertex_max);
  EXPECT_EQ(copy->vertices, 7);
  EXPECT_EQ(copy->vertex[0].flags, 0);
  EXPECT_TRUE(copy->vertex[0].normal == n);
  ASSERT_EQ(copy->polys, 2);
  // The copy lists its polys in the opposite order.
  EXPECT_EQ(vertex_slot(copy, copy->poly->vertices[0]), vertex_slot(source, source->poly->next->vertices[0]));
  EXPECT_EQ(copy->lines, 1);
  // The copy's journal holds no operation, or its undo is off.
  EXPECT_EQ(copy->undo_active ? copy->newest_op : 0, 0);
}

}  // namespace

namespace {

// Every journalled selection operation on every corpus mesh, with every other
// vertex selected: the object stays sound and one undo restores it.
TEST_F(selection_ops_test, every_corpus_mesh_stays_sound_and_undoes_exactly) {
  // A name plus a plain function pointer; the capture-free lambda for duplicate converts to one.
  struct step {
    const char* name;
    void (*run)();
  };
  const step steps[] = {
      {"duplicate", [] { duplicate_selection(1); }},
      {"split", split_selection},
      {"delete", delete_selection},
      {"centre vertex", add_center_vertex},
  };
  // 7 meshes × 4 steps × 2 require_allv values gives 56 runs, each on a new object with room for
  // 100 vertices.
  for (const corpus_mesh& m : mesh_corpus())
    for (const step& s : steps)
      for (uint8_t require_allv : {0, 1}) {
        SCOPED_TRACE(testing::Message() << m.name << " " << s.name << " require_allv " << int(require_allv));
        reset_object_list();
        set_current_object(new_object(100));
        clear_copy_made();
        core_settings.require_allv = require_allv;
        build_mesh(obj(), m);
        for (int i = 0; i < obj()->vertices; i += 2) select_vertex(&obj()->vertex[i]);
        const mesh_snapshot before = snapshot(obj());
        s.run();
        expect_sound();
        EXPECT_TRUE(free_of_nan(obj()));
        undo(obj());
        // Rows are compared exactly, so one undo must restore positions bit for bit and every poly
        // and line with its colour and lasting flags.
        EXPECT_EQ(snapshot(obj()).rows, before.rows);
      }
}

}  // namespace
