// Poly and line building blocks: list links and counters, corner removal,
// copying with attributes, normals and edge order.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "model/model_fixture.h"

using polys_lines_test = model_fixture;

// triangles and quads count only 3- and 4-corner polys. The pentagon adds to polys alone. Removing
// everything brings all three counters back to 0.
TEST_F(polys_lines_test, CountersFollowCornerCounts) {
  add_vertices(5);
  struct {
    std::vector<int> slots;
    int polys, triangles, quads;
  } cases[] = {{{0, 1, 2}, 1, 1, 0}, {{0, 1, 2, 3}, 2, 1, 1}, {{0, 1, 2, 3, 4}, 3, 1, 1}};
  for (auto& c : cases) {
    add_poly_of(c.slots, 1);
    EXPECT_EQ(obj->polys, c.polys);
    EXPECT_EQ(obj->triangles, c.triangles);
    EXPECT_EQ(obj->quads, c.quads);
  }
  while (obj->poly) remove_poly(obj, obj->poly, 1);
  EXPECT_EQ(obj->polys + obj->triangles + obj->quads, 0);
}

// The newest element is at the list head. next leads to older elements, prev to newer ones, and
// the head has no prev.
TEST_F(polys_lines_test, ListsAreNewestFirstAndDoublyLinked) {
  add_vertices(4);
  poly* p1 = add_poly_of({0, 1, 2});
  poly* p2 = add_poly_of({1, 2, 3});
  poly* p3 = add_poly_of({0, 2, 3});
  EXPECT_EQ(obj->poly, p3);
  EXPECT_EQ(p3->next, p2);
  EXPECT_EQ(p2->prev, p3);
  EXPECT_EQ(p1->prev, p2);
  remove_poly(obj, p2, 1);
  EXPECT_EQ(p3->next, p1);
  EXPECT_EQ(p1->prev, p3);
  remove_poly(obj, p3, 1);
  EXPECT_EQ(obj->poly, p1);
  EXPECT_EQ(p1->prev, nullptr);
  line* l1 = add_line(obj, v(0), v(1), {}, 1);
  line* l2 = add_line(obj, v(1), v(2), {}, 1);
  EXPECT_EQ(obj->line, l2);
  EXPECT_EQ(l1->prev, l2);
  remove_line(obj, l2, 1);
  EXPECT_EQ(obj->line, l1);
  EXPECT_EQ(obj->lines, 1);
  // v(2) was used by p1, p2, p3 and l2. After removing those three, only p1's reference is left.
  ASSERT_NE(v(2)->references, nullptr);  // only p1 uses it now
  EXPECT_EQ(v(2)->references->target, p1);
  EXPECT_EQ(v(2)->references->next, nullptr);
}

// A missing corner or a missing object makes the add calls return null.
TEST_F(polys_lines_test, MissingPiecesAreRefused) {
  add_vertices(3);
  EXPECT_EQ(add_triangle(obj, v(0), nullptr, v(2), {}, 1), nullptr);
  EXPECT_EQ(add_triangle(nullptr, v(0), v(1), v(2), {}, 1), nullptr);
  EXPECT_EQ(add_line(obj, v(0), nullptr, {}, 1), nullptr);
  EXPECT_EQ(new_line(nullptr, v(0), {}), nullptr);
  poly* loose = new_poly(3, {});
  loose->vertices[0] = v(0);
  // link_poly does not link a poly with null corners and does not free it, so the caller still
  // owns it.
  link_poly(obj, loose, 1);  // corners 1 and 2 missing
  EXPECT_EQ(obj->polys, 0);
  EXPECT_EQ(obj->poly, nullptr);
  free_poly(loose);
}

