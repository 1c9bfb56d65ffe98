// Vertex building blocks: adding with flags, removal by moving the last
// vertex into the hole, reinsertion, moves and the reference lists.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/model_fixture.h"

using vertices_test = model_fixture;

// The flags argument is masked to has_normal and has_uv, and each of those is kept only when its
// pointer is given.
TEST_F(vertices_test, AddCopiesOnlyNormalAndUv) {
  vec3 normal{0, 0, 1};
  double uv[2] = {0.25, 0.5};
  uint16_t all = vf_has_normal | vf_has_uv | vf_selected | vf_hidden | vf_moved;
  vertex* a = add_vertex(obj, vec3{1, 2, 3}, &normal, uv, all, 1);
  EXPECT_EQ(a->flags, vf_has_normal | vf_has_uv);
  EXPECT_EQ(a->normal, normal);
  EXPECT_EQ(a->u, 0.25);
  EXPECT_EQ(a->v, 0.5);
  vertex* b = add_vertex(obj, vec3{}, nullptr, nullptr, all, 1);  // nothing to copy
  EXPECT_EQ(b->flags, 0);
  EXPECT_EQ(b->twin, nullptr);
  EXPECT_EQ(add_vertex(nullptr, vec3{}, nullptr, nullptr, 0, 1), nullptr);
}

// Removing slot 0 of three moves the last vertex, (2, 4, 6), into slot 0 and shortens the array.
TEST_F(vertices_test, RemovalFillsTheHoleWithTheLastVertex) {
  add_vertices(3);
  remove_vertex(obj, v(0), 1);
  EXPECT_EQ(obj->vertices, 2);
  EXPECT_EQ(v(0)->position, (vec3{2, 4, 6}));
  remove_vertex(obj, v(1), 1);  // the last one: nothing moves
  EXPECT_EQ(obj->vertices, 1);
  EXPECT_EQ(v(0)->position, (vec3{2, 4, 6}));
}

// Corners and line ends that pointed at slot 4 are redirected to slot 0 when that vertex moves
// into the hole.
TEST_F(vertices_test, MovedVertexTakesItsUsersAlong) {
  add_vertices(5);
  poly* p = add_poly_of({4, 1, 2}, 1);
  line* l = add_line(obj, v(3), v(4), {}, 1);
  remove_vertex(obj, v(0), 1);  // slot 4 moves to 0
  EXPECT_EQ(p->vertices[0], v(0));
  EXPECT_EQ(l->b, v(0));
  EXPECT_EQ(v(0)->position, (vec3{4, 8, 12}));
  EXPECT_EQ(v(4)->references, nullptr);  // the vacated slot keeps no list
}

// With force set, a vertex that is still referenced is refused with a message carrying its
// address. The count stays at three either way.
TEST_F(vertices_test, ReferencedVertexIsNotRemoved) {
  add_vertices(3);
  add_poly_of({0, 1, 2}, 1);
  console();
  remove_vertex(obj, v(1), 1);
  char expected[100];
  std::snprintf(expected, sizeof expected, "Can't remove vertex %p, it is still referenced\n",
                static_cast<void*>(v(1)));
  EXPECT_EQ(console(), expected);
  EXPECT_EQ(obj->vertices, 3);
  erase_vertex(v(1), 0, 1);  // without force: silent
  EXPECT_EQ(console(), "");
  EXPECT_EQ(obj->vertices, 3);
}

// Removing slot 1 of four moves slot 3 there, so the line's end a becomes v(1). reinsert_vertex
// puts the removed position back at slot 1 and returns the displaced vertex, with its references,
// to slot 3.
TEST_F(vertices_test, ReinsertUndoesARemoval) {
  add_vertices(4);
  line* l = add_line(obj, v(3), v(2), {}, 1);
  vec3 removed = v(1)->position;
  remove_vertex(obj, v(1), 1);
  EXPECT_EQ(l->a, v(1));
  reinsert_vertex(v(1), removed);
  EXPECT_EQ(obj->vertices, 4);
  EXPECT_EQ(v(1)->position, removed);
  EXPECT_EQ(v(1)->references, nullptr);
  EXPECT_EQ(v(3)->position, (vec3{3, 6, 9}));
  EXPECT_EQ(l->a, v(3));
  ASSERT_NE(v(3)->references, nullptr);
  EXPECT_EQ(v(3)->references->target, l);
}

// move_vertex adds an offset, (1, 2, 3) + (1, 1, 1) = (2, 3, 4), while place_vertex sets the
// position outright; both set vf_moved.
TEST_F(vertices_test, MoveAndPlaceMarkTheVertex) {
  add_vertices(2);
  move_vertex(v(1), vec3{1, 1, 1});
  EXPECT_EQ(v(1)->position, (vec3{2, 3, 4}));
  EXPECT_TRUE(v(1)->flags & vf_moved);
  place_vertex(v(0), vec3{7, 8, 9});
  EXPECT_EQ(v(0)->position, (vec3{7, 8, 9}));
  EXPECT_TRUE(v(0)->flags & vf_moved);
}

// An unknown kind (3), a null target or a null vertex is rejected with nullptr. The same target
// may be listed twice, and each remove call takes out one matching entry of the given kind.
TEST_F(vertices_test, ReferenceLists) {
  add_vertices(1);
  int a = 0, b = 0;
  EXPECT_EQ(add_vertex_ref(v(0), &a, 3), nullptr);
  EXPECT_EQ(add_vertex_ref(v(0), nullptr, ref_poly), nullptr);
  EXPECT_EQ(add_vertex_ref(nullptr, &a, ref_poly), nullptr);
  add_vertex_ref(v(0), &a, ref_poly);
  add_vertex_ref(v(0), &b, ref_line);
  add_vertex_ref(v(0), &a, ref_poly);
  EXPECT_EQ(v(0)->references->target, &a);  // newest first
  remove_vertex_ref(v(0), &a, ref_line);    // wrong kind: nothing
  remove_vertex_ref(v(0), &a, ref_poly);
  remove_vertex_ref(v(0), &a, ref_poly);
  ASSERT_NE(v(0)->references, nullptr);
  EXPECT_EQ(v(0)->references->target, &b);
  EXPECT_EQ(v(0)->references->next, nullptr);
  remove_vertex_ref(v(0), &b, ref_line);
  EXPECT_EQ(v(0)->references, nullptr);
}
