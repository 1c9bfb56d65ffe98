// The OBJ reader and writer: corner forms, negative numbers, objects,
// materials, fanning of long faces, refusals with their lines, round trips.
#include <gtest/gtest.h>

#include "base/file_access.h"

#include "model/vertex_limit.h"
#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/obj_format.h"
#include "formats/reader_support.h"
#include "model/lines.h"

namespace {
// Fixture for OBJ reads: read writes the text to t.obj in the test directory and passes that path
// to the OBJ reader, so an object takes the name "t" unless the text gives it one with "o" or "g".
class Obj : public format_fixture {
 protected:
  // Returns the last object the reader made, which is what ObjectsLinesAndMaterials uses as its
  // second object, or null when the file is refused.
  object* read(const std::string& text) { return read_obj_file(write_text("t.obj", text).c_str()); }
};
const char* const square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
}  // namespace

TEST_F(Obj, CornerFormsAndNegativeNumbersNameTheSameVertices) {
  // Each text adds one face to the square in another corner form. Texture and normal numbers are
  // read but only the vertex number matters here. In the negative form, with four vertices read,
  // -4 is the first and -1 the last.
  const char* faces[] = {
      "f 1 2 3 4\n",
      "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n",
      "vn 0 0 1\nf 1//1 2//1 3//1 4//1\n",
      "vt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1 4/1/1\n",
      "f -4 -3 -2 -1\n",
  };
  for (const char* f : faces) {
    object* obj = read(std::string(square) + f);
    ASSERT_NE(obj, nullptr) << f << take_console();
    EXPECT_STREQ(obj->name, "t");
    ASSERT_EQ(obj->vertices, 4);
    ASSERT_EQ(obj->polys, 1);
    // corner_slots gives each corner's vertex index, so 0 to 3 shows that the 1-based file numbers
    // and the negative ones both land on the same four slots.
    EXPECT_EQ(corner_slots(obj, obj->poly), (std::vector<int>{0, 1, 2, 3})) << f;
    delete_object(obj);
  }
}

TEST_F(Obj, ObjectsLinesAndMaterials) {
  // Kd "0.5 2 -1" checks how colours convert: 0.5 becomes 128, 2 is clamped to 255 and -1 to 0, as
  // the expected colour of the second face shows.
  write_text("t.mtl", "newmtl red\nKd 1 0 0\nnewmtl half\nKd 0.5 2 -1\n");
  // Vertex numbers run over the whole file, not over each object: the face "1 3 5" in "second"
  // uses two points from "first" and the one new point, and "l 3 4 5" uses three more.
  object* last = read("mtllib t.mtl\no first\n" + std::string(square) +
                      "usemtl red\nf 1 2 3\nusemtl half\nf 1 3 4\n"
                      "o second\nv 5 5 5\nf 1 3 5\nl 3 4 5\n");
  ASSERT_NE(last, nullptr) << take_console();
  ASSERT_EQ(object_count(), 2);
  object* first = object_list.first_object;
  EXPECT_STREQ(first->name, "first");
  EXPECT_EQ(first->vertices, 4);
  EXPECT_EQ(first->polys, 2);
  // Polys are kept newest first, so the list head is the "half" face read last.
  EXPECT_EQ(first->poly->color, (rgb{128, 255, 0}));  // newest first
  EXPECT_EQ(first->poly->next->color, (rgb{255, 0, 0}));
  // The second object holds copies of the points it uses, in file order.
  EXPECT_STREQ(last->name, "second");
  // "second" uses file vertices 1, 3, 4 and 5 and copies each once in file order, so slot 3 holds
  // the point 5 5 5.
  ASSERT_EQ(last->vertices, 4);
  EXPECT_EQ(last->vertex[3].position, (vec3{5, 5, 5}));
  EXPECT_EQ(last->polys, 1);
  // The three-point "l" line becomes two segments, 3 to 4 and 4 to 5.
  EXPECT_EQ(last->lines, 2);
}

