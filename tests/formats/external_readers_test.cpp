// Independent readers of what we write: assimp must read our NFF, OBJ, STL
// and PLY with the same vertices and triangles (and write OBJ, STL and PLY
// that we read back the same), POV-Ray must parse our export. A missing tool
// fails the test under CI and skips it elsewhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "formats/format_fixture.h"
#include "formats/nff_format.h"
#include "formats/obj_format.h"
#include "formats/ply_format.h"
#include "formats/stl_format.h"
#include "formats/pov_export.h"
#include "model/polys.h"
#include "support/system_facilities.h"

namespace {
class ExternalReaders : public format_fixture {
 protected:
  void SetUp() override {
    format_fixture::SetUp();
    if (!posix_system) GTEST_SKIP() << "assimp and POV-Ray run only beside the Linux build";
  }

  // Runs a command and returns its output and exit status.
  static int run(const std::string& command, std::string& output) {
    output.clear();
    FILE* p = popen((command + " </dev/null 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    return pclose(p);
  }

  // False (after failing or skipping) when the tool is not installed.
  static bool have_tool(const char* tool) {
    std::string out;
    if (run(std::string("command -v ") + tool, out) == 0) return true;
    if (std::getenv("CI")) ADD_FAILURE() << tool << " is not installed";
    else GTEST_LOG_(WARNING) << tool << " is not installed; skipping";
    return false;
  }

  static long number_after(const std::string& text, const char* label) {
    std::smatch m;
    std::regex re(std::string(label) + R"(:\s+(\d+))");
    return std::regex_search(text, m, re) ? std::stol(m[1]) : -1;
  }
};

// Three objects with normals, texture coordinates, text references and
// polys of 3 to 6 corners. Two-sided polys and poly names are left out:
// assimp moves two-sided polys into a mesh of their own (copying their
// vertices) and never returns from a "_name" attribute.
void make_scene() {
  object* a = make_big_object("spiral", 40);
  a->vertex[3].flags |= vf_has_normal;
  a->vertex[3].normal = {0, 0, 1};
  a->vertex[4].flags |= vf_has_uv;
  a->poly->attributes = new_poly_attributes("tex", "");
  make_object("cube", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
              {{{0, 1, 2, 3}, {255, 0, 0}}, {{4, 5, 6, 7}, {0, 255, 0}}, {{0, 1, 5, 4}, {0, 0, 255}}});
  make_object("hex", {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0}},
              {{{0, 1, 2, 3, 4, 5}, {9, 9, 9}}, {{0, 1, 2, 3, 4}, {1, 2, 3}}});
}
}  // namespace

TEST_F(ExternalReaders, AssimpReadsOurNff) {
  if (!have_tool("assimp")) return;
  make_scene();
  ASSERT_EQ(write_nff_all(path("scene.nff").c_str()), st_ok);
  long vertices = 0, triangles = 0;
  for (object* o = object_list.first_object; o; o = o->next) {
    vertices += o->vertices;
    for (poly* p = o->poly; p; p = p->next) triangles += p->n - 2;
  }
  std::string out;
  ASSERT_EQ(run("timeout 120 assimp info " + path("scene.nff"), out), 0) << out;
  EXPECT_EQ(number_after(out, "Meshes"), 3) << out;
  EXPECT_EQ(number_after(out, "Vertices"), vertices) << out;
  EXPECT_EQ(number_after(out, "Faces"), triangles) << out;
}

TEST_F(ExternalReaders, PovRayParsesOurExport) {
  if (!have_tool("povray")) return;
  object* obj = make_big_object("spiral", 30);
  ASSERT_EQ(write_pov_file(obj, path("scene.pov").c_str()), st_ok);
  std::string out;
  int status = run("cd " + dir + " && timeout 120 povray +Iscene.pov +Ox.png +W16 +H16 -D", out);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("Parse Error"), std::string::npos) << out;
  EXPECT_NE(out.find("Triangle "), std::string::npos) << out;  // the ray statistics name it
}

namespace {
// A closed box of quads and a fan of a hexagon: shared vertices, polys of
// 3 to 6 corners, several colours.
object* make_exchange_object() {
  object* obj = make_object("box", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                            {{{3, 2, 1, 0}, {255, 0, 0}}, {{4, 5, 6, 7}, {0, 255, 0}}, {{0, 1, 5, 4}, {0, 0, 255}},
                             {{1, 2, 6, 5}, {255, 0, 0}}, {{2, 3, 7, 6}, {9, 9, 9}}, {{3, 0, 4}, {1, 2, 3}},
                             {{3, 4, 7}, {1, 2, 3}}});
  set_current_object(obj);
  return obj;
}

long triangle_count(const object* obj) {
  long triangles = 0;
  for (const poly* p = obj->poly; p; p = p->next) triangles += p->n - 2;
  return triangles;
}
}  // namespace

TEST_F(ExternalReaders, AssimpReadsOurObjStlPly) {
  if (!have_tool("assimp")) return;
  object* obj = make_exchange_object();
  ASSERT_EQ(write_obj_file(obj, path("box.obj").c_str()), st_ok);
  ASSERT_EQ(write_stl_file(obj, path("box.stl").c_str()), st_ok);
  ASSERT_EQ(write_stl_file(obj, path("text.stl").c_str(), 1), st_ok);
  ASSERT_EQ(write_ply_file(obj, path("box.ply").c_str()), st_ok);
  ASSERT_EQ(write_ply_file(obj, path("text.ply").c_str(), 1), st_ok);
  for (poly* p = obj->poly; p; p = p->next) p->color = rgb{7, 7, 7};
  ASSERT_EQ(write_obj_file(obj, path("plain.obj").c_str()), st_ok);
  // assimp makes one mesh per material, copying the vertices each uses, and
  // keeps an STL vertex per position and facet normal: those vertex counts
  // are its own (-1: not compared).
  struct Case {
    const char* name;
    long meshes, vertices;
  };
  const Case cases[] = {{"box.obj", 5, -1},  {"plain.obj", 1, obj->vertices}, {"box.stl", 1, -1},
                        {"text.stl", 1, -1}, {"box.ply", 1, obj->vertices},   {"text.ply", 1, obj->vertices}};
  for (const Case& c : cases) {
    std::string out;
    ASSERT_EQ(run("timeout 120 assimp info " + path(c.name), out), 0) << c.name << out;
    EXPECT_EQ(number_after(out, "Meshes"), c.meshes) << c.name << out;
    if (c.vertices >= 0) {
      EXPECT_EQ(number_after(out, "Vertices"), c.vertices) << c.name << out;
    }
    EXPECT_EQ(number_after(out, "Faces"), triangle_count(obj)) << c.name << out;
  }
}

TEST_F(ExternalReaders, WeReadWhatAssimpWrites) {
  if (!have_tool("assimp")) return;
  object* obj = make_exchange_object();
  ASSERT_EQ(write_ply_file(obj, path("ours.ply").c_str()), st_ok);
  struct Case {
    const char* name;
    object* (*reader)(const char*);
  };
  const Case cases[] = {{"theirs.obj", read_obj_file}, {"theirs.stl", read_stl_file}, {"theirs.ply", read_ply_file}};
  for (const Case& c : cases) {
    std::string out;
    ASSERT_EQ(run("timeout 120 assimp export " + path("ours.ply") + " " + path(c.name), out), 0) << c.name << out;
    object* back = c.reader(path(c.name).c_str());
    ASSERT_NE(back, nullptr) << c.name << take_console();
    EXPECT_EQ(back->vertices, obj->vertices) << c.name;
    EXPECT_EQ(triangle_count(back), triangle_count(obj)) << c.name;
  }
}
