// POV export: exact text, every poly as triangles in poly-list order,
// lines left out with a notice, the scene's camera and lights.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/pov_export.h"
#include "model/core_settings.h"
#include "model/lines.h"

namespace {
// Adds nothing to format_fixture: each test builds objects with its make_object and reads results
// through its path, read_text and take_console helpers.
class Pov : public format_fixture {};
}  // namespace

TEST_F(Pov, ExportsEveryPolyAsTrianglesNewestFirst) {
  // Four points of the unit square at z = 0 and three polys: a triangle over points 0, 1, 2, a
  // quad over all four in the order 0, 1, 3, 2, and a triangle over 3, 2, 1, each with its own
  // colour.
  object* obj = make_object("p", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                            {{{0, 1, 2}, {255, 128, 0}}, {{0, 1, 3, 2}, {1, 1, 1}}, {{3, 2, 1}, {0, 0, 255}}});
  ASSERT_EQ(write_pov_file(obj, path("a.pov").c_str()), st_ok);
  // The last poly given to make_object is written first and the first one last. The quad 0, 1, 3,
  // 2 becomes the triangles 2, 0, 1 and 3, 2, 1. Each colour channel is divided by 255, so 128
  // gives 0.501961 and 1 gives 0.003922. Every coordinate has six decimals, and the file ends with
  // one blank line.
  EXPECT_EQ(read_text(path("a.pov")),
            "// Persistence Of Vision raytracer file\n\n"
            "triangle {\n\t<1.000000, 1.000000, 0.000000>\n\t<0.000000, 1.000000, 0.000000>\n"
            "\t<1.000000, 0.000000, 0.000000>\n pigment {color rgb <0.000000, 0.000000, 1.000000>}\n}\n"
            "triangle {\n\t<0.000000, 1.000000, 0.000000>\n\t<0.000000, 0.000000, 0.000000>\n"
            "\t<1.000000, 0.000000, 0.000000>\n pigment {color rgb <0.003922, 0.003922, 0.003922>}\n}\n"
            "triangle {\n\t<1.000000, 1.000000, 0.000000>\n\t<0.000000, 1.000000, 0.000000>\n"
            "\t<1.000000, 0.000000, 0.000000>\n pigment {color rgb <0.003922, 0.003922, 0.003922>}\n}\n"
            "triangle {\n\t<0.000000, 0.000000, 0.000000>\n\t<1.000000, 0.000000, 0.000000>\n"
            "\t<0.000000, 1.000000, 0.000000>\n pigment {color rgb <1.000000, 0.501961, 0.000000>}\n}\n\n");
}

// The triangles of each poly: n - 2 of them, also for a concave poly, whose
// triangles stay inside it (no triangle's centre in its notch).
TEST_F(Pov, LargerPolysBecomeTrianglesThatCoverThem) {
  // triangles is how many "triangle {" blocks the written file must hold for the case's polys.
  struct Case {
    const char* name;
    std::vector<vec3> points;
    std::vector<poly_spec> polys;
    size_t triangles;
  };
  // Each poly of n corners counts n - 2: the quad 2, both hexagons 4, and the triangle plus the
  // quad 1 + 2 = 3.
  const Case cases[] = {
      {"quad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{0, 1, 2, 3}, {1, 1, 1}}}, 2},
      {"convex hexagon", {{2, 0, 0}, {1, 2, 0}, {-1, 2, 0}, {-2, 0, 0}, {-1, -2, 0}, {1, -2, 0}},
       {{{0, 1, 2, 3, 4, 5}, {1, 1, 1}}}, 4},
      {"concave L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
       {{{0, 1, 2, 3, 4, 5}, {1, 1, 1}}}, 4},
      {"triangle and quad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{0, 1, 2}, {1, 1, 1}}, {{0, 1, 2, 3}, {1, 1, 1}}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object* obj = make_object("m", c.points, c.polys);
    // Clears what earlier steps printed, so the check after the write sees only this write's
    // notices. None are expected, because every point lies in a poly and there are no lines.
    take_console();
    ASSERT_EQ(write_pov_file(obj, path("m.pov").c_str()), st_ok);
    EXPECT_EQ(take_console(), "");
    std::string text = read_text(path("m.pov"));
    size_t count = 0;
    // Stepping on from one past each match keeps the same match from being counted twice.
    for (size_t at = 0; (at = text.find("triangle {", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, c.triangles);
    // The L's notch is the square (1..2, 1..2): a fan from its inner corner
    // or across it would put a triangle there.
    EXPECT_EQ(text.find("<2.000000, 2.000000"), std::string::npos);
  }
}

TEST_F(Pov, LinesAndEmptyObjectsAreSaid) {
  // with_line adds one line from vertex 0 to vertex 2. console is the exact notice text expected
  // from the write.
  struct Case {
    std::vector<poly_spec> polys;
    bool with_line;
    status_code status;
    const char* console;
  };
  // In the first case point 3 is in no poly, so that one vertex is reported. In the second, two
  // quads use every point and only the line is reported. In the third there are no polys, so
  // nothing is written, and the notice names only the missing polys even though a line is present.
  const Case cases[] = {
      {{{{0, 1, 2}, {1, 1, 1}}}, false, st_ok, "Object 'm': 1 vertex of no poly left out (POV holds polys only).\n"},
      {{{{0, 1, 2, 3}, {1, 1, 1}}, {{3, 2, 1, 0}, {1, 1, 1}}}, true, st_ok,
       "Object 'm': 1 line left out (POV holds no lines).\n"},
      {{}, true, st_nothing_in_file, "Object 'm' not written: it has no polys, and POV holds polys only.\n"},
  };
  for (const Case& c : cases) {
    object* obj = make_object("m", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, c.polys);
    if (c.with_line) add_line(obj, &obj->vertex[0], &obj->vertex[2], rgb{1, 2, 3}, 1);
    take_console();
    ASSERT_EQ(write_pov_file(obj, path("m.pov").c_str()), c.status);
    EXPECT_EQ(take_console(), c.console);
  }
  // An object with neither vertices nor polys is also refused. Its console text is not checked.
  object* empty = make_object("e", {}, {});
  EXPECT_EQ(write_pov_file(empty, path("e.pov").c_str()), st_nothing_in_file);
}

// The four points span x 0..2 and z 0..2 at y = 0, so their box's centre is (1, 0, 1).
TEST_F(Pov, TheSceneLooksAtTheObjectFromInFront) {
  object* obj = make_object("s", {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, {{{0, 1, 2, 3}, {1, 1, 1}}});
  ASSERT_EQ(write_pov_file(obj, path("plain.pov").c_str()), st_ok);
  EXPECT_EQ(read_text(path("plain.pov")).find("camera"), std::string::npos);
  // Turning pov_scene on adds a camera and a light source ahead of the triangles. Without it, the
  // plain file has no "camera" at all.
  core_settings.pov_scene = 1;
  ASSERT_EQ(write_pov_file(obj, path("scene.pov").c_str()), st_ok);
  std::string text = read_text(path("scene.pov"));
  EXPECT_NE(text.find(" look_at <1.000000, 0.000000, 1.000000>\n"), std::string::npos);  // the box's centre
  EXPECT_NE(text.find(" sky <0, 0, 1>\n"), std::string::npos);
  EXPECT_NE(text.find("light_source"), std::string::npos);
  EXPECT_LT(text.find("camera"), text.find("triangle"));
}