TEST_F(polys_lines_test, RemovePolyVertexKeepsColourAndAttributesButNotFlags) {
  add_vertices(4);
  poly* quad = add_poly_of({0, 1, 2, 3}, 1, rgb{9, 8, 7});
  quad->attributes = new_poly_attributes("texture12345", "a_name_longer_than_13");
  quad->flags = pf_both_sides;
  quad->id = 5;
  // Index 4 is past the last corner of a quad, so nothing changes.
  remove_poly_vertex(quad, 4, 1);  // no such corner
  ASSERT_EQ(obj->poly, quad);
  // Removing corner 1 replaces the quad with a triangle of the remaining corners in their order
  // (0, 2, 3). Colour and attributes carry over, while flags and id are reset. The counters shift
  // from quads to triangles.
  remove_poly_vertex(quad, 1, 1);
  poly* tri = obj->poly;
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->n, 3);
  EXPECT_EQ(tri->vertices[0], v(0));
  EXPECT_EQ(tri->vertices[1], v(2));
  EXPECT_EQ(tri->vertices[2], v(3));
  EXPECT_EQ(tri->color, (rgb{9, 8, 7}));
  ASSERT_NE(tri->attributes, nullptr);
  // The attribute texts come back cut to 9 and 13 characters.
  EXPECT_STREQ(tri->attributes->text_ref, "texture12");
  EXPECT_STREQ(tri->attributes->name, "a_name_longer");
  EXPECT_EQ(tri->flags, 0);
  EXPECT_EQ(tri->id, 0);
  EXPECT_EQ(obj->polys, 1);
  EXPECT_EQ(obj->quads, 0);
  EXPECT_EQ(obj->triangles, 1);
  EXPECT_EQ(v(1)->references, nullptr);
  // A triangle cannot lose a corner, so it stays in place with 3 corners.
  remove_poly_vertex(tri, 0, 1);  // a triangle keeps its corners
  EXPECT_EQ(obj->poly, tri);
  EXPECT_EQ(tri->n, 3);
}

TEST_F(polys_lines_test, CopiesOwnTheirCornersAndTexts) {
  add_vertices(3);
  poly* p = add_poly_of({0, 1, 2});
  p->attributes = new_poly_attributes("wood", "lid");
  p->flags = pf_hidden;
  p->id = 7;
  // The copy keeps attributes, flags, id and corner pointers but is not linked. Its texts still
  // read correctly after the original is removed and freed.
  poly* c = copy_poly(p);
  remove_poly(obj, p, 1);
  EXPECT_STREQ(c->attributes->text_ref, "wood");
  EXPECT_STREQ(c->attributes->name, "lid");
  EXPECT_EQ(c->flags, pf_hidden);
  EXPECT_EQ(c->id, 7);
  EXPECT_EQ(c->vertices[2], v(2));
  EXPECT_EQ(c->next, nullptr);
  free_poly(c);
  line* l = add_line(obj, v(0), v(1), rgb{1, 1, 1}, 1);
  l->flags = lf_hidden;
  line* lc = copy_line(l);
  EXPECT_EQ(lc->a, v(0));
  EXPECT_EQ(lc->flags, lf_hidden);
  EXPECT_EQ(lc->prev, nullptr);
  free_line(lc);
}

