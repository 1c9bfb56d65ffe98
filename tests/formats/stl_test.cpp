// The STL reader and writer: binary or text by content, an object per text
// solid, merged corners, fanned polys, refusals with their line or byte, and
// round trips.
#include <gtest/gtest.h>

#include <cstring>

#include "model/vertex_limit.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/stl_format.h"

namespace {
// read stores the bytes as t.stl in the scratch directory and returns what read_stl_file makes of
// them, either the object or nullptr.
class Stl : public format_fixture {
 protected:
  object* read(const std::string& bytes) { return read_stl_file(write_text("t.stl", bytes).c_str()); }
};

// Appends v little-endian, lowest byte first. Since >> binds tighter than &, each byte is (v >>
// 8i) & 255, so 134 appends 0x86 followed by three zero bytes.
void put_u32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 255);
}
// memcpy copies the float's bit pattern into an integer without breaking the aliasing rules.
// put_u32 then stores those bits little-endian.
void put_f32(std::string& s, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  put_u32(s, bits);
}

// A binary file of the given triangles (9 floats each); `header` fills the
// first bytes of the 80-byte header.
std::string binary_stl(const std::vector<std::vector<float>>& triangles, const std::string& header = "") {
  // resize pads the header with blanks to 80 bytes, or cuts a longer header down. The 4-byte count
  // follows, then 50 bytes for each triangle: a zero normal (12), nine corner floats (36) and two
  // zero attribute bytes. One triangle therefore gives 134 bytes.
  std::string s = header;
  s.resize(80, ' ');
  put_u32(s, static_cast<uint32_t>(triangles.size()));
  for (const auto& t : triangles) {
    for (int i = 0; i < 3; ++i) put_f32(s, 0);
    for (float f : t) put_f32(s, f);
    s += std::string(2, '\0');
  }
  return s;
}

// Two facets that share the square's diagonal corners (0,0,0) and (1,1,0), inside a solid named
// "flat one".
const char* const text_square =
    "solid flat one\n"
    "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 1 1 0\n endloop\nendfacet\n"
    "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 1 0\n  vertex 0 1 0\n endloop\nendfacet\n"
    "endsolid flat one\n";
}  // namespace

TEST_F(Stl, TextAndBinaryMergeCoincidentCorners) {
  // The second triangle's last corner has x = -0.0f. It must still merge with (0,1,0) for the
  // square to end up with 4 vertices.
  std::vector<std::vector<float>> square = {{0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 0, -0.0f, 1, 0}};
  struct Case {
    std::string bytes;
    const char* name;
  };
  // A text solid is named by its solid line. A binary file is named after the file, "t".
  const Case cases[] = {
      {text_square, "flat one"},
      {binary_stl(square), "t"},
      // A binary header may begin with "solid": the size decides.
      {binary_stl(square, "solid but binary"), "t"},
  };
  for (const Case& c : cases) {
    object* obj = read(c.bytes);
    ASSERT_NE(obj, nullptr) << take_console();
    EXPECT_STREQ(obj->name, c.name);
    EXPECT_EQ(obj->vertices, 4);
    ASSERT_EQ(obj->polys, 2);
    // Corners are numbered in order of first appearance: (0,0,0) 0, (1,0,0) 1, (1,1,0) 2, (0,1,0)
    // 3. obj->poly is the second facet, so it reads 0, 2, 3.
    EXPECT_EQ(corner_slots(obj, obj->poly), (std::vector<int>{0, 2, 3}));
    delete_object(obj);
  }
}

namespace {
// A text facet of the triangle (x, y, z), (x + 1, y, z), (x, y + 1, z).
std::string facet(int x, int y, int z) {
  // Builds one "vertex a b c" line.
  auto corner = [](int a, int b, int c) {
    return "vertex " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
  };
  return "facet normal 0 0 1\nouter loop\n" + corner(x, y, z) + corner(x + 1, y, z) + corner(x, y + 1, z) +
         "endloop\nendfacet\n";
}
}  // namespace

