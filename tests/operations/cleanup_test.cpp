// Merging close vertices (grid and pairwise), removing redundant polys and
// orienting polys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/check.h"
#include "model/core_settings.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "model/journal.h"
#include "model/selection.h"
#include "operations/cleanup.h"
#include "operations/mesh_corpus.h"
#include "operations/operations_fixture.h"

namespace {

// Tests run on the fixture's current object, and make builds a test poly from vertex pointers.
class cleanup_test : public current_object_fixture {
 protected:
  poly* make(std::initializer_list<vertex*> vs) { return add_test_poly(obj(), vs); }
  // check_object prints nothing for a sound object.
  void expect_sound() {
    // Clears earlier output so only check_object's own report is compared.
    console();
    check_object();
    EXPECT_EQ(console(), "");
    EXPECT_TRUE(free_of_nan(obj()));
  }
};

// With one of two coincident vertices selected, only that one is considered, so neither search
// merges and nothing is printed.
TEST_F(cleanup_test, merge_needs_two_considered_vertices) {
  add(0, 0, 0);
  add(0, 0, 0);
  select_vertex(&obj()->vertex[0]);
  for (int grid : {0, 1}) EXPECT_EQ(merge_vertices(grid), 0);
  EXPECT_EQ(obj()->vertices, 2);
  EXPECT_EQ(console(), "");

  // Next case: a fresh object holding a single vertex with no selection, which also gives nothing
  // to merge.
  deselect_all();
  reset_object_list();
  set_current_object(new_object(20));
  add(1, 2, 3);
  console();
  EXPECT_EQ(merge_vertices(0), 0);
  EXPECT_EQ(console(), "");
}

// Two coincident corners of one triangle are always found. They merge only when merge_connected is
// set, and then the triangle collapses to a line between the two remaining vertices.
TEST_F(cleanup_test, coincident_triangle_corners_merge_only_when_connected) {
  struct row {
    int connected, grid;
    const char* report;
    int vertices, triangles, lines;
  };
  const row rows[] = {
      {0, 0, " found 1, removed 0 of them.\n", 3, 1, 0},
      {0, 1, " found 1, removed 0 of them.\n", 3, 1, 0},
      {1, 0, " found 1, removed 1 of them.\n", 2, 0, 1},
      {1, 1, " found 1, removed 1 of them.\n", 2, 0, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "connected " << r.connected << " grid " << r.grid);
    reset_object_list();
    set_current_object(new_object(20));
    make({add(0, 0, 0), add(0, 0, 0), add(10, 0, 5)});
    core_settings.merge_connected = static_cast<uint8_t>(r.connected);
    console();
    // merge_vertices returns 1 only in the rows where a vertex was removed.
    EXPECT_EQ(merge_vertices(r.grid), r.vertices < 3 ? 1 : 0);
    EXPECT_EQ(console(), std::string("Looking for redundant vertices:\n") + r.report);
    EXPECT_EQ(obj()->vertices, r.vertices);
    EXPECT_EQ(obj()->triangles, r.triangles);
    EXPECT_EQ(obj()->lines, r.lines);
    expect_sound();
  }
}

// The chain merges into one vertex at the running midpoint: 0 and 0.6e-6 give 0.3e-6, which with
// 1.2e-6 gives 0.75e-6. Undo restores each original position exactly.
TEST_F(cleanup_test, pairwise_chain_keeps_the_earlier_vertex) {
  add(0, 0, 0);
  add(0.6e-6, 0, 0);
  add(1.2e-6, 0, 0);
  EXPECT_EQ(merge_vertices(0), 1);
  EXPECT_EQ(console(), "Looking for redundant vertices:\n found 2, removed 2 of them.\n");
  ASSERT_EQ(obj()->vertices, 1);
  EXPECT_DOUBLE_EQ(obj()->vertex[0].position.x, 0.75e-6);
  undo(obj());
  EXPECT_EQ(obj()->vertices, 3);
  EXPECT_EQ(obj()->vertex[2].position.x, 1.2e-6);
}

// The two points lie 1e-7 apart on either side of a cell border: the grid search keeps them apart,
// while the pairwise search merges them.
TEST_F(cleanup_test, grid_does_not_merge_across_a_cell_border) {
  // Extents 0..10 along x: cells split where x * 0.999 reaches a whole number.
  const double border = 5.0 / 0.999;
  add(0, 0, 0);
  add(10, 0, 0);
  add(border - 0.5e-7, 0, 0);
  add(border + 0.5e-7, 0, 0);
  EXPECT_EQ(merge_vertices(1), 0);
  EXPECT_EQ(obj()->vertices, 4);
  EXPECT_EQ(console(), "Looking for redundant vertices:\n nope, didn't find any sufficiently close.\n");
  EXPECT_EQ(merge_vertices(0), 1);
  EXPECT_EQ(obj()->vertices, 3);
}

// The NaN vertex stays, while the two vertices at the origin merge, leaving two of three.
TEST_F(cleanup_test, a_vertex_without_a_position_is_never_merged) {
  add(0, 0, 0);
  add(std::nan(""), 5, 5);
  add(0, 0, 0);
  for (int grid : {1, 0}) merge_vertices(grid);
  EXPECT_EQ(obj()->vertices, 2);
}

// Only the eight selected corners are considered: two coincident pairs merge, so 24 becomes 22 and
// one undo restores the snapshot.
TEST_F(cleanup_test, merge_considers_only_the_selection_and_one_undo_restores) {
  for (int grid : {0, 1}) {
    SCOPED_TRACE(grid);
    reset_object_list();
    set_current_object(new_object(40));
    build_mesh(obj(), corpus("soup"));
    for (int i : {0, 1, 2, 3, 8, 9, 10, 11}) select_vertex(&obj()->vertex[i]);  // two faces sharing an edge
    const mesh_snapshot before = snapshot(obj());
    merge_vertices(grid);
    EXPECT_EQ(obj()->vertices, 24 - 2);  // the two faces share one edge
    expect_sound();
    undo(obj());
    EXPECT_EQ(snapshot(obj()).rows, before.rows);
  }
}

// Random clusters of nearly coincident vertices, kept well away from the grid
// cell borders, joined by polys and lines across clusters: both searches must
// find the same pairs and leave the same vertices behind.
TEST_F(cleanup_test, grid_and_pairwise_agree_on_random_clusters) {
  // A fixed seed makes every round reproducible.
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> coord(0.5, 99.5), jitter(-0.25e-6, 0.25e-6);
  // Cells are about 10.01 wide. A centre is kept only if its fraction within a cell is between
  // 0.01 and 0.99, so a jitter of 2.5e-7 cannot cross a border. For example, 50 * 0.0999 = 4.995
  // is rejected.
  auto away_from_borders = [](double c) {
    const double cell = c * 0.0999;  // extents 0..100 on every axis
    return cell - std::floor(cell) > 0.01 && cell - std::floor(cell) < 0.99;
  };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // The two corner points fix the extents at 0..100. Their distinct negative ids never match a
    // cluster or each other.
    std::vector<vec3> points = {{0, 0, 0}, {100, 100, 100}};
    std::vector<int> cluster_of = {-1, -2};
    // Five to 64 clusters, each with one to four jittered copies.
    const int clusters = 5 + static_cast<int>(rng() % 60);
    for (int c = 0; c < clusters; ++c) {
      vec3 centre;
      do centre = {coord(rng), coord(rng), coord(rng)};
      while (!away_from_borders(centre.x) || !away_from_borders(centre.y) || !away_from_borders(centre.z));
      const int copies = 1 + static_cast<int>(rng() % 4);
      for (int k = 0; k < copies; ++k) {
        points.push_back({centre.x + jitter(rng), centre.y + jitter(rng), centre.z + jitter(rng)});
        cluster_of.push_back(c);
      }
    }
    // The shuffle spreads cluster members across the array; slot i holds points[order[i]], which
    // is why clusters are looked up through order.
    std::vector<int> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    // Every third round merges only the selection.
    const bool selection = round % 3 == 0;
    int results[2][3];
    std::string last_report;
    std::vector<vec3> survivors[2];
    core_settings.action_buf = 30000;  // every merge of the round stays undoable
    for (int grid : {0, 1}) {
      reset_object_list();
      set_current_object(new_object(500));
      for (int i : order) add(points[i].x, points[i].y, points[i].z);
      std::mt19937 same(round);  // the same polys, lines and selection for both searches
      for (int t = 0; t < 30; ++t) {
        int a = static_cast<int>(same() % order.size()), b = static_cast<int>(same() % order.size()),
            c = static_cast<int>(same() % order.size());
        const int ca = cluster_of[order[a]], cb = cluster_of[order[b]], cc = cluster_of[order[c]];
        // Skipping draws with two corners in one cluster means no poly or line can collapse when
        // its corners merge.
        if (ca == cb || cb == cc || ca == cc) continue;
        // Every fourth draw makes a line instead of a triangle.
        if (t % 4 == 0) add_line(obj(), &obj()->vertex[a], &obj()->vertex[b], rgb{}, 1);
        else make({&obj()->vertex[a], &obj()->vertex[b], &obj()->vertex[c]});
      }
      if (selection)
        for (int i = 0; i < obj()->vertices; ++i)
          if (same() % 3) select_vertex(&obj()->vertex[i]);
      const mesh_snapshot before = snapshot(obj());
      console();
      merge_vertices(grid);
      const std::string report = console();
      results[grid][0] = obj()->vertices;
      results[grid][1] = obj()->polys;
      results[grid][2] = obj()->lines;
      for (int i = 0; i < obj()->vertices; ++i) survivors[grid].push_back(obj()->vertex[i].position);
      expect_sound();
      undo(obj());
      EXPECT_EQ(snapshot(obj()).rows, before.rows);
      // Both searches must also print the same report.
      if (grid) {
        EXPECT_EQ(report, last_report);
      }
      last_report = report;
    }
    EXPECT_EQ(results[0][0], results[1][0]);
    EXPECT_EQ(results[0][1], results[1][1]);
    EXPECT_EQ(results[0][2], results[1][2]);
    // The two searches may leave survivors in different slots, so they are sorted by x before
    // being compared within 1e-6.
    auto by_x = [](const vec3& a, const vec3& b) { return a.x < b.x; };
    for (auto& s : survivors) std::sort(s.begin(), s.end(), by_x);
    ASSERT_EQ(survivors[0].size(), survivors[1].size());
    for (size_t i = 0; i < survivors[0].size(); ++i) {
      EXPECT_NEAR(survivors[0][i].x, survivors[1][i].x, 1e-6);
      EXPECT_NEAR(survivors[0][i].y, survivors[1][i].y, 1e-6);
      EXPECT_NEAR(survivors[0][i].z, survivors[1][i].z, 1e-6);
    }
  }
}