TEST_F(Obj, AGroupWithoutANameKeepsTheLastName) {
  // The unnamed "g" gives the second group the name "a" again. The groups use vertices 1 to 3 and
  // 5 to 7 and share none, so with no "o" in the file they are read as two objects.
  ASSERT_NE(read("g a\n" + std::string(square) + "f 1 2 3\ng\nv 5 5 5\nv 6 5 5\nv 5 6 5\nf 5 6 7\n"), nullptr);
  ASSERT_EQ(object_count(), 2);
  EXPECT_STREQ(object_list.first_object->name, "a");
  EXPECT_STREQ(object_list.first_object->next->name, "a");
}

// "o" starts objects; "g" and "usemtl" only group and colour polys inside
// one, unless the file has no "o": then each group is an object, as long as
// no two groups share a vertex.
TEST_F(Obj, GroupsAreObjectsOnlyInFilesWithoutObjectsAndWhenApart) {
  write_text("t.mtl", "newmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n");
  const std::string cube_points = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n";
  // Only bottom says "usemtl red". Top and the four sides keep blue, because the material stays in
  // force until the next "usemtl", giving one red and five blue faces.
  const std::string cube_faces = "g bottom\nusemtl red\nf 1 4 3 2\ng top\nusemtl blue\nf 5 6 7 8\n"
                                 "g sides\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
  // Two triangles that share no vertex: left uses 1 to 3 and right uses 4 to 6.
  const std::string apart = "g left\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
                            "g right\nv 5 0 0\nv 6 0 0\nv 5 1 0\nf 4 5 6\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> objects;
    // Searching for "" finds a match at position 0, so an empty piece accepts any console text.
    const char* console;  // a piece of the console text, "" for none
  } cases[] = {
      {"groups inside an object", "mtllib t.mtl\no cube\n" + cube_points + cube_faces, {"cube"}, ""},
      {"groups sharing vertices, no object", "mtllib t.mtl\n" + cube_points + cube_faces, {"t"},
       "4 groups share vertices: read as one object 't'.\n"},
      {"groups apart, no object", apart, {"left", "right"}, ""},
      {"groups apart inside objects", "o one\n" + apart + "o two\nv 9 9 9\nv 8 9 9\nv 9 8 9\nf 7 8 9\n",
       {"one", "two"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty object list and empty console, so neither names nor messages
    // carry over from the previous case.
    reset_object_list();
    take_console();
    ASSERT_NE(read(c.text), nullptr);
    std::vector<std::string> names;
    for (const object* o = object_list.first_object; o; o = o->next) names.push_back(o->name);
    EXPECT_EQ(names, c.objects);
    EXPECT_NE(take_console().find(c.console), std::string::npos);
  }
  // The one cube keeps its eight corners shared and each face's colour.
  reset_object_list();
  // The cube is read again on its own to look at the shared corners and colours.
  object* cube = read("mtllib t.mtl\no cube\n" + cube_points + cube_faces);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->vertices, 8);
  EXPECT_EQ(cube->polys, 6);
  int red = 0, blue = 0;
  for (const poly* p = cube->poly; p; p = p->next) {
    red += p->color == rgb{255, 0, 0};
    blue += p->color == rgb{0, 0, 255};
  }
  EXPECT_EQ(red, 1);
  EXPECT_EQ(blue, 5);
}

TEST_F(Obj, MissingMaterialsCostOnlyColours) {
  object* obj = read("mtllib none.mtl\n" + std::string(square) + "usemtl red\nf 1 2 3\n");
  ASSERT_NE(obj, nullptr);
  // The material file cannot be opened and "red" is then undefined, so the poly is white. The read
  // still succeeds.
  EXPECT_EQ(obj->poly->color, (rgb{255, 255, 255}));
  EXPECT_EQ(take_console(),
            "Can't open file '" + dir + "/none.mtl' for input\n"
            "Line 1: material file 'none.mtl' not read; its colours are left white.\n"
            "Line 6: material 'red' has no colour; white is used.\n");
}

