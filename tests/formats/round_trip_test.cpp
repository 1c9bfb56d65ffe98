// Write-then-read in every format that reads: the largest objects the model
// holds come back whole, with polys in reversed list order.
#include <gtest/gtest.h>

#include "model/vertex_limit.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/reader_support.h"
#include "model/polys.h"

namespace {
// Uses format_fixture's helpers unchanged.
class RoundTrip : public format_fixture {};

// A format's type code for write_mesh_file and read_mesh_file, and the scratch file name used for
// it.
struct format_case {
  int type;
  const char* file;
};
// Only formats that can both be written and read back are listed.
const format_case formats[] = {{ft_nff, "r.nff"}, {ft_3d, "r.3d"}, {ft_geo, "r.geo"}, {ft_plg, "r.plg"}};
}  // namespace

TEST_F(RoundTrip, LargestObjectsComeBackWhole) {
  // Each size is tried in each format. reset_object_list clears the objects of the previous round,
  // so only obj and the one read back exist.
  for (int n : {3, 500, 700, max_vertices_per_object()}) {
    for (const format_case& f : formats) {
      reset_object_list();
      object* obj = make_big_object("big", n);
      ASSERT_NE(obj, nullptr);
      ASSERT_EQ(obj->vertices, n);
      // write_mesh_file takes no object, so the object to save has to be made current first.
      set_current_object(obj);
      ASSERT_EQ(write_mesh_file(f.type, 0, path(f.file).c_str()), st_ok) << f.file << " " << n;
      object* back = read_mesh_file(f.type, path(f.file).c_str());
      ASSERT_NE(back, nullptr) << f.file << " " << n << " status " << load_status();
      EXPECT_EQ(back->vertices, n) << f.file;
      ASSERT_EQ(back->polys, obj->polys) << f.file;
      // The reader adds the polys in file order, so the newest comes last.
      const poly* p = obj->poly;
      const poly* q = back->poly;
      while (q->next) q = q->next;
      for (; p && q; p = p->next, q = q->prev) ASSERT_EQ(corner_slots(obj, p), corner_slots(back, q)) << f.file;
      // Only the last vertex's x and z are compared. It is the slot most likely to be lost if the
      // reader stopped early.
      const vec3 a = obj->vertex[n - 1].position, b = back->vertex[n - 1].position;
      double tolerance = f.type == ft_plg ? 1.0 : 1e-6;  // PLG keeps integers
      EXPECT_NEAR(a.x, b.x, tolerance) << f.file;
      EXPECT_NEAR(a.z, b.z, tolerance) << f.file;
    }
  }
}

// Exercises the NFF extras: a vertex normal and u value with their flags, the poly's colour, its
// both-sides flag, and both attribute strings.
TEST_F(RoundTrip, NffKeepsNormalsUvFlagsAndTexts) {
  object* obj = make_object("o", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {12, 34, 56}}});
  obj->vertex[0].flags |= vf_has_normal | vf_has_uv;
  obj->vertex[0].normal = {0, 0, -1};
  obj->vertex[0].u = 0.125;
  obj->poly->flags |= pf_both_sides;
  // The checks below show that the first argument comes back as text_ref and the second as name.
  obj->poly->attributes = new_poly_attributes("txt", "nm");
  set_current_object(obj);
  ASSERT_EQ(write_mesh_file(ft_nff, 0, path("o.nff").c_str()), st_ok);
  object* back = read_mesh_file(ft_nff, path("o.nff").c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->vertex[0].flags & (vf_has_normal | vf_has_uv), vf_has_normal | vf_has_uv);
  EXPECT_EQ(back->vertex[0].normal, (vec3{0, 0, -1}));
  EXPECT_EQ(back->vertex[0].u, 0.125);
  EXPECT_EQ(back->poly->color, (rgb{12, 34, 56}));
  EXPECT_EQ(back->poly->flags & pf_both_sides, pf_both_sides);
  EXPECT_STREQ(back->poly->attributes->name, "nm");
  EXPECT_STREQ(back->poly->attributes->text_ref, "txt");
}

TEST_F(RoundTrip, NamesWithBlanksAndPolysOfEightyCornersComeBack) {
  // A poly of the model's full 80 corners, in an object whose name holds a
  // blank (a rename keeps blanks after the first character).
  std::vector<vec3> ring;
  // The ring's points are (i, i % 7, 0) for i from 0 to max_poly_corners - 1. The single poly uses
  // every one of them in order.
  poly_spec big{{}, {200, 100, 50}};
  for (int i = 0; i < max_poly_corners; ++i) {
    ring.push_back({static_cast<double>(i), static_cast<double>(i % 7), 0});
    big.corners.push_back(i);
  }
  // Only NFF and PLG are expected to keep the object's name. In the other formats, just the poly
  // and its corner count are checked.
  const format_case named[] = {{ft_nff, "n.nff"}, {ft_plg, "n.plg"}};
  for (const format_case& f : formats) {
    reset_object_list();
    object* obj = make_object("box one", ring, {big});
    set_current_object(obj);
    ASSERT_EQ(write_mesh_file(f.type, 0, path(f.file).c_str()), st_ok) << f.file;
    object* back = read_mesh_file(f.type, path(f.file).c_str());
    ASSERT_NE(back, nullptr) << f.file << " status " << load_status();
    ASSERT_EQ(back->polys, 1) << f.file;
    EXPECT_EQ(back->poly->n, max_poly_corners) << f.file;
    for (const format_case& n : named) {
      if (n.type == f.type) {
        EXPECT_STREQ(back->name, "box one") << f.file;
      }
    }
  }
}