// Polys with the same cycle of corners, in either direction or from any start, are redundant. A
// different cycle over the same corners is kept. Two of the five go, leaving three.
TEST_F(cleanup_test, redundant_polys_keep_the_last_of_each_group) {
  vertex* a = add(0, 0, 0);
  vertex* b = add(10, 0, 0);
  vertex* c = add(10, 0, 10);
  vertex* d = add(0, 0, 10);
  make({a, b, c, d});
  make({a, b, c});
  make({b, c, a});     // same cycle, started elsewhere
  make({d, c, b, a});  // opposite order
  make({a, c, b, d});  // same corners, another cycle: not redundant
  console();
  remove_redundant_polys();
  EXPECT_EQ(console(), "Looking for redundant polys:  found 2 of them varmints!\n  Removing... done.  Good riddance!\n");
  EXPECT_EQ(obj()->polys, 3);
  // Polys are listed newest first: the last in list order are the oldest,
  // so the triangle from a and the quad a b c d stay.
  for (poly* p = obj()->poly; p; p = p->next) EXPECT_EQ(p->vertices[0], a);
  expect_sound();
  remove_redundant_polys();
  EXPECT_EQ(console(), "Looking for redundant polys:\nRelax. You're in luck. There are no redundant polys.\n");
  undo(obj());
  undo(obj());
  EXPECT_EQ(obj()->polys, 5);
}

