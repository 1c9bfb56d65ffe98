// The NFF reader and writer: exact text, header, attributes, colours,
// material tables, the failure table with its console reports, and the
// counts that must never overflow or size anything wrongly.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "model/polys.h"
#include "model/lines.h"
#include "support/allocation_failure.h"

namespace {
// Each test reads through read, which writes the given text to t.nff in the fixture's directory
// and returns what read_nff_file gives: the last object read, or null on failure.
class Nff : public format_fixture {
 protected:
  object* read(const std::string& text) { return read_nff_file(write_text("t.nff", text).c_str()); }
};

// A complete object block as the reader expects it: name, vertex count, the vertices, poly count,
// then each poly as its corner count, its indices into the vertices and a colour.
const char* const tri = "tri\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xff8800\n";
}  // namespace

TEST_F(Nff, WritesExactText) {
  object* obj = make_object("sq", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                            {{{0, 1, 2}, {255, 128, 0}}, {{0, 2, 3}, {1, 2, 3}}});
  // A vertex's flags decide whether its normal or uv is written: the flagged ones come out as
  // 'norm' and 'uv' suffixes below, the others as bare coordinates.
  obj->vertex[1].flags |= vf_has_normal;
  obj->vertex[1].normal = {0, 0, 1};
  obj->vertex[2].flags |= vf_has_uv;
  obj->vertex[2].u = 0.5;
  obj->vertex[2].v = 0.25;
  // obj->poly is the poly made last, {0, 2, 3}; polys are written in list order, so it comes
  // first, with 'both' and its attributes.
  obj->poly->flags |= pf_both_sides;
  // The first argument comes out as the '-' text reference and the second as the '_' name.
  obj->poly->attributes = new_poly_attributes("tex", "face");
  ASSERT_EQ(write_nff_file(obj, path("a.nff").c_str()), st_ok);
  // Coordinates are printed with six decimals and colours as six hex digits after 0x; a blank line
  // closes each object block.
  EXPECT_EQ(read_text(path("a.nff")),
            "nff\nversion 2.1\n// Output by Gimblet, a free 3D modeller by Kestrin\n\n"
            "sq\n4\n0.000000 0.000000 0.000000\n1.000000 0.000000 0.000000 norm 0.000000 0.000000 1.000000\n"
            "1.000000 1.000000 0.000000 uv 0.500000 0.250000\n0.000000 1.000000 0.000000\n"
            "2\n3 0 2 3 0x010203 both _face -tex\n3 0 1 2 0xff8000\n\n");
  // Each object written gets one 'Writing object' line on the console.
  EXPECT_EQ(take_console(), "Writing object 'sq'\n");
}

TEST_F(Nff, WritesEveryObjectSkippingThoseWithoutPolys) {
  make_object("a", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {0, 0, 0}}});
  make_object("b", {{0, 0, 0}}, {});
  make_object("c", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{2, 1, 0}, {0, 0, 0}}});
  ASSERT_EQ(write_nff_all(path("all.nff").c_str()), st_ok);
  std::string text = read_text(path("all.nff"));
  EXPECT_NE(text.find("a\n3\n"), std::string::npos);
  // Object 'b' has a vertex but no polys, so its block is left out with a notice while 'a' and 'c'
  // are still written.
  EXPECT_EQ(text.find("b\n"), std::string::npos);
  EXPECT_NE(text.find("c\n3\n"), std::string::npos);
  EXPECT_EQ(take_console(), "Writing object 'a'\nWriting object 'b'\n"
                            "Object 'b' not written: it has no polys, and NFF holds polys only.\n"
                            "Writing object 'c'\n");
  // An object with no vertices and no polys, written alone, is refused with st_nothing_in_file.
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_nff_file(empty, path("e.nff").c_str()), st_nothing_in_file);
}

