// The PLG reader and writer: exact text, integer coordinates, colour codes,
// and every refused file (short lines included).
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/plg_format.h"

namespace {
// Fixture for PLG reads: read writes the text to t.plg and passes that path to the PLG reader.
class Plg : public format_fixture {
 protected:
  object* read(const std::string& text) { return read_plg_file(write_text("t.plg", text).c_str()); }
};
// A triangle header with counts of three vertices and one poly, followed by its three points but
// no poly line.
const char* const tri = "tri 3 1\n0 0 0\n10 0 0\n0 10 0\n";
}  // namespace

TEST_F(Plg, WritesExactText) {
  object* obj = make_object("p", {{1.9, -1.9, 0}, {10, 0, 0}, {0, 10, 0}},
                            {{{0, 1, 2}, {255, 255, 255}}, {{2, 1, 0}, {255, 128, 0}}});
  ASSERT_EQ(write_plg_file(obj, path("a.plg").c_str()), st_ok);
  // Coordinates are written as integers truncated toward zero, so 1.9 and -1.9 become 1 and -1.
  // The poly given second is written first, each as a colour code, a corner count and 0-based
  // corners.
  EXPECT_EQ(read_text(path("a.plg")),
            "# PLG file\n# Output by Gimblet, a free 3D modeller by Kestrin\n\np 3 2\n\n"
            "1 -1 0\n10 0 0\n0 10 0\n\n0x02ff 3 2 1 0\n0x0fff 3 0 1 2\n\n");
  EXPECT_EQ(take_console(), "Writing object 'p'\n");
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_plg_file(empty, path("e.plg").c_str()), st_nothing_in_file);
}

TEST_F(Plg, ReadsWithCommentsAndIntegerCoordinates) {
  // Lines starting with "#" or "//" are skipped, as is a "#" remark after the counts. Coordinates
  // are read as integers, so 1.9 -1.9 becomes 1 -1.
  object* obj = read("# comment\n// another\nshape 3 1 # counts\n1.9 -1.9 2\n10 0 0\n0 10 0\n0x1fff 3 0 1 2\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_STREQ(obj->name, "shape");
  EXPECT_EQ(obj->vertex[0].position, (vec3{1, -1, 2}));
  ASSERT_EQ(obj->polys, 1);
  EXPECT_EQ(obj->poly->color, (rgb{239, 239, 239}));
}

TEST_F(Plg, PolygonSizeLimits) {
  // Polys hold at most 80 corners, as in the model.
  std::string head = "big 81 1\n";
  for (int i = 0; i < 81; ++i) head += std::to_string(i) + " 0 0\n";
  // The header declares 81 points. A poly of 80 corners is read, but one of 81 is refused rather
  // than split as in OBJ.
  for (int k : {80, 81}) {
    std::string poly = "0x0fff " + std::to_string(k);
    for (int i = 0; i < k; ++i) poly += " " + std::to_string(i);
    object* obj = read(head + poly + "\n");
    if (k == 80) {
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->poly->n, 80);
    } else {
      EXPECT_EQ(obj, nullptr);
      EXPECT_EQ(load_status(), st_nff_bad_polygon);
    }
  }
  // Both reads print into one console; only the refusal of 81 corners adds text.
  EXPECT_EQ(take_console(), "A polygon in gim cannot have more than 80 vertices.\nDeleting object 'big'\n");
}

TEST_F(Plg, FailureTable) {
  struct Case {
    std::string text;
    status_code status;
  };
  // Each case is refused with nothing kept. Counts must follow the name on its line. Zero counts
  // mean an empty file rather than a read error. 9999 vertices exceed the vertex limit. Poly
  // corners are 0-based, so 3 and -1 name no vertex of three.
  const Case cases[] = {
      {"", st_read_error},
      {"name 3\n0 0 0\n", st_read_error},            // polygon count missing
      {"name\n3 1\n", st_read_error},                // counts must share the name's line
      {"name 0 0\n", st_nothing_in_file},
      {"name -3 1\n", st_read_error},
      {"name 3 -1\n", st_read_error},
      {"name 9999 0\n", st_bad_vertex_number},
      {"tri 3 1\n0 0 0\n10 0\n0 10 0\n", st_read_error},  // a coordinate short
      {"tri 3 1\n0 0 0\n10 0 0\n", st_read_error},        // a vertex short
      {std::string(tri), st_nff_bad_polygon},             // a poly short
      {std::string(tri) + "0x0fff\n3 0 1 2\n", st_nff_bad_polygon},
      {std::string(tri) + "0x0fff 3 0 1\n", st_nff_bad_polygon},
      {std::string(tri) + "0x0fff 2 0 1\n", st_nff_bad_polygon},
      {std::string(tri) + "0x0fff 3 0 1 3\n", st_missing_vertex},
      {std::string(tri) + "0x0fff 3 0 -1 2\n", st_missing_vertex},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.text), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    EXPECT_EQ(object_count(), 0) << c.text;
  }
  // The console is checked once after the loop and holds the output of every case.
  EXPECT_NE(take_console().find("A polygon cannot have less than 3 vertices.\n"), std::string::npos);
  EXPECT_EQ(read_plg_file(path("missing.plg").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_cant_open);
}

TEST_F(Plg, ShortColourWordsAndLongNames) {
  // A 200-character name is cut to object_name_max characters, and the short colour word "0x0f"
  // still parses and gives black.
  object* obj = read(std::string(200, 'n') + " 3 1\n0 0 0\n10 0 0\n0 10 0\n0x0f 3 0 1 2\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->poly->color, (rgb{0, 0, 0}));
  EXPECT_EQ(std::string(obj->name), std::string(object_name_max, 'n'));
}