// The pair through the unselected d is redundant too but is skipped, so only one a b c copy goes:
// 4 becomes 3.
TEST_F(cleanup_test, redundant_polys_within_the_selection_only) {
  vertex* a = add(0, 0, 0);
  vertex* b = add(10, 0, 0);
  vertex* c = add(10, 0, 10);
  vertex* d = add(-10, 0, 0);
  make({a, b, c});
  make({a, b, c});
  make({a, d, c});
  make({c, d, a});
  select_vertex(a);
  select_vertex(b);
  select_vertex(c);
  remove_redundant_polys();
  EXPECT_EQ(obj()->polys, 3);  // only the selected pair is looked at
}

// The ring holds one poly removal, but two are needed. The refusal leaves every poly in place,
// while the two marks set during the search stay.
TEST_F(cleanup_test, refusing_the_journal_overflow_removes_nothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  set_undo_active(obj(), 0);
  obj()->action_bufsize = 2 * act_size_vertex_add + 6;  // room for one poly removal
  set_undo_active(obj(), 1);
  vertex* a = add(0, 0, 0);
  vertex* b = add(10, 0, 0);
  vertex* c = add(10, 0, 10);
  for (int i = 0; i < 3; ++i) make({a, b, c});
  console();
  remove_redundant_polys();  // no overflow requester in this fixture: refused
  EXPECT_EQ(console(), "Looking for redundant polys:  found 2 of them varmints!\n");
  EXPECT_EQ(obj()->polys, 3);
  int marked = 0;
  for (poly* p = obj()->poly; p; p = p->next) marked += (p->flags & pf_redundant_mark) ? 1 : 0;
  EXPECT_EQ(marked, 2);
}