// Our own reader refuses a file of no object block, so no such file is
// written: an object without polys is refused with a notice, and so is a
// list in which no object has polys.
TEST_F(Nff, NeverWritesAFileItsReaderRefuses) {
  // Two vertices joined by a line and no polys: nothing NFF can hold.
  object* points = make_object("points", {{0, 0, 0}, {1, 0, 0}}, {});
  add_line(points, &points->vertex[0], &points->vertex[1], rgb{1, 2, 3}, 1);
  take_console();
  EXPECT_EQ(write_nff_file(points, path("p.nff").c_str()), st_nothing_in_file);
  EXPECT_EQ(take_console(), "Object 'points' not written: it has no polys, and NFF holds polys only.\n");
  EXPECT_EQ(write_nff_all(path("all.nff").c_str()), st_nothing_in_file);
  EXPECT_EQ(take_console(), "Nothing written: no object has polys, and NFF holds polys only.\n");
  // A refused write leaves no file behind in the scratch directory.
  EXPECT_TRUE(scratch_entries().empty());
  object* mixed = make_object("mixed", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {0, 0, 0}}});
  add_line(mixed, &mixed->vertex[0], &mixed->vertex[1], rgb{1, 2, 3}, 1);
  take_console();
  ASSERT_EQ(write_nff_file(mixed, path("m.nff").c_str()), st_ok);
  // The line is dropped and counted, but the poly still makes the file one the reader accepts, as
  // the read below shows.
  EXPECT_EQ(take_console(), "Writing object 'mixed'\nObject 'mixed': 1 line left out (NFF holds no lines).\n");
  reset_object_list();
  ASSERT_NE(read_nff_file(path("m.nff").c_str()), nullptr);
}