// The corners (0,0,0), (2,0,0) and (0,2,0) have a cross product of (0,0,4), which normalises to
// (0,0,1). The centre is the corner average (2/3, 2/3, 0).
TEST_F(polys_lines_test, NormalAndCentre) {
  add_vertex(obj, vec3{0, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{2, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{0, 2, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{4, 0, 0}, nullptr, nullptr, 0, 1);
  poly* p = add_poly_of({0, 1, 2});
  EXPECT_EQ(p->normal, (vec3{0, 0, 1}));
  EXPECT_NEAR(p->center.x, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p->center.y, 2.0 / 3, 1e-12);
  // First three corners on one line, or coinciding: the normal stays zero.
  for (const auto& slots : std::vector<std::vector<int>>{{0, 1, 3, 2}, {1, 1, 1}}) {
    // Slots 0, 1, 3 put the first three corners on the x axis, and 1, 1, 1 makes them coincide. In
    // both cases the normal is left zero and the centre is still a number.
    poly* flat = add_poly_of(slots);
    EXPECT_EQ(flat->normal, (vec3{0, 0, 0}));
    EXPECT_FALSE(std::isnan(flat->center.x));
  }
}

// The normal is the cross product divided by its length. Multiplying by the
// reciprocal instead is off in the last bit for these triangles, (0,0,0),
// (1,0,0), (0,a,b), whose cross product is (0, -b, a).
TEST_F(polys_lines_test, NormalIsTheQuotientNotTheReciprocalProduct) {
  struct {
    double a, b;
    vec3 normal;
  } cases[] = {
      {4, 3, {0, -0.6, 0.8}},  // 3 times 1 / 5 is 0.6000000000000001
      {3, 4, {0, -0.8, 0.6}},
      {2, 5, {0, -0.9284766908852594, 0.3713906763541037}},
      {1, 7, {0, -0.9899494936611665, 0.1414213562373095}},
      {6, 3, {0, -0.4472135954999579, 0.8944271909999159}},
  };
  // Slots 0 and 1 are shared by all cases. Case i adds its third corner at slot 2 + i.
  add_vertex(obj, vec3{0, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{1, 0, 0}, nullptr, nullptr, 0, 1);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto& c = cases[i];
    add_vertex(obj, vec3{0, c.a, c.b}, nullptr, nullptr, 0, 1);
    poly* p = add_poly_of({0, 1, 2 + i});
    EXPECT_EQ(p->normal, c.normal) << c.a << " " << c.b;
    const double reciprocal = 1.0 / std::sqrt(c.a * c.a + c.b * c.b);
    // This guards the case itself: if the reciprocal product happened to match, the case would not
    // tell the two methods apart.
    EXPECT_FALSE(c.normal == (vec3{0, -c.b, c.a} * reciprocal)) << "not a case where the two differ";
  }
}

// The quad's edges are 0-1, 1-2, 2-3 and 3-0. reversed runs them the other way, giving -1.
// same_way has 2-3 in the same direction, giving 1. corner_only shares corners 0 and 2 but no
// edge, giving 0. A poly compared with itself gives 1.
TEST_F(polys_lines_test, EdgeOrder) {
  add_vertices(5);
  poly* quad = add_poly_of({0, 1, 2, 3});
  poly* reversed = add_poly_of({3, 2, 1, 0});
  poly* same_way = add_poly_of({4, 2, 3});  // shares edge 2-3 in quad's direction
  poly* corner_only = add_poly_of({0, 4, 2});
  EXPECT_EQ(edge_order(quad, reversed), -1);
  EXPECT_EQ(edge_order(quad, same_way), 1);
  EXPECT_EQ(edge_order(quad, corner_only), 0);
  EXPECT_EQ(edge_order(quad, quad), 1);
}

TEST_F(polys_lines_test, UnjournalledRemovalWithJournallingOffFreesAtOnce) {
  // With journalling off, a removal marked as journalled frees the element at once and the
  // counters drop to zero.
  set_undo_active(obj, 0);
  add_vertices(3);
  add_poly_of({0, 1, 2}, 0);
  add_line(obj, v(0), v(1), {}, 0);
  remove_poly(obj, obj->poly, 0);  // the journal cannot take them: freed
  remove_line(obj, obj->line, 0);
  EXPECT_EQ(obj->polys + obj->lines, 0);
}

// The add_current_ helpers add to the current object with the given flags. The colour comes out
// white here.
TEST_F(polys_lines_test, AddCurrentShapesUseCurrentColourAndFlags) {
  add_vertices(5);
  poly* t = add_current_triangle(v(0), v(1), v(2), pf_both_sides);
  poly* q = add_current_quad(v(0), v(1), v(2), v(3), 0);
  poly* p = add_current_pentagon(v(0), v(1), v(2), v(3), v(4), pf_hidden);
  EXPECT_EQ(t->flags, pf_both_sides);
  EXPECT_EQ(q->n, 4);
  EXPECT_EQ(p->flags, pf_hidden);
  EXPECT_EQ(t->color, (rgb{255, 255, 255}));
  EXPECT_EQ(obj->polys, 3);
}