// Reversing each face makes all four wind clockwise. Orienting flips them without counting as an
// unsaved change, and a second run finds all four counter-clockwise.
TEST_F(cleanup_test, orient_turns_an_inward_tetrahedron_outward) {
  const corpus_mesh& t = corpus("tetrahedron");
  corpus_mesh inward = t;
  for (auto& face : inward.polys) std::reverse(face.begin(), face.end());
  build_mesh(obj(), inward);
  const int unsaved = obj()->unsaved_changes;
  orient_polys();
  EXPECT_EQ(console(), "Found 4 clockwise and 0 counter-clockwise.\n");
  EXPECT_EQ(obj()->unsaved_changes, unsaved);
  for (poly* p = obj()->poly; p; p = p->next) EXPECT_GT(dot(p->normal, p->center), 0.0);
  orient_polys();
  EXPECT_EQ(console(), "Found 0 clockwise and 4 counter-clockwise.\n");
  expect_sound();
}

// The clockwise square a b c d is reversed from its first corner, giving a d c b.
TEST_F(cleanup_test, orient_keeps_the_first_corner) {
  vertex* a = add(0, 0, 10);
  vertex* b = add(0, 10, 10);
  vertex* c = add(10, 10, 10);
  vertex* d = add(10, 0, 10);
  poly* p = make({a, b, c, d});
  orient_polys();
  ASSERT_EQ(console(), "Found 1 clockwise and 0 counter-clockwise.\n");
  EXPECT_EQ(p->vertices[0], a);
  EXPECT_EQ(p->vertices[1], d);
  EXPECT_EQ(p->vertices[2], c);
  EXPECT_EQ(p->vertices[3], b);
}

// Each mesh, merged both ways with connected merging at distance 0.01 or cleared of redundant
// polys, must stay sound, and one undo must bring back its exact snapshot.
TEST_F(cleanup_test, every_corpus_mesh_stays_sound_and_undoes_exactly) {
  for (const corpus_mesh& m : mesh_corpus()) {
    SCOPED_TRACE(m.name);
    for (int op = 0; op < 3; ++op) {
      reset_object_list();
      set_current_object(new_object(100));
      build_mesh(obj(), m);
      core_settings.merge_connected = 1;
      core_settings.merge_distance = 0.01;
      const mesh_snapshot before = snapshot(obj());
      if (op == 0) merge_vertices(0);
      else if (op == 1) merge_vertices(1);
      else remove_redundant_polys();
      expect_sound();
      undo(obj());
      EXPECT_EQ(snapshot(obj()).rows, before.rows);
    }
  }
}

}  // namespace

namespace {

// A strip of separate triangles whose neighbouring corners coincide: far more
// welds than the default undo ring holds in one operation.
TEST_F(cleanup_test, a_merge_larger_than_the_undo_ring_switches_undo_off_instead_of_quitting) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  for (int grid : {0, 1}) {
    SCOPED_TRACE(grid);
    reset_object_list();
    set_current_object(new_object(400));
    // 60 triangles give 180 vertices, and the second corner of each triangle coincides with the
    // first corner of the next, giving 59 welds.
    for (int i = 0; i < 60; ++i) make({add(i, 0, 0), add(i + 1, 0, 0), add(i, 1, 0)});
    ASSERT_TRUE(obj()->undo_active);
    console();
    EXPECT_EQ(merge_vertices(grid), 1);
    EXPECT_EQ(reported().running, 1);
    // The merge still completes but switches undo off for the object instead of stopping.
    EXPECT_FALSE(obj()->undo_active);
    EXPECT_NE(console().find(" too many merges for the undo buffer: undo is off for this object.\n"),
              std::string::npos);
    EXPECT_LT(obj()->vertices, 180);
    expect_sound();
  }
}

// A merge that fits keeps undo on and is undone in one step.
TEST_F(cleanup_test, a_merge_that_fits_the_undo_ring_stays_undoable) {
  // The corners at (1, 0, 0) and (2, 0, 0) are each shared by two triangles, so two welds turn 9
  // vertices into 7.
  for (int i = 0; i < 3; ++i) make({add(i, 0, 0), add(i + 1, 0, 0), add(i, 1, 0)});
  EXPECT_EQ(merge_vertices(1), 1);
  EXPECT_TRUE(obj()->undo_active);
  EXPECT_EQ(obj()->vertices, 7);
  undo(obj());
  EXPECT_EQ(obj()->vertices, 9);
  expect_sound();
}

}  // namespace
