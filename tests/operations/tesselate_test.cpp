// Tesselate: counts of new vertices and polys, shared edges, the selection,
// faces it must leave alone, and the vertex limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/vertex_limit.h"
#include "model/check.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/selection.h"
#include "operations/operations_fixture.h"
#include "operations/tesselate.h"

namespace {

using tesselate_test = operations_fixture;

TEST_F(tesselate_test, frequencies_outside_two_to_twenty_record_an_empty_step) {
  build("cube");
  const mesh_snapshot before = snapshot(obj);
  for (int f : {1, 21, 0, -3}) {
    const int changes = obj->unsaved_changes;
    EXPECT_EQ(tesselate_command(f), st_ok);
    EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "") << "f = " << f;
    EXPECT_EQ(obj->unsaved_changes, changes + 1);
  }
}

TEST_F(tesselate_test, single_faces_gain_the_grid_points) {
  const struct {
    int corners, f, new_vertices, new_polys;
  } cases[] = {{3, 2, 3, 4}, {3, 3, 7, 9}, {4, 2, 5, 4}, {3, 20, 228, 400}, {4, 20, 437, 400}};
  for (const auto& c : cases) {
    empty_object(obj);
    const int a = add(0, 0, 0), b = add(3, 0, 0), d = add(3, 0, 3);
    if (c.corners == 3)
      face({a, b, d});
    else
      face({a, b, d, add(0, 0, 3)});
    const int before = obj->vertices;
    tesselate_command(c.f);
    EXPECT_EQ(obj->vertices - before, c.new_vertices) << c.corners << " corners at f = " << c.f;
    EXPECT_EQ(count_polys_with(obj, c.corners), c.new_polys);
    EXPECT_EQ(obj->polys, c.new_polys);
  }
}

TEST_F(tesselate_test, small_triangles_keep_the_orientation_and_tile_the_face) {
  const int a = add(0, 0, 0), b = add(2, 0, 0), c = add(0, 2, 0);
  face({a, b, c});
  tesselate_command(2);
  for (const poly* p = obj->poly; p; p = p->next) {
    EXPECT_GT(p->normal.z, 0.99);  // the face's normal is +z
    EXPECT_TRUE(p->color == (rgb{10, 20, 30}));
  }
  expect_near(v(3)->position, {1, 0, 0});  // edge 0 midpoint, made first
}

TEST_F(tesselate_test, a_shared_edge_is_split_once) {
  build("two_triangles");
  tesselate_command(4);
  // 4 + 3 per outer edge (4 edges) + 3 on the shared edge + 3 inner per face.
  EXPECT_EQ(obj->vertices, 4 + 12 + 3 + 6);
  EXPECT_EQ(obj->triangles, 32);
  // Connected: every vertex is used.
  for (int i = 0; i < obj->vertices; ++i) EXPECT_NE(v(i)->references, nullptr) << "vertex " << i;
}

TEST_F(tesselate_test, a_closed_cube_stays_closed) {
  build("cube");
  tesselate_command(3);
  EXPECT_EQ(obj->vertices, 56);
  EXPECT_EQ(obj->quads, 54);
  EXPECT_EQ(obj->polys, 54);
  // Closed: every edge (unordered pair) belongs to exactly two quads.
  std::multiset<std::pair<int, int>> edges;
  for (const poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) {
      int s = vertex_slot(obj, p->vertices[i]), t = vertex_slot(obj, p->vertices[(i + 1) % p->n]);
      edges.insert({std::min(s, t), std::max(s, t)});
    }
  for (const auto& e : edges) EXPECT_EQ(edges.count(e), 2u);
  undo(obj);
  EXPECT_EQ(obj->vertices, 8);
  EXPECT_EQ(obj->quads, 6);
}

TEST_F(tesselate_test, a_non_manifold_edge_is_split_once_for_all_its_faces) {
  build("non_manifold_fan");
  tesselate_command(2);
  // 5 corners + 1 point on the shared edge + 2 on each of the 3 x 2 other edges.
  EXPECT_EQ(obj->vertices, 5 + 1 + 6);
  EXPECT_EQ(obj->triangles, 12);
  const size_t mark = reported().console.size();
  check_object();
  EXPECT_EQ(reported().console.substr(mark), "");
}

TEST_F(tesselate_test, with_require_allv_only_wholly_selected_faces_are_split) {
  build("two_triangles");
  select_vertex(v(0));
  select_vertex(v(1));
  select_vertex(v(2));
  for (int allv : {1, 0}) {
    core_settings.require_allv = static_cast<uint8_t>(allv);
    const mesh_snapshot before = snapshot(obj);
    tesselate_command(2);
    EXPECT_EQ(obj->triangles, allv ? 5 : 8) << "require_allv " << allv;
    undo(obj);
    EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
  }
}

TEST_F(tesselate_test, pentagons_and_lines_are_never_touched) {
  build("bent_pentagon");
  for (bool selected : {false, true}) {
    if (selected) select_all();
    const mesh_snapshot before = snapshot(obj);
    tesselate_command(3);
    EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
  }
}

TEST_F(tesselate_test, a_frequency_whose_points_cannot_fit_is_refused_before_any_change) {
  build("cube");
  const mesh_snapshot before = snapshot(obj);
  const int changes = obj->unsaved_changes;
  // f = 12: 6 faces x 121 inner points + 12 edges x 11 = 858 new vertices.
  EXPECT_EQ(tesselate_command(12), st_out_of_memory);
  EXPECT_NE(console().find("not enough memory for 858 more vertices!"), std::string::npos);
  EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
  EXPECT_EQ(obj->unsaved_changes, changes + 1);  // the empty step
  EXPECT_LE(obj->vertex_max, max_vertices());
  EXPECT_EQ(obj->undo_active, 1);  // refused before any question about the journal
  // f = 11 fits: 6 x 100 + 12 x 10 = 720 new, 728 in all (journalling off:
  // that is far beyond any journal).
  set_undo_active(obj, 0);
  EXPECT_EQ(tesselate_command(11), st_ok);
  EXPECT_EQ(obj->vertices, 728);
  EXPECT_LE(obj->vertex_max, max_vertices());
}

TEST_F(tesselate_test, the_journal_is_asked_for_the_exact_sizes) {
  // A cube at f = 2 records 18 vertices, 24 quads and 6 removals (1356
  // bytes): it fits the default ring, though counting every face's edge
  // points on its own (30 vertices) would not.
  core_settings.action_buf = 2000;
  obj = new_object(50);
  set_current_object(obj);
  build("cube");
  EXPECT_EQ(tesselate_command(2), st_ok);  // no overflow requester here: a refusal would change nothing
  EXPECT_EQ(obj->vertices, 26);
  EXPECT_EQ(obj->undo_active, 1);
  undo(obj);
  EXPECT_EQ(obj->vertices, 8);
}

}  // namespace