// Every solid of a text file is an object of its own, named by its line or
// by the file and its number; corners merge only within a solid.
TEST_F(Stl, EachTextSolidIsAnObject) {
  struct Case {
    std::string text;
    std::vector<std::string> names;  // of the objects, in file order
    std::vector<int> vertices, polys;
  };
  // one has 3 corners. two joins facets at (0,0,0) and (1,0,0) that share only the corner (1,0,0),
  // so it has 5 vertices and 2 polys.
  const std::string one = facet(0, 0, 0), two = facet(0, 0, 0) + facet(1, 0, 0);
  // Unnamed solids become t_1, t_2 when there are several, and t when there is one. The number
  // follows the solid's position, so an unnamed second solid is t_2 even when the first has a
  // name. The indented solid line and the final endsolid without a newline are accepted.
  const Case cases[] = {
      {"solid first\n" + one + "endsolid first\nsolid second part\n" + two + "endsolid second part\n",
       {"first", "second part"}, {3, 5}, {1, 2}},
      {"solid\n" + one + "endsolid\nsolid\n" + one + "endsolid\n", {"t_1", "t_2"}, {3, 3}, {1, 1}},
      {"solid\n" + one + "endsolid\n", {"t"}, {3}, {1}},
      {"solid a\n" + one + "endsolid a\n  solid\n" + two + "endsolid", {"a", "t_2"}, {3, 5}, {1, 2}},
      // An empty solid makes no object; an end-of-file mark after the last is no solid.
      {"solid empty\nendsolid empty\nsolid b\n" + two + "endsolid b\n\x1a", {"b"}, {5}, {2}},
  };
  for (const Case& c : cases) {
    // The object returned is the last one made, the checks being run against the list that starts
    // at object_list.first_object.
    object* last = read(c.text);
    ASSERT_NE(last, nullptr) << c.text << take_console();
    EXPECT_EQ(object_count(), static_cast<int>(c.names.size())) << c.text;
    size_t i = 0;
    for (object* obj = object_list.first_object; obj && i < c.names.size(); obj = obj->next, ++i) {
      EXPECT_EQ(obj->name, c.names[i]) << c.text;
      EXPECT_EQ(obj->vertices, c.vertices[i]) << c.text;
      EXPECT_EQ(obj->polys, c.polys[i]) << c.text;
    }
    EXPECT_EQ(last->name, c.names.back()) << c.text;
    EXPECT_EQ(take_console(), "") << c.text;
    reset_object_list();
  }
}

TEST_F(Stl, DegenerateTrianglesAreDroppedWithAConsoleLine) {
  // The second triangle's first two corners are both (0,0,0), so only the first triangle is kept.
  object* obj = read(binary_stl({{0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 1, 1, 0}}));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->polys, 1);
  EXPECT_EQ(take_console(), "1 triangle with coinciding corners dropped.\n");
}