// The writer names the material file after the OBJ file, spaces and all.
TEST_F(Obj, MaterialFileNamedWithSpaces) {
  write_text("my red part.mtl", "newmtl red\nKd 1 0 0\n");
  // The material name is taken as the rest of the mtllib line, not its first word, so the spaces
  // stay part of the file name.
  object* obj = read("mtllib my red part.mtl\n" + std::string(square) + "usemtl red\nf 1 2 3\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->poly->color, (rgb{255, 0, 0}));
  EXPECT_EQ(take_console(), "");
}

// A material file saved with a UTF-8 mark gives its colours; one in UTF-16
// costs them, saying why.
TEST_F(Obj, MaterialFilesWithByteOrderMarks) {
  // A UTF-8 byte order mark before "newmtl" is skipped, so the first material is still recognised
  // and no message is printed.
  write_text("marked.mtl", "\xef\xbb\xbfnewmtl red\nKd 1 0 0\n");
  object* obj = read("mtllib marked.mtl\n" + std::string(square) + "usemtl red\nf 1 2 3\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->poly->color, (rgb{255, 0, 0}));
  EXPECT_EQ(take_console(), "");
  // A UTF-16 mark followed by two-byte characters; the length 8 is passed because the embedded
  // zero bytes would otherwise end the string.
  write_text("wide.mtl", std::string("\xff\xfen\0e\0w\0", 8));
  obj = read("mtllib wide.mtl\n" + std::string(square) + "f 1 2 3\n");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(take_console(),
            "Line 1: material file 'wide.mtl' not read (UTF-16 text: save the file as UTF-8); its colours are left "
            "white.\n");
  // The refused material file leaves no problem recorded against the OBJ read itself.
  EXPECT_EQ(file_problem(), "");
}

TEST_F(Obj, LongFacesAreSplitWithAConsoleLine) {
  for (int n : {80, 81, 200}) {
    std::string text, face = "f";
    // Points lie on the parabola y = x squared, so no three of them are in a line.
    for (int i = 0; i < n; ++i) text += "v " + std::to_string(i) + " " + std::to_string(i * i) + " 0\n";
    for (int i = 1; i <= n; ++i) face += " " + std::to_string(i);
    take_console();
    object* obj = read(text + face + "\n");
    ASSERT_NE(obj, nullptr);
    // A face of n corners fans into n - 2 triangles, at most 78 to a piece of 80 corners. For 81
    // corners, 79 triangles give pieces of 78 and 1; for 200 corners, 198 triangles give 78, 78
    // and 42, which is three polys.
    EXPECT_EQ(obj->polys, n == 80 ? 1 : n == 81 ? 2 : 3);  // 78 triangles' worth to a piece
    int corners = 0;
    for (const poly* p = obj->poly; p; p = p->next) {
      EXPECT_LE(p->n, 80);
      corners += p->n;
    }
    // For 200 corners the pieces hold 80 + 80 + 44 = 204 = 200 + 2 * 2.
    EXPECT_EQ(corners, n + 2 * (obj->polys - 1));  // each cut adds its diagonal's two ends again
    // The message appears only when a face was split, that is for n above 80.
    EXPECT_EQ(take_console().find("1 face of more than 80 corners split into") != std::string::npos, n > 80);
    delete_object(obj);
  }
}

TEST_F(Obj, RefusalsLeaveNothingAndNameTheLine) {
  struct Case {
    std::string text;
    status_code status;
    const char* console;
  };
  const Case cases[] = {
      {"", st_nothing_in_file, ""},
      {"# only a comment\ns off\n", st_nothing_in_file, ""},
      {"v 1 2\n", st_nff_bad_vertex, "Line 1: a vertex needs three numbers\n"},
      {"v 1 2 x\n", st_nff_bad_vertex, "Line 1: a vertex needs three numbers\n"},
      {"v 1 2 nan\n", st_nff_bad_vertex, "Line 1: a vertex needs three numbers\n"},
      {std::string(square) + "f 1 2\n", st_nff_bad_polygon, "Line 5: a face needs at least 3 corners\n"},
      {std::string(square) + "f 1 2 5\n", st_bad_face, "Line 5: corner '5' names no vertex read before it\n"},
      {std::string(square) + "f 1 2 0\n", st_bad_face, "Line 5: corner '0' names no vertex read before it\n"},
      {std::string(square) + "f 1 2 -5\n", st_bad_face, "Line 5: corner '-5' names no vertex read before it\n"},
      {std::string(square) + "f 1 2 3x\n", st_bad_face, "Line 5: corner '3x' names no vertex read before it\n"},
      {std::string(square) + "f 1 2/1 3\n", st_bad_face, "Line 5: corner '2/1' has a bad texture or normal number\n"},
      {std::string(square) + "vn 0 0 1\nf 1 2//2 3\n", st_bad_face,
       "Line 6: corner '2//2' has a bad texture or normal number\n"},
      {std::string(square) + "f 1 2/ 3\n", st_bad_face, "Line 5: corner '2/' has a bad texture or normal number\n"},
      {std::string(square) + "l 1\n", st_nff_bad_polygon, "Line 5: a line needs at least 2 vertices\n"},
      {std::string(square) + "f 1 2 3\no b\nf 1 2 9\n", st_bad_face,
       "Line 7: corner '9' names no vertex read before it\n"},
  };
  for (const Case& c : cases) {
    take_console();
    EXPECT_EQ(read(c.text), nullptr) << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    EXPECT_EQ(take_console(), c.console) << c.text;
    EXPECT_EQ(object_count(), 0) << c.text;
  }
}

TEST_F(Obj, TheVertexLimitIsReportedAndNothingKept) {
  std::string full;
  // Exactly as many vertex lines as one object may hold.
  for (int i = 0; i < max_vertices_per_object(); ++i) full += "v " + std::to_string(i) + " 0 0\n";
  // Each object holds the points declared in it: two full objects read.
  object* obj = read("o a\n" + full + "f 1 2 3\no b\n" + full + "f -1 -2 -3\n");
  ASSERT_NE(obj, nullptr) << take_console();
  EXPECT_EQ(object_count(), 2);
  EXPECT_EQ(obj->vertices, max_vertices_per_object());
  delete_all_objects();
  // One point more in the second: the first object goes too.
  take_console();
  // One point past the limit in "b" refuses the whole read, and the already complete "a" is
  // dropped too.
  EXPECT_EQ(read("o a\n" + full + "f 1 2 3\no b\n" + full + "v -1 0 0\nf -1 -2 -3\n"), nullptr);
  EXPECT_EQ(load_status(), st_bad_vertex_number);
  EXPECT_EQ(object_count(), 0);
  // The message names the object and its count, one more than the limit.
  std::string expected = "Object 'b' has " + std::to_string(max_vertices_per_object() + 1) +
                         " vertices (an object holds at most 761; raise max_vertices in gim.opt, up to 65535).\n";
  EXPECT_NE(take_console().find(expected), std::string::npos);
}

TEST_F(Obj, WritesAndReadsBackWithColoursAndLines) {
  // Three colours over three faces, with red used twice; the coordinate 3e10 checks number
  // formatting.
  object* obj = make_object("my shape", {{0.1, -2, 3e10}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}},
                            {{{0, 1, 2}, {255, 0, 0}}, {{1, 3, 2}, {0, 0, 255}}, {{3, 0, 1}, {255, 0, 0}}});
  add_line(obj, &obj->vertex[0], &obj->vertex[3], rgb{1, 2, 3}, 1);
  ASSERT_EQ(write_obj_file(obj, path("out.obj").c_str()), st_ok);
  std::string text = read_text(path("out.obj"));
  // The material file is named after the output file, and vertices are written in the shortest
  // form, with 3e10 as 3e+10.
  EXPECT_NE(text.find("mtllib out.mtl\no my shape\nv 0.1 -2 3e+10\n"), std::string::npos);
  // A usemtl precedes every face, even a repeat of red after blue. Faces are written in list order
  // with 1-based numbers, and the line follows the faces.
  EXPECT_NE(text.find("usemtl gim_FF0000\nf 1 2 3\nusemtl gim_0000FF\nf 2 4 3\nusemtl gim_FF0000\nf 4 1 2\nl 1 4\n"),
            std::string::npos);
  // Each colour is written once as gim_ plus its hex red, green and blue, in name order, with Kd
  // on a 0 to 1 scale.
  EXPECT_EQ(read_text(path("out.mtl")),
            "# Materials written by Gimblet: each poly colour as a diffuse colour\n\n"
            "newmtl gim_0000FF\nKd 0 0 1\n\nnewmtl gim_FF0000\nKd 1 0 0\n");
  object* back = read_obj_file(path("out.obj").c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->name, "my shape");
  ASSERT_EQ(back->vertices, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back->vertex[i].position, obj->vertex[i].position);
  ASSERT_EQ(back->polys, 3);
  // The first poly read back has the same corners as the first one written.
  EXPECT_EQ(corner_slots(back, back->poly), corner_slots(obj, obj->poly));
  EXPECT_EQ(back->poly->next->color, (rgb{0, 0, 255}));
  EXPECT_EQ(back->lines, 1);
  // An object without vertices produces no file content and reports nothing in file.
  EXPECT_EQ(write_obj_file(make_object("e", {}, {}), path("e.obj").c_str()), st_nothing_in_file);
}

TEST_F(Obj, MaterialPathReplacesTheExtension) {
  // The last extension is replaced whatever its case. A dot in a directory is not taken as an
  // extension, and a name that is only ".obj" counts as having none, so ".mtl" is appended.
  EXPECT_EQ(obj_material_path("/a/b.obj"), "/a/b.mtl");
  EXPECT_EQ(obj_material_path("/a.d/b"), "/a.d/b.mtl");
  EXPECT_EQ(obj_material_path("b.x.OBJ"), "b.x.mtl");
  EXPECT_EQ(obj_material_path("/a/.obj"), "/a/.obj.mtl");
}

// Every object with vertices goes into one file, vertex numbers running on
// over the objects; an empty object is left out. Read back, each object comes
// back under its own name with its own polys and lines.
TEST_F(Obj, EveryObjectGoesIntoOneFile) {
  make_object("first", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {255, 0, 0}}});
  make_object("empty", {}, {});
  // "second" has four points and a quad plus one line from its first to its third point.
  object* b = make_object("second", {{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}}, {{{0, 1, 2, 3}, {0, 255, 0}}});
  add_line(b, &b->vertex[0], &b->vertex[2], rgb{1, 2, 3}, 1);
  // The first argument selects OBJ, and every object in the list is written into the one file.
  ASSERT_EQ(write_mesh_file(ft_obj, 1, path("all.obj").c_str()), st_ok);
  const std::string text = read_text(path("all.obj"));
  EXPECT_NE(text.find("o first\n"), std::string::npos);
  EXPECT_EQ(text.find("o empty\n"), std::string::npos);
  // The three points of "first" come before these, so the four points of "second" are numbered 4
  // to 7 and its line from slots 0 and 2 becomes "l 4 6".
  EXPECT_NE(text.find("o second\nv 5 0 0\nv 6 0 0\nv 6 1 0\nv 5 1 0\nusemtl gim_00FF00\nf 4 5 6 7\nl 4 6\n"),
            std::string::npos);
  reset_object_list();
  ASSERT_NE(read_obj_file(path("all.obj").c_str()), nullptr);
  ASSERT_EQ(object_list.object_count, 2);
  const object* first = object_list.first_object;
  const object* second = first->next;
  EXPECT_STREQ(first->name, "first");
  EXPECT_EQ(first->vertices, 3);
  EXPECT_EQ(first->polys, 1);
  EXPECT_STREQ(second->name, "second");
  EXPECT_EQ(second->vertices, 4);
  EXPECT_EQ(second->polys, 1);
  EXPECT_EQ(second->lines, 1);
  EXPECT_EQ(second->poly->color, (rgb{0, 255, 0}));
  reset_object_list();
  // With an empty list, nothing is written.
  EXPECT_EQ(write_obj_all(path("none.obj").c_str()), st_nothing_in_file);
}
