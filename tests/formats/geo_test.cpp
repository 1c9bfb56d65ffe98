// The GEO reader and writer: exact text, lines from two-vertex polys and
// details, the decimal-written / hex-read colour, and every refused file.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/geo_format.h"
#include "formats/load_save.h"

namespace {
class Geo : public format_fixture {
 protected:
  // Writes the text to t.geo in the scratch folder and returns whatever the GEO reader makes of
  // it, nullptr on refusal.
  object* read(const std::string& text) { return read_geo_file(write_text("t.geo", text).c_str()); }
};
const char* const three = "3DG1\n3\n0 0 0\n1 0 0\n0 1 0\n";
}  // namespace

TEST_F(Geo, WritesExactText) {
  object* obj = make_object("g", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}},
                            {{{0, 1, 2}, {250, 10, 5}}, {{0, 1, 2, 3}, {255, 128, 0}}});
  ASSERT_EQ(write_geo_file(obj, path("a.geo").c_str()), st_ok);
  // Polys come out in list order, so the quad comes first. Each poly line is the count, the
  // indices and the nearest palette entry: 255,128,0 gives 14, and 250,10,5 gives 12.
  EXPECT_EQ(read_text(path("a.geo")),
            "3DG1\n4\n0.000000 0.000000 0.000000\n1.000000 0.000000 0.000000\n0.000000 1.000000 0.000000\n"
            "1.000000 1.000000 1.000000\n4 0 1 2 3 14\n3 0 1 2 12\n\n");
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_geo_file(empty, path("e.geo").c_str()), st_nothing_in_file);
}

TEST_F(Geo, ReadsPolysLinesAndDetails) {
  object* obj = read(std::string(three) +
                     "3 0 1 2 -4\n1\n2 0 2 12\n"  // poly in entry 4, detail line in entry 12
                     "2 1 2 7\n"                   // a line
                     "1 0 5\n"                     // ignored with a message
                     "3 2 1 0 -2\n2\n3 0 1 2 9\n2 1 0 15\n");  // a dropped detail, a white line
  ASSERT_NE(obj, nullptr) << take_console();
  EXPECT_EQ(obj->polys, 2);
  EXPECT_EQ(obj->poly->color, (rgb{0, 128, 0}));
  EXPECT_EQ(obj->poly->next->color, (rgb{128, 0, 0}));
  ASSERT_NE(obj->poly->attributes, nullptr);
  ASSERT_EQ(obj->lines, 3);  // newest first
  EXPECT_EQ(obj->line->color, (rgb{240, 240, 240}));
  EXPECT_EQ(obj->line->next->color, (rgb{128, 128, 128}));
  EXPECT_EQ(obj->line->next->next->color, (rgb{240, 0, 0}));
  EXPECT_EQ(take_console(), "Line 10: Ignoring polygon with less than 2 vertices.\n\n");
}

TEST_F(Geo, EmptyObjectAndColourQuirk) {
  // A vertex count of 0 still yields an object, unlike an empty file, which is refused.
  object* obj = read("3DG1\n0\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->vertices, 0);
  object* red = make_object("r", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {240, 0, 0}}});
  ASSERT_EQ(write_geo_file(red, path("r.geo").c_str()), st_ok);
  object* back = read_geo_file(path("r.geo").c_str());
  ASSERT_NE(back, nullptr);
  // The writer stores entry 12 in decimal. The reader takes "12" as 0x12 = 18, and 18 modulo 16 is
  // 2, so red comes back green.
  EXPECT_EQ(back->poly->color, (rgb{0, 128, 0}));  // "12" read as 0x12: entry 2
}

TEST_F(Geo, FailureTable) {
  struct Case {
    std::string text;
    status_code status;
    const char* console;
  };
  // Polys hold at most 80 corners, as in the model, so 80 is the largest
  // count a written file can carry.
  std::string poly80 = "80", poly81 = "81";
  for (int i = 0; i < 80; ++i) poly80 += " 0";
  for (int i = 0; i < 81; ++i) poly81 += " 0";
  const Case cases[] = {
      {"", st_nothing_in_file, ""},
      {"nff\n", st_not_geo, "File %s: 'nff' is not the magic string ('3DG1')\n"},
      {"3DG1\nx\n", st_no_mem_polygons, "Line 2.\nNumber of vertices invalid.\n"},
      {"3DG1\n-1\n", st_no_mem_polygons, "Line 2.\nNumber of vertices invalid.\n"},
      {"3DG1\n2\n0 0 0\n", st_no_mem_polygons, "Vertex coordinate missing.\n"},
      {"3DG1\n800\n", st_bad_vertex_number, "Too many vertices: 800 (an object holds at most 761; raise max_vertices in gim.opt, up to 65535).\n"},
      {std::string(three) + "3 0 1 3 0\n", st_bad_face, "GEO File '%s' has no objects.\n"},
      {std::string(three) + "3 0 1 -1 0\n", st_bad_face, "GEO File '%s' has no objects.\n"},
      {std::string(three) + "3 0 1\n", st_bad_face, "Line 6.\nVertex index missing.\n"},
      {std::string(three) + "3 0 1 2\n", st_bad_face, "Line 6.\nColor missing.\n"},
      {std::string(three) + "3 0 1 2 -1\n", st_bad_face, "Number of Details missing.\n"},
      {std::string(three) + "3 0 1 2 -1\n1\n2 0 7 4\n", st_bad_face, "GEO File '%s' has no objects.\n"},
      {std::string(three) + "3 0 1 2 -1\n1\n90 0 1 4\n", st_bad_face, "cannot have more than 80 vertices.\n"},
      {std::string(three) + "3 0 1 2 -1\n1\n2 0 1\n", st_bad_face, "Detail Color missing.\n"},
      {std::string(three) + poly81 + "\n", st_bad_face,
       "Line 6: A polygon in gim cannot have more than 80 vertices.\n\n"},
  };
  for (const Case& c : cases) {
    std::string p = write_text("t.geo", c.text);
    EXPECT_EQ(read_geo_file(p.c_str()), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    char expected[200];
    // Messages that name the file carry %s, which is filled with the scratch path before the
    // substring search.
    std::snprintf(expected, sizeof expected, c.console, p.c_str());
    EXPECT_NE(take_console().find(expected), std::string::npos) << c.text << "\nwanted: " << expected;
    EXPECT_EQ(object_count(), 0) << c.text;
  }
  // Eighty corners all naming vertex 0, with colour 0, are accepted: only the corner count is
  // limited, not distinct indices.
  object* ok = read(std::string(three) + poly80 + " 0\n");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->poly->n, 80);
}
