// The PLY reader and writer: the three encodings, value types, colours,
// skipped elements and properties, refusals with their line or byte, and
// round trips.
#include <gtest/gtest.h>

#include <cstring>

#include "model/vertex_limit.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/ply_format.h"
#include "model/lines.h"

namespace {
// Fixture for PLY reads: read writes the bytes, binary ones included, to t.ply and passes that
// path to the PLY reader.
class Ply : public format_fixture {
 protected:
  object* read(const std::string& bytes) { return read_ply_file(write_text("t.ply", bytes).c_str()); }
};

// Bytes of a value in the given order.
template <typename T>
std::string raw(T value, bool big) {
  // The value's bytes are copied in host order and reversed when big is set.
  char b[sizeof(T)];
  std::memcpy(b, &value, sizeof(T));
  std::string s(b, sizeof(T));
  if (big) s = std::string(s.rbegin(), s.rend());
  return s;
}

// Four double points, an element "extra" whose list and float the reader must skip, and a face
// with a byte before its index list.
const char* const header_tail =
    "element vertex 4\nproperty double x\nproperty double y\nproperty double z\n"
    "element extra 1\nproperty list int short junk\nproperty float weight\n"
    "element face 1\nproperty uchar flags\nproperty list uchar int vertex_indices\nend_header\n";

// The same square in binary: x y z doubles, an extra element with a list and
// a float to skip, then a face with a byte to skip before its list.
std::string binary_square(bool big) {
  // The header is text in either binary encoding, and a comment line is accepted before the
  // declarations.
  std::string s = std::string("ply\nformat ") + (big ? "binary_big_endian" : "binary_little_endian") +
                  " 1.0\ncomment test\n" + header_tail;
  const double points[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (const auto& p : points)
    for (double v : p) s += raw(v, big);
  // The extra element holds a list count of 2 as int32, two int16 items and a float weight, 14
  // bytes to skip in all.
  s += raw<int32_t>(2, big) + raw<int16_t>(7, big) + raw<int16_t>(8, big) + raw<float>(0.5f, big);
  // The face holds the flags byte 9, then the list length 4 as a uchar.
  s += raw<uint8_t>(9, big) + raw<uint8_t>(4, big);
  for (int32_t i : {0, 1, 2, 3}) s += raw(i, big);
  return s;
}
}  // namespace

TEST_F(Ply, EncodingsReadTheSameSquare) {
  // Text body: the extra element's line "2 7 8 0.5" and the face line "9 4 0 1 2 3", where 9 is
  // the skipped flags value.
  const std::string ascii = std::string("ply\nformat ascii 1.0\n") + header_tail +
                            "0 0 0\n1 0 0\n1 1 0\n0 1 0\n2 7 8 0.5\n9 4 0 1 2 3\n";
  for (const std::string& bytes : {ascii, binary_square(false), binary_square(true)}) {
    object* obj = read(bytes);
    ASSERT_NE(obj, nullptr) << take_console();
    EXPECT_STREQ(obj->name, "t");
    ASSERT_EQ(obj->vertices, 4);
    EXPECT_EQ(obj->vertex[2].position, (vec3{1, 1, 0}));
    ASSERT_EQ(obj->polys, 1);
    EXPECT_EQ(corner_slots(obj, obj->poly), (std::vector<int>{0, 1, 2, 3}));
    // Neither faces nor vertices carry colour, so the poly is white.
    EXPECT_EQ(obj->poly->color, (rgb{255, 255, 255}));
    delete_object(obj);
  }
}

TEST_F(Ply, ColoursFromFacesOrTheMeanOfTheirCorners) {
  const std::string vertices =
      "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
      "property uchar red\nproperty uchar green\nproperty uchar blue\n";
  // The face has no colour of its own, so it takes the mean of its corners: (255 + 0 + 0) / 3 = 85
  // for each channel.
  object* mean = read(vertices + "element face 1\nproperty list uchar uint vertex_index\nend_header\n"
                                 "0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0 0 0 255\n3 0 1 2\n");
  ASSERT_NE(mean, nullptr) << take_console();
  EXPECT_EQ(mean->poly->color, (rgb{85, 85, 85}));
  // Float colours on the face take precedence over the vertex colours: 1, 0.5 and 0 become 255,
  // 128 and 0.
  object* own = read(vertices +
                     "element face 1\nproperty list uchar int vertex_indices\nproperty float red\n"
                     "property float green\nproperty float blue\nend_header\n"
                     "0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0 0 0 255\n3 0 1 2 1 0.5 0\n");
  ASSERT_NE(own, nullptr) << take_console();
  EXPECT_EQ(own->poly->color, (rgb{255, 128, 0}));
}

TEST_F(Ply, RefusalsNameTheLineOrByte) {
  const std::string head = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                           "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n";
  const std::string points = "0 0 0\n1 0 0\n0 1 0\n";
  // Two bytes are cut off the last int32 index.
  std::string short_binary = binary_square(false);
  short_binary.resize(short_binary.size() - 2);
  struct Case {
    std::string bytes;
    status_code status;
    std::string console;
  };
  const Case cases[] = {
      {"", st_read_error, "Line 1: the header has no 'end_header'\n"},
      {"plx\nend_header\n", st_read_error, "Line 1: not a PLY file (no 'ply')\n"},
      {"ply\nend_header\n", st_read_error, "Line 2: the header has no 'format' line\n"},
      {"ply\nformat binary 1.0\nend_header\n", st_read_error, "Line 2: unknown PLY encoding\n"},
      {"ply\nformat ascii 1.0\nproperty float x\nend_header\n", st_read_error, "Line 3: property before any element\n"},
      {"ply\nformat ascii 1.0\nelement vertex -1\nend_header\n", st_read_error,
       "Line 3: 'element <name> <count>' expected\n"},
      {"ply\nformat ascii 1.0\nelement vertex 1\nproperty list float int x\nend_header\n", st_read_error,
       "Line 4: bad property declaration\n"},
      {"ply\nformat ascii 1.0\nelement vertex 1\nproperty quad x\nend_header\n", st_read_error,
       "Line 4: bad property declaration\n"},
      {"ply\nformat ascii 1.0\nelement a 1\nelement a 1\nend_header\n", st_read_error,
       "Line 4: element declared twice\n"},
      // Unknown words shaped like a declaration would shift the body if skipped.
      {"ply\nformat ascii 1.0\nelement vertex 1\npropety float x\nend_header\n", st_read_error,
       "Line 4: unknown declaration 'propety float x'\n"},
      {"ply\nformat ascii 1.0\nelemnt vertex 8\nend_header\n", st_read_error,
       "Line 3: unknown declaration 'elemnt vertex 8'\n"},
      {"ply\nformat ascii 1.0\nelement face 1\nproperty lst uchar int vertex_indices\nend_header\n", st_read_error,
       "Line 4: bad property declaration\n"},
      {"ply\nformat ascii 1.0\nelement face 1\npropery list uchar int vertex_indices\nend_header\n", st_read_error,
       "Line 4: unknown declaration 'propery list uchar int vertex_indices'\n"},
      {"ply\nfromat binary_little_endian 1.0\nend_header\n", st_read_error,
       "Line 2: unknown declaration 'fromat binary_little_endian 1.0'\n"},
      {"ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nend_header\n0\n", st_nff_bad_vertex,
       "Line 3: the vertex element needs x, y and z\n"},
      {"ply\nformat ascii 1.0\nelement extra 5\nend_header\n", st_read_error,
       "Line 3: an element with a count needs properties\n"},
      {"ply\nformat ascii 1.0\nelement vertex 100000\nproperty float x\nend_header\n", st_bad_vertex_number,
       "Line 3: 100000 vertices (an object holds at most 761; raise max_vertices in gim.opt, up to 65535)\n"},
      {head + points + "3 0 1 3\n", st_bad_face, "Line 13: face refers to a vertex that is not in the file\n"},
      {head + points + "3 0 1 -1\n", st_bad_face, "Line 13: face refers to a vertex that is not in the file\n"},
      {head + points + "2 0 1\n", st_nff_bad_polygon, "Line 13: a face needs at least 3 corners\n"},
      {head + points + "3 0 1 x\n", st_read_error, "Line 13: bad number\n"},
      {head + points + "666666666666666666666666666 0 1 2\n", st_read_error, "Line 13: bad list length\n"},
      {"ply\nformat ascii 1.0\nelement vertex 2\nproperty float x\nproperty float y\nproperty float z\n"
       "element edge 1\nproperty int vertex1\nproperty int vertex2\nend_header\n0 0 0\n1 0 0\n0 1e30\n",
       st_bad_face, "Line 13: bad vertex index\n"},
      {head + points + "3 0 1\n", st_hit_eof, "Line 14: the file ends inside the element data\n"},
      {head + "0 0 0\n1 0 inf\n", st_read_error, "Line 11: bad number\n"},
      {short_binary, st_hit_eof, "Byte " + std::to_string(short_binary.size() - 2) +
                                     ": the file ends inside the element data\n"},
      {head + points + "3 0 1 2\n" + std::string(1, '\0'), st_ok, ""},  // bytes after the data are not read
      {"ply\nformat ascii 1.0\nelement vertex 0\nproperty float x\nproperty float y\nproperty float z\nend_header\n",
       st_nothing_in_file, ""},
  };
  for (const Case& c : cases) {
    take_console();
    object* obj = read(c.bytes);
    EXPECT_EQ(load_status(), c.status) << c.bytes;
    EXPECT_EQ(take_console(), c.console) << c.bytes;
    // Only a successful read leaves exactly one object.
    EXPECT_EQ(object_count(), c.status == st_ok ? 1 : 0) << c.bytes;
    if (obj) delete_object(obj);
  }
}

// Old exporters write lines of their own into the header; they are skipped
// with a warning naming each, and the body reads as declared.
TEST_F(Ply, UnknownHeaderLinesAreSkippedWithAWarning) {
  const std::string tail = "element vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                           "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
  const std::string body = "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n";
  std::string binary = binary_square(true);
  binary.insert(binary.find("comment"), "Generated by ScanStation v1\n");
  struct Case {
    std::string bytes;
    int vertices;
    std::string console;
  };
  const Case cases[] = {
      {"ply\nformat ascii 1.0\nCreated by OldExporter 2.0\n" + tail + body, 3,
       "Line 3: unknown header line 'Created by OldExporter 2.0' skipped.\n"},
      {"ply\nformat ascii 1.0\nsomething\n" + tail + body, 3, "Line 3: unknown header line 'something' skipped.\n"},
      {"ply\r\nformat ascii 1.0\r\nelement vertex 3\r\nauthor: me \r\nproperty float x\r\nproperty float y\r\n"
       "property float z\r\nelement face 1\r\nproperty list uchar int vertex_indices\r\nend_header\r\n" + body,
       3, "Line 4: unknown header line 'author: me' skipped.\n"},
      {"ply\nExported from A\nformat ascii 1.0\n" + tail.substr(0, tail.size() - 11) + "by B\nend_header\n" + body, 3,
       "Line 2: unknown header line 'Exported from A' skipped.\nLine 10: unknown header line 'by B' skipped.\n"},
      {binary, 4, "Line 3: unknown header line 'Generated by ScanStation v1' skipped.\n"},
  };
  for (const Case& c : cases) {
    take_console();
    object* obj = read(c.bytes);
    ASSERT_NE(obj, nullptr) << c.bytes << take_console();
    EXPECT_EQ(obj->vertices, c.vertices) << c.bytes;
    EXPECT_EQ(obj->polys, 1) << c.bytes;
    // The second vertex still reads correctly after the skipped lines, so the body was not
    // shifted.
    EXPECT_EQ(obj->vertex[1].position, (vec3{1, 0, 0})) << c.bytes;
    EXPECT_EQ(take_console(), c.console) << c.bytes;
    delete_object(obj);
  }
}

TEST_F(Ply, WritesBinaryOrTextAndReadsBack) {
  object* obj = make_object("shape", {{0.1, -2, 3e10}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}},
                            {{{0, 1, 2}, {255, 0, 0}}, {{1, 3, 2, 0}, {0, 10, 255}}});
  add_line(obj, &obj->vertex[0], &obj->vertex[3], rgb{1, 2, 3}, 1);
  // The trailing 1 asks for text output; the default call below writes b.ply in the other
  // encoding.
  ASSERT_EQ(write_ply_file(obj, path("a.ply").c_str(), 1), st_ok);
  // Faces are written in list order as count, 0-based corners and uchar red, green and blue, and
  // each line as an edge with two vertex numbers.
  EXPECT_EQ(read_text(path("a.ply")),
            "ply\nformat ascii 1.0\ncomment Gimblet object shape\nelement vertex 4\nproperty double x\n"
            "property double y\nproperty double z\nelement face 2\nproperty list uchar int vertex_indices\n"
            "property uchar red\nproperty uchar green\nproperty uchar blue\nelement edge 1\nproperty int vertex1\n"
            "property int vertex2\nend_header\n0.1 -2 3e+10\n1 0 0\n0 1 0\n1 1 1\n3 0 1 2 255 0 0\n"
            "4 1 3 2 0 0 10 255\n0 3\n");
  ASSERT_EQ(write_ply_file(obj, path("b.ply").c_str()), st_ok);
  for (const char* name : {"a.ply", "b.ply"}) {
    object* back = read_ply_file(path(name).c_str());
    ASSERT_NE(back, nullptr) << name << take_console();
    ASSERT_EQ(back->vertices, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back->vertex[i].position, obj->vertex[i].position);
    ASSERT_EQ(back->polys, 2);
    // Reading puts the last face of the file first, so the list head is the quad 1 3 2 0 with its
    // colour.
    EXPECT_EQ(corner_slots(back, back->poly), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(back->poly->color, (rgb{0, 10, 255}));
    EXPECT_EQ(back->lines, 1);
  }
  // An object without vertices writes nothing and reports nothing in file.
  EXPECT_EQ(write_ply_file(make_object("e", {}, {}), path("e.ply").c_str()), st_nothing_in_file);
}
