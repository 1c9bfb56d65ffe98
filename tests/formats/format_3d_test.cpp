// The .3d reader and writer: exact text, reading rules, refused files and
// the poly lines that must never build a poly on a missing vertex.
#include <gtest/gtest.h>

#include "model/vertex_limit.h"
#include "formats/format_3d.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"

namespace {
class Format3d : public format_fixture {};

// The unit square at z = 0, counter-clockwise; WritesExactText builds two triangles on it that
// share the diagonal 0–2.
const std::vector<vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
}  // namespace

TEST_F(Format3d, WritesExactText) {
  object* obj = make_object("sq", square, {{{0, 1, 2}, {255, 128, 0}}, {{0, 2, 3}, {1, 2, 3}}});
  ASSERT_EQ(write_3d_file(obj, path("a.3d").c_str()), st_ok);
  // The writer follows the object's poly list, which holds the second spec first: "poly 3 0 2 3 1
  // 2 3" comes before the orange triangle. Coordinates have six decimals, and the three colour
  // bytes follow the corner indices.
  EXPECT_EQ(read_text(path("a.3d")),
            "#simple 3D file\npoints 4\npolys 2\n\n# points are stored as \"point X Y Z\"\n\n"
            "point 0.000000 0.000000 0.000000\npoint 1.000000 0.000000 0.000000\n"
            "point 1.000000 1.000000 0.000000\npoint 0.000000 1.000000 0.000000\n"
            "\n# polygons are stored as \"poly N p1 ... pN color\"\n\n"
            "poly 3 0 2 3 1 2 3\npoly 3 0 1 2 255 128 0\n\n");
}

TEST_F(Format3d, WriterWithoutPolysOrVertices) {
  object* obj = make_object("pts", {{1, 2, 3}}, {});
  ASSERT_EQ(write_3d_file(obj, path("p.3d").c_str()), st_ok);
  // With no polys the file ends after the points, with no polygon section and no poly lines.
  EXPECT_EQ(read_text(path("p.3d")),
            "#simple 3D file\npoints 1\npolys 0\n\n# points are stored as \"point X Y Z\"\n\n"
            "point 1.000000 2.000000 3.000000\n\n");
  object* empty = make_object("e", {}, {});
  // An object with no vertices is refused before anything is written: the scratch folder holds
  // only p.3d afterwards.
  EXPECT_EQ(write_3d_file(empty, path("e.3d").c_str()), st_nothing_in_file);
  EXPECT_TRUE(scratch_entries() == std::vector<std::string>{"p.3d"});
}

TEST_F(Format3d, ReadsPointsPolysAndComments) {
  // The header says 4 points, yet the point after the poly line is still read. Any other line the
  // reader does not know, a second "points" line among them, is reported and skipped.
  std::string p = write_text("r.3d",
                             "#simple 3D file\npoints 4\npolys 1\n\n# a comment\n"
                             "point 0 0 0\npoint   1   0   0\npoint 1 1 0\n"
                             "point 0 1 0\npoly 4 0 1 2 3 258 2 3\npoint 5 5 5\nrubbish here\n"
                             "points 9\n");
  object* obj = read_3d_file(p.c_str());
  ASSERT_NE(obj, nullptr);
  EXPECT_STREQ(obj->name, "newobject");
  EXPECT_EQ(obj->vertices, 5);  // the count only sizes the array
  EXPECT_EQ(obj->vertex[1].position, (vec3{1, 0, 0}));
  ASSERT_EQ(obj->polys, 1);
  EXPECT_EQ(corner_slots(obj, obj->poly), (std::vector<int>{0, 1, 2, 3}));
  // Each colour number keeps only its low byte: 258 is 0x102, so red becomes 2.
  EXPECT_EQ(obj->poly->color, (rgb{2, 2, 3}));  // low byte of 258
  EXPECT_EQ(take_console(), "Don't understand line: rubbish here\nDon't understand line: points 9\n");
}

TEST_F(Format3d, RefusedFiles) {
  struct Case {
    const char* text;
    status_code status;
  };
  // Without the exact magic line, or with "polys" and no "points", the result is st_not_3d. A
  // header with no points, or with "points 0" even when a point line follows, gives
  // st_nothing_in_file.
  const Case cases[] = {
      {"", st_not_3d},
      {"#simple 3D fil\npoints 3\n", st_not_3d},
      {"#simple 3D file\n", st_nothing_in_file},
      {"#simple 3D file\npoints 0\npolys 0\npoint 1 1 1\n", st_nothing_in_file},
      {"#simple 3D file\npolys 3\n", st_not_3d},
      // Poly lines that would name a missing vertex or that are malformed.
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoly 3 0 1 2 1 1 1\npoint 0 1 0\n",
       st_bad_face},
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 3 0 1 -1 1 1 1\n",
       st_bad_face},
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 2 0 1 1 1 1\n", st_bad_face},
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 3 0 1 2 1 1\n", st_bad_face},
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 81 0 1 2 1 1 1\n",
       st_bad_face},
      {"#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly x\n", st_bad_face},
  };
  for (const Case& c : cases) {
    std::string p = write_text("bad.3d", c.text);
    EXPECT_EQ(read_3d_file(p.c_str()), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    EXPECT_EQ(object_count(), 0) << c.text;  // nothing partly read is left behind
  }
  // A path that cannot be opened gives st_cant_open, not a format status.
  EXPECT_EQ(read_3d_file(path("missing.3d").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_cant_open);
}

TEST_F(Format3d, HugeAndNegativeCountsOnlySizeTheArray) {
  // These counts overflow a long, are negative, or are large; each only sizes the array. One point
  // line still gives one vertex, and vertex_max never exceeds max_vertices().
  for (const char* count : {"points 99999999999999999999", "points -2147483648", "points 700"}) {
    std::string p = write_text("c.3d", std::string("#simple 3D file\n") + count + "\npolys 0\npoint 1 2 3\n");
    object* obj = read_3d_file(p.c_str());
    ASSERT_NE(obj, nullptr) << count;
    EXPECT_EQ(obj->vertices, 1);
    EXPECT_LE(obj->vertex_max, max_vertices());
    delete_object(obj);
  }
}

TEST_F(Format3d, LongPolyLinesReadBack) {
  // A poly of 80 corners is what the writer may produce: far beyond 16 indices.
  std::vector<vec3> points;
  poly_spec ring{{}, {9, 8, 7}};
  for (int i = 0; i < 80; ++i) {
    points.push_back({static_cast<double>(i), 0, 0});
    // The corners run 79 down to 0, so any reordering or shift of the indices on the way back
    // shows up in the comparison.
    ring.corners.push_back(79 - i);
  }
  object* obj = make_object("ring", points, {ring});
  ASSERT_EQ(write_3d_file(obj, path("ring.3d").c_str()), st_ok);
  object* back = read_3d_file(path("ring.3d").c_str());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->polys, 1);
  EXPECT_EQ(corner_slots(back, back->poly), ring.corners);
  EXPECT_EQ(back->poly->color, (rgb{9, 8, 7}));
}
