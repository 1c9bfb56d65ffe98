// The grid searches against a plain pass over every vertex: picking on
// screen (ties, hidden, skipped and off-view vertices), the vertices in a
// screen rectangle, and the nearest vertex in space (ties, the distance
// limit); and the cache noticing moved, added and removed vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/object.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"
#include "views/vertex_search.h"
#include "views/view_fixture.h"

namespace {

// Raises the vertex limit to its maximum and makes an empty current object of 4000 slots, room for
// the 3000 vertices that fill adds, so slot i holds the i-th vertex added.
class vertex_search_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    set_max_vertices(max_max_vertices);
    ASSERT_NO_FATAL_FAILURE(make_current_object(4000));
  }
  // Points on a coarse lattice, so many share a screen pixel or a distance;
  // some far off the view.
  void fill(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coarse(-40, 40);
    for (int i = 0; i < n; ++i) {
      // Every 17th vertex, starting with vertex 0, is spread 100 times wider, up to 16000 units
      // out and far off the view. The rest lie on a 4-unit lattice within 160, with z on a 2-unit
      // lattice within 80.
      const double scale = i % 17 == 0 ? 400.0 : 4.0;
      add_vertex(obj, vec3{coarse(rng) * scale, coarse(rng) * scale, coarse(rng) * 2.0}, nullptr, nullptr, 0, 1);
      // Every 13th vertex is hidden; indexing obj->vertex by i works only because the object
      // starts empty.
      if (i % 13 == 0) obj->vertex[i].flags |= vf_hidden;
    }
    project_object(obj);
  }
};

// Reference for nearest_on_screen: the visible, non-skipped vertex with the least squared screen
// distance, off-view ones included. The strict less-than keeps the lowest slot on a tie, so the
// grid search must break ties the same way.
vertex* brute_on_screen(object* obj, int x, int y, const vertex* skip) {
  vertex* best = nullptr;
  int64_t best_d = 0;
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (v == skip || (v->flags & vf_hidden)) continue;
    // Saturated screen coordinates can be tens of thousands of pixels apart, so the squares are
    // taken in 64 bits.
    const int64_t dx = v->screen_position.x - x, dy = v->screen_position.y - y;
    if (!best || dx * dx + dy * dy < best_d) {
      best = v;
      best_d = dx * dx + dy * dy;
    }
  }
  return best;
}

// Reference for nearest_in_space_to: only vertices strictly closer than limit count, hidden ones
// included and the vertex itself excluded; ties keep the lowest slot.
vertex* brute_in_space(object* obj, const vertex* v, double limit) {
  vertex* best = nullptr;
  double best_d = limit;
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* w = &obj->vertex[i];
    if (w == v) continue;
    const vec3 d = w->position - v->position;
    const double dist = std::sqrt(dot(d, d));
    if (dist < best_d) {
      best = w;
      best_d = dist;
    }
  }
  return best;
}

}  // namespace

TEST_F(vertex_search_test, PickingMatchesAPassOverEveryVertex) {
  fill(3000, 1);
  // Query points every 23 by 19 pixels, from 50 outside the view to 50 beyond it, each also tried
  // with one vertex skipped.
  for (int x = view_state.left - 50; x <= view_state.right + 50; x += 23)
    for (int y = view_state.top - 50; y <= view_state.bottom + 50; y += 19) {
      ASSERT_EQ(nearest_on_screen(obj, x, y, nullptr), brute_on_screen(obj, x, y, nullptr)) << x << "," << y;
      const vertex* skip = &obj->vertex[(x * 7 + y) % obj->vertices];
      ASSERT_EQ(nearest_on_screen(obj, x, y, skip), brute_on_screen(obj, x, y, skip)) << x << "," << y;
    }
}

TEST_F(vertex_search_test, RectangleHoldsExactlyTheVerticesInsideInSlotOrder) {
  fill(3000, 2);
  const int x0 = view_state.left + 100, y0 = view_state.top + 50, x1 = view_state.right - 120, y1 = view_state.bottom - 90;
  std::vector<int> expected, got;
  for (int i = 0; i < obj->vertices; ++i) {
    const screen_point& p = obj->vertex[i].screen_position;
    // Bounds are inclusive, hidden vertices are not filtered, and the loop runs in slot order,
    // which the callback order must match.
    if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) expected.push_back(i);
  }
  for_vertices_on_screen_in(obj, x0, y0, x1, y1, [&](vertex* v) { got.push_back(vertex_slot(obj, v)); });
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(got, expected);
}

TEST_F(vertex_search_test, NearestInSpaceMatchesAPassOverEveryVertex) {
  fill(3000, 3);
  for (int i = 0; i < obj->vertices; i += 7) {
    // Distinct lattice points are at least 2 apart, so 0.5 finds only vertices at the same spot,
    // 3.0 also admits neighbours one z step away, and 100000 admits everything.
    for (double limit : {100000.0, 3.0, 0.5}) {
      ASSERT_EQ(nearest_in_space_to(obj, &obj->vertex[i], limit), brute_in_space(obj, &obj->vertex[i], limit))
          << i << " limit " << limit;
    }
  }
}

TEST_F(vertex_search_test, CachesFollowMovedAddedAndRemovedVertices) {
  fill(500, 4);
  const int x = view_state.center_x + 7, y = view_state.center_y + 3;
  ASSERT_EQ(nearest_on_screen(obj, x, y, nullptr), brute_on_screen(obj, x, y, nullptr));
  // Moved onto the query point: it must win at once.
  vertex* moved = &obj->vertex[250];
  // A third argument of false turns snapping off, so once projected the vertex sits exactly on the
  // query pixel; no explicit cache rebuild comes before the searches.
  moved->position = screen_to_world(x, y, false);
  project_vertex(moved);
  EXPECT_EQ(nearest_on_screen(obj, x, y, nullptr), brute_on_screen(obj, x, y, nullptr));
  EXPECT_EQ(nearest_in_space_to(obj, &obj->vertex[3], 1e9), brute_in_space(obj, &obj->vertex[3], 1e9));
  // Added and removed vertices.
  vertex* added = add_vertex(obj, screen_to_world(x + 1, y, false), nullptr, nullptr, 0, 1);
  ASSERT_NE(added, nullptr);
  project_vertex(added);
  EXPECT_EQ(nearest_on_screen(obj, x + 1, y, nullptr), brute_on_screen(obj, x + 1, y, nullptr));
  erase_vertex(moved, 1, 1);
  EXPECT_EQ(nearest_on_screen(obj, x, y, nullptr), brute_on_screen(obj, x, y, nullptr));
  // Hiding needs no rebuild: flags are read at the search.
  vertex* best = nearest_on_screen(obj, x, y, nullptr);
  best->flags |= vf_hidden;
  EXPECT_EQ(nearest_on_screen(obj, x, y, nullptr), brute_on_screen(obj, x, y, nullptr));
}

TEST_F(vertex_search_test, EmptyObjectsFindNothing) {
  EXPECT_EQ(nearest_on_screen(obj, 10, 10, nullptr), nullptr);
  add_vertex(obj, vec3{}, nullptr, nullptr, 0, 1);
  project_object(obj);
  EXPECT_EQ(nearest_in_space_to(obj, &obj->vertex[0], 100000.0), nullptr);  // only itself
  EXPECT_EQ(nearest_on_screen(obj, 10, 10, &obj->vertex[0]), nullptr);
}