TEST_F(Stl, RefusalsNameTheLineOrByte) {
  const std::string good = "solid a\n" + facet(0, 0, 0) + "endsolid a\n";
  std::string short_binary = binary_stl({{0, 0, 0, 1, 0, 0, 1, 1, 0}});
  // 134 bytes less one leaves 49 bytes after the 84 bytes of header and count. The refusal names
  // byte 80, where the count is stored.
  short_binary.resize(short_binary.size() - 1);
  std::string bad_float = binary_stl({{0, 0, 0, 1, 0, 0, 1, 1, 0}});
  // The triangle starts at byte 84. After its 12-byte normal and the 12-byte first corner, byte
  // 108 begins the second corner's x.
  std::memset(&bad_float[84 + 24], 0xff, 4);  // a NaN in the second corner
  struct Case {
    std::string bytes;
    status_code status;
    std::string console;
  };
  const Case cases[] = {
      {"", st_read_error, "Line 1: neither a binary nor a text STL file\n"},
      {"solid x\nendsolid x\n", st_nothing_in_file, ""},
      {"solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nendloop\nendfacet\n", st_nff_bad_polygon,
       "Line 6: 'vertex' expected (three per facet)\n"},
      {"solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 nan\n", st_nff_bad_vertex,
       "Line 5: a vertex needs three numbers\n"},
      {"solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nendloop\nendfacet\n",
       st_hit_eof, "Line 9: the file ends before 'endsolid'\n"},
      {"solid x\nfacets\n", st_read_error, "Line 2: 'facet' or 'endsolid' expected\n"},
      // A failure in any solid keeps none of them.
      {good + "solid b\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 x\n", st_nff_bad_vertex,
       "Line 14: a vertex needs three numbers\n"},
      {good + "solid b\n" + facet(0, 0, 0), st_hit_eof, "Line 18: the file ends before 'endsolid'\n"},
      {good + "endsolid a\n", st_read_error, "Line 10: 'solid' or the end of the file expected\n"},
      {good + "junk\n" + good, st_read_error, "Line 10: 'solid' or the end of the file expected\n"},
      {short_binary, st_read_error, "Byte 80: binary STL announces 1 triangles but holds 49 bytes after its header\n"},
      {bad_float, st_nff_bad_vertex, "Byte 108: corner is not a number\n"},
  };
  for (const Case& c : cases) {
    take_console();
    // Every refusal returns nullptr and leaves no object behind, including the solids read before
    // the failure.
    EXPECT_EQ(read(c.bytes), nullptr);
    EXPECT_EQ(load_status(), c.status) << c.console;
    EXPECT_EQ(take_console(), c.console);
    EXPECT_EQ(object_count(), 0);
  }
}

TEST_F(Stl, TheVertexLimitIsReported) {
  std::vector<std::vector<float>> triangles;
  // Each triangle has three corners of its own at x = i, so nothing merges, and the loop stops
  // only once 3i reaches max_vertices() + 3. With a limit of 762, that makes 255 triangles and 765
  // corners.
  for (int i = 0; i * 3 < max_vertices() + 3; ++i) {
    float x = static_cast<float>(i);
    triangles.push_back({x, 0, 0, x, 1, 0, x, 0, 1});
  }
  EXPECT_EQ(read(binary_stl(triangles)), nullptr);
  EXPECT_EQ(load_status(), st_bad_vertex_number);
  EXPECT_EQ(object_count(), 0);
}

TEST_F(Stl, WritesBinaryByDefaultAndTextOnRequest) {
  // The quad is written as two triangles and the triangle as one: three facets, 84 + 3 * 50 bytes
  // in the binary file. Reading them back yields 3 polys over the 5 points.
  object* obj = make_object("quad", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 5}},
                            {{{0, 1, 2, 3}, {255, 0, 0}}, {{0, 1, 4}, {0, 255, 0}}});
  ASSERT_EQ(write_stl_file(obj, path("b.stl").c_str()), st_ok);
  std::string bytes = read_bytes(path("b.stl"));
  ASSERT_EQ(bytes.size(), 84u + 3 * 50);
  EXPECT_TRUE(stl_is_binary(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // A third argument of 1 asks for text instead of the default binary.
  ASSERT_EQ(write_stl_file(obj, path("a.stl").c_str(), 1), st_ok);
  std::string text = read_text(path("a.stl"));
  // rfind at position 0 returning 0 means the text starts with that prefix.
  EXPECT_EQ(text.rfind("solid quad\n  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n", 0), 0u);
  for (const char* name : {"b.stl", "a.stl"}) {
    object* back = read_stl_file(path(name).c_str());
    ASSERT_NE(back, nullptr) << name;
    EXPECT_EQ(back->vertices, 5);
    EXPECT_EQ(back->polys, 3);
  }
  EXPECT_EQ(write_stl_file(make_object("e", {}, {}), path("e.stl").c_str()), st_nothing_in_file);
}