TEST_F(Nff, ReadsHeaderAttributesAndColours) {
  object* obj = read(std::string("nff\nversion 2.1\nviewdir 0 0 1\nviewpos 1 2 3\n") +
                     "\"my thing\" shading=smooth\n4\n0 0 0 norm 0 0 1 uv 0.5 0.25\n1 0 0 rgb 0xfff\n"
                     "1 1 0 bogus\n0 1 0\n3\n3 0 1 2 0xf80 both _name -text id=7\n"
                     "3 0 2 3 0xff8800 flag\n4 0 1 2 3 ff8800 // comment\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_STREQ(obj->name, "my thing");
  EXPECT_EQ(take_console(), " (NFF version 2.1)\nShading type not handled: smooth\n"
                            "Line 13: Polygon attribute unknown.\n\nLoaded 1 object\n");
  EXPECT_EQ(obj->vertex[0].flags & (vf_has_normal | vf_has_uv), vf_has_normal | vf_has_uv);
  EXPECT_EQ(obj->vertex[0].normal, (vec3{0, 0, 1}));
  EXPECT_EQ(obj->vertex[0].u, 0.5);
  // 'rgb 0xfff' on the second vertex sets neither a normal nor a uv.
  EXPECT_EQ(obj->vertex[1].flags & (vf_has_normal | vf_has_uv), 0);
  ASSERT_EQ(obj->polys, 3);
  const poly* last = obj->poly;  // newest first
  EXPECT_EQ(last->color, (rgb{255, 136, 0}));  // 8 characters without 0x: read as RRGGBB
  const poly* first = last->next->next;
  // '0xf80' is five characters long, the short form: each hex digit is doubled, so f80 gives
  // ff8800.
  EXPECT_EQ(first->color, (rgb{255, 136, 0}));
  EXPECT_EQ(first->flags & pf_both_sides, pf_both_sides);
  EXPECT_EQ(first->id, 7);
  ASSERT_NE(first->attributes, nullptr);
  EXPECT_STREQ(first->attributes->name, "name");
  EXPECT_STREQ(first->attributes->text_ref, "text");
  // The poly whose only extra word is the unknown 'flag' still gets an attribute record, with an
  // empty name and no text reference.
  ASSERT_NE(last->next->attributes, nullptr);
  EXPECT_STREQ(last->next->attributes->name, "");
  EXPECT_EQ(last->next->attributes->text_ref, nullptr);
}

TEST_F(Nff, ColourTokens) {
  struct Case {
    uint32_t value;
    int length;
    rgb color;
  };
  // The length is the token's character count, 0x included. At 5 the low three digits are each
  // doubled, so 0x12345 keeps 3, 4 and 5 as 0x33, 0x44 and 0x55, that is 51, 68 and 85. Other
  // lengths read the low 24 bits as RRGGBB, so 0xabc gives 0, 10, 188, and the top digit of
  // 0x1ff8800 is dropped.
  const Case cases[] = {
      {0xf80, 5, {255, 136, 0}},      {0xff8800, 8, {255, 136, 0}}, {0x12345, 5, {51, 68, 85}},
      {0xff8800, 6, {255, 136, 0}},   // neither 5 nor 8: read as RRGGBB
      {0xabc, 3, {0, 10, 188}},       {0x1ff8800, 9, {255, 136, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(nff_decode_color(c.value, c.length), c.color) << std::hex << c.value;
}

TEST_F(Nff, FailureTable) {
  struct Case {
    const char* text;
    status_code status;
    const char* console;
  };
  // The rows follow the file from its start: an empty file, a foreign header, a header with
  // nothing after it, and a viewpoint short of a coordinate. After those come faults in one
  // object's name line, counts, vertices and polys. Once an object has begun, its partial object
  // is deleted, and the console then says the file has no objects.
  const Case cases[] = {
      {"", st_nothing_in_file, ""},
      {"3DG1\n", st_not_nff, ""},
      {"nff\nversion 2.1\n", st_nff_bad_viewpoint, " (NFF version 2.1)\n"},
      {"nff\nviewpos 1 2\nx\n", st_nff_bad_viewpoint, "Line 2.\nVertex coordinate missing.\n"},
      {"s8\nobj a=b\n", st_nff_problem, "Line 2: Object assignment unknown.\n\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj junk\n", st_nff_problem, "Line 2: Object attribute unknown.\n\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n0\n", st_nothing_in_file, "Deleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n-3\n", st_nff_bad_vertex,
       "Line 3.\nNumber of vertices invalid.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0\n", st_nff_bad_vertex,
       "Line 5.\nVertex coordinate missing.\nProblem scanning vertex.Deleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n-1\n", st_nff_bad_polygon,
       "Line 7.\nNumber of polygons invalid.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n2 0 1 0xfff\n", st_nff_bad_polygon,
       "Line 8: A polygon cannot have less than 3 vertices.\n\nLine 8: Problem scanning polygon.\n"
       "Deleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 3 0xfff\n", st_missing_vertex,
       "Line 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfgf\n", st_nff_bad_polygon,
       "Line 8.\nColor invalid.\nLine 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2\n", st_nff_bad_polygon,
       "Line 8.\nColor missing.\nLine 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff id=7x\n", st_nff_bad_polygon,
       "Line 8: ID number invalid.\n\nLine 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff k=v\n", st_nff_bad_polygon,
       "Line 8: Polygon assignment unknown.\n\nLine 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      // Where a count belongs, a line that does not begin like a number is
      // named as it stands; one that does keeps its "invalid" report.
      {"nff\nversion 3.0\nobj\nmaterials x.mat\n3\n", st_nff_bad_vertex,
       " (NFF version 3.0)\nLine 4: 'materials x.mat' not understood (the number of vertices was expected).\n"
       "Deleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\nmtable m\n12x\n", st_nff_bad_vertex,
       "Material table 'm' ignored; polygons keep their own colours.\n"
       "Line 4.\nNumber of vertices invalid.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\nfaces 1\n", st_nff_bad_polygon,
       "Line 7: 'faces 1' not understood (the number of polygons was expected).\n"
       "Deleting object 'obj'\nFile '%s' has no objects\n"},
      {"nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n\tpoly 3 0 1 2 0xfff \n", st_nff_bad_polygon,
       "Line 8: 'poly 3 0 1 2 0xfff' not understood (the number of vertices was expected).\n"
       "Line 8: Problem scanning polygon.\nDeleting object 'obj'\nFile '%s' has no objects\n"},
      // 6 * 6000 does not fit in 16 bits; the count is simply too large.
      {"nff\nobj\n6000\n", st_bad_vertex_number,
       "Too many vertices: 6000 (an object holds at most 761; raise max_vertices in gim.opt, up to 65535).\nDeleting object 'obj'\nFile '%s' has no objects\n"},
  };
  // Each row must fail, set its status, print exactly its console text and leave no object behind.
  for (const Case& c : cases) {
    std::string p = write_text("t.nff", c.text);
    EXPECT_EQ(read_nff_file(p.c_str()), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    char expected[400];
    // The console rows name the file through %s, filled here with its path; rows without %s leave
    // the argument unused.
    std::snprintf(expected, sizeof expected, c.console, p.c_str());
    EXPECT_EQ(take_console(), expected) << c.text;
    EXPECT_EQ(object_count(), 0) << c.text;
  }
  // A file that was never written gives st_cant_open.
  EXPECT_EQ(read_nff_file(path("missing.nff").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_cant_open);
}

// Sense8 NFF 3.0 names a material table after the header or after an
// object's name; the table is skipped with a console line and the polys keep
// their colours. An object may still be named "mtable".
TEST_F(Nff, MaterialTableLinesAreSkipped) {
  // counts is one object's body after its name: three vertices and one triangle coloured 0xf80.
  const std::string counts = "3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xf80\n";
  struct Case {
    std::string text;
    std::vector<std::string> names;
    const char* console;
  };
  // mtable lines may follow the header, come several after one object's name, or carry a trailing
  // comment. A bare 'mtable', or one followed by an attribute, is read as an object's name
  // instead.
  const Case cases[] = {
      {"nff\nversion 3.0\ncube\nmtable cube.mat\n" + counts, {"cube"},
       " (NFF version 3.0)\nMaterial table 'cube.mat' ignored; polygons keep their own colours.\nLoaded 1 object\n"},
      {"nff\nversion 3.0\nmtable all.mat // shared\na\n" + counts + "b\nmtable b.mat\nmtable c.mat\n" + counts,
       {"a", "b"},
       " (NFF version 3.0)\nMaterial table 'all.mat' ignored; polygons keep their own colours.\n"
       "Material table 'b.mat' ignored; polygons keep their own colours.\n"
       "Material table 'c.mat' ignored; polygons keep their own colours.\nLoaded 2 objects\n"},
      {"nff\nmtable\n" + counts, {"mtable"}, "Loaded 1 object\n"},
      {"nff\nmtable shading=flat\n" + counts, {"mtable"}, "Shading type not handled: flat\nLoaded 1 object\n"},
  };
  for (const Case& c : cases) {
    object* last = read(c.text);
    ASSERT_NE(last, nullptr) << c.text << take_console();
    EXPECT_EQ(take_console(), c.console) << c.text;
    ASSERT_EQ(object_count(), static_cast<int>(c.names.size())) << c.text;
    // Objects are checked in file order, following next from the first.
    object* obj = object_list.first_object;
    for (const std::string& name : c.names) {
      EXPECT_EQ(obj->name, name) << c.text;
      EXPECT_EQ(obj->vertices, 3) << c.text;
      ASSERT_EQ(obj->polys, 1) << c.text;
      EXPECT_EQ(obj->poly->color, (rgb{255, 136, 0})) << c.text;
      obj = obj->next;
    }
    // Clearing the list keeps each case's object count to its own file.
    reset_object_list();
  }
}

TEST_F(Nff, PolygonSizeLimits) {
  std::string points = "80\n";
  for (int i = 0; i < 80; ++i) points += std::to_string(i) + " 0 0\n";
  // The 80 points give 80 distinct indices, and a poly of k corners cycles through them. So 81
  // corners reuse index 0 and are refused only for their count.
  for (int k : {80, 81}) {
    std::string poly = std::to_string(k);
    for (int i = 0; i < k; ++i) poly += " " + std::to_string(i % 80);
    object* obj = read("nff\nbig\n" + points + "1\n" + poly + " 0xfff\n");
    if (k == 80) {
      ASSERT_NE(obj, nullptr);
      EXPECT_EQ(obj->poly->n, 80);
    } else {
      EXPECT_EQ(obj, nullptr);
      EXPECT_EQ(load_status(), st_nff_bad_polygon);
      EXPECT_NE(take_console().find("cannot have more than 80 vertices.\n"), std::string::npos);
    }
  }
}

// An error after a complete object is still a failed read; the object
// stays in the list for a caller that wants it.
TEST_F(Nff, KeepsObjectsReadBeforeAFailingOne) {
  // bad's triangle names vertex 9 of three, which gives st_missing_vertex; reading stops there, so
  // the third tri never loads.
  std::string bad = "bad\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 9 0xfff\n";
  EXPECT_EQ(read(std::string("nff\n") + tri + bad + tri), nullptr);
  EXPECT_EQ(load_status(), st_missing_vertex);
  ASSERT_NE(object_list.last_object, nullptr);
  EXPECT_STREQ(object_list.last_object->name, "tri");
  EXPECT_EQ(object_count(), 1);
  EXPECT_NE(take_console().find("Stopped at an error after 1 object; it is kept.\n"), std::string::npos);
  reset_object_list();
  // Without the error, the same input reports every object it loaded.
  EXPECT_NE(read(std::string("nff\n") + tri + tri), nullptr);
  EXPECT_NE(take_console().find("Loaded 2 objects\n"), std::string::npos);
}

TEST_F(Nff, LongNamesAndTextsAreCut) {
  std::string name(200, 'n');
  // The name is cut to object_name_max bytes, the '_' attribute name to attr_name_max and the '-'
  // text reference to attr_text_ref_max.
  object* obj = read("nff\n" + name + "\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff _" + std::string(40, 'a') + " -" +
                     std::string(40, 'b') + "\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(std::string(obj->name), std::string(object_name_max, 'n'));
  EXPECT_EQ(std::string(obj->poly->attributes->name), std::string(attr_name_max, 'a'));
  EXPECT_EQ(std::string(obj->poly->attributes->text_ref), std::string(attr_text_ref_max, 'b'));
}

TEST_F(Nff, MissingAttributeNumbersAreNotKept) {
  // uv is given one number and norm two: each incomplete attribute is reported with its line and
  // its flag stays clear, yet the object loads.
  object* obj = read("nff\nobj\n3\n0 0 0 uv 0.5\n1 0 0 norm 1 2\n0 1 0\n1\n3 0 1 2 0xfff\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->vertex[0].flags & vf_has_uv, 0);
  EXPECT_EQ(obj->vertex[1].flags & vf_has_normal, 0);
  EXPECT_EQ(take_console(), "Line 4.\nV coordinate missing.\nLine 5.\nvertex normal missing.\nLoaded 1 object\n");
}

TEST_F(Nff, MemoryRunningOutIsAFailureThatKeepsCompletedObjects) {
  std::string one = write_text("one.nff", std::string("nff\n") + tri);
  // The first call clears the count, so per_object holds the allocations of reading a one-object
  // file.
  take_allocation_count();
  ASSERT_NE(read_nff_file(one.c_str()), nullptr);
  long per_object = take_allocation_count();
  reset_object_list();
  std::string three = write_text("three.nff", std::string("nff\n") + tri + tri + tri);
  take_console();
  {
    allocation_failure_scope failing(per_object + 2);  // the second object fails part-way
    EXPECT_EQ(read_nff_file(three.c_str()), nullptr);
  }
  EXPECT_EQ(load_status(), st_out_of_memory);
  // The first tri stays in the list, and no 'Loaded' line appears because the read as a whole
  // failed.
  EXPECT_EQ(object_count(), 1);
  std::string console = take_console();
  EXPECT_EQ(console.find("Loaded"), std::string::npos) << console;
  EXPECT_NE(console.find("Out of memory after 1 object; it is kept.\n"), std::string::npos) << console;
}

TEST_F(Nff, ObjectsAreSizedFromTheirAnnouncedCounts) {
  std::string text = "nff\n";
  // 300 three-vertex objects come first, then one announced with 100 vertices and no polys.
  for (int i = 0; i < 300; ++i) text += "o" + std::to_string(i) + "\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n";
  text += "wide\n100\n";
  for (int i = 0; i < 100; ++i) text += std::to_string(i) + " 0 0\n";
  text += "0\n";
  object* last = read(text);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(object_count(), 301);
  // The three-vertex objects get min_vertex_capacity and the 100-vertex one gets 120, both from
  // their announced counts rather than by growing, so no 'increased vertex space' notice appears.
  EXPECT_EQ(object_list.first_object->vertex_max, min_vertex_capacity);
  EXPECT_EQ(last->vertex_max, 120);
  EXPECT_EQ(object_list.last_object, last);
  EXPECT_EQ(take_console().find("increased vertex space"), std::string::npos);
}

TEST_F(Nff, NamesAreCutAtACharacterBoundary) {
  // 78 ASCII bytes and a 2-byte character: a cut at 79 bytes would split it.
  std::string name = std::string(78, 'n') + "\xc3\xa9" + "x";
  object* obj = read("nff\n" + name + "\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff _" + std::string(12, 'a') +
                     "\xc3\xa9\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(std::string(obj->name), std::string(78, 'n'));
  // The attribute name, 12 bytes and then the same two-byte character, also loses the whole
  // character.
  EXPECT_EQ(std::string(obj->poly->attributes->name), std::string(12, 'a'));
}
