// The classic NFF dialect: told by content, every primitive tessellated with
// the counts the settings give, polys coloured by the fill before them, the
// scene's camera and lights ignored with one line, refusals naming the line.
#include <gtest/gtest.h>

#include <cmath>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "model/core_settings.h"
#include "model/object.h"

namespace {
class NffClassic : public format_fixture {
 protected:
  object* read(const std::string& text) { return read_nff_file(write_text("scene.nff", text).c_str()); }
};

// Every primitive once: a sphere, a cylinder, a cone to a point, a polygon
// and a polygon patch, with a fill before the last three.
const char* const scene =
    "# every primitive\n"
    "v\nfrom 0 -10 2\nat 0 0 0\nup 0 0 1\nangle 40\nhither 1\nresolution 64 48\n"
    "b 0.1 0.1 0.2\nl 5 -5 5\nl -5 -5 5 0.5 0.5 0.5\n"
    "s 0 0 0 2\n"
    "c 4 0 0 1 4 0 3 1\n"
    "f 1 0.5 0 0.8 0.2 10 0 1\n"
    "c -4 0 0 1.5 -4 0 2 0\n"
    "p 4\n0 0 5\n1 0 5\n1 1 5\n0 1 5\n"
    "pp 3\n0 0 6 0 0 1\n1 0 6 0 0 1\n0 1 6 0 0 1\n";

struct counts {
  int vertices, polys, triangles, quads;
};

counts count(const object* obj) {
  counts c{obj->vertices, obj->polys, 0, 0};
  for (const poly* p = obj->poly; p; p = p->next) (p->n == 3 ? c.triangles : c.quads) += p->n <= 4;
  return c;
}

vec3 centre_of(const poly* p) {
  vec3 sum{};
  for (int i = 0; i < p->n; ++i) sum = sum + p->vertices[i]->position;
  return sum / p->n;
}
}  // namespace

TEST_F(NffClassic, EveryPrimitiveIsTessellatedAsTheSettingsSay) {
  struct Case {
    int rings, segments;
    counts expected;
  };
  // Sphere: 2 poles + (rings - 1) rings of points; 2 fans of triangles and
  // rings - 2 bands of quads. Cylinder: 2 rings, one band of quads. Cone to
  // a point: a ring and its apex, a fan of triangles. Then the quad and the
  // triangle.
  const Case cases[] = {
      {8, 16, {114 + 32 + 17 + 4 + 3, 128 + 16 + 16 + 1 + 1, 32 + 16 + 1, 96 + 16 + 1}},
      {2, 3, {5 + 6 + 4 + 4 + 3, 6 + 3 + 3 + 1 + 1, 6 + 3 + 1, 3 + 1}},
      {5, 6, {26 + 12 + 7 + 4 + 3, 30 + 6 + 6 + 1 + 1, 12 + 6 + 1, 18 + 6 + 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rings) + " rings, " + std::to_string(c.segments) + " segments");
    core_settings.nff_rings = static_cast<int16_t>(c.rings);
    core_settings.nff_segments = static_cast<int16_t>(c.segments);
    reset_object_list();
    take_console();
    object* obj = read(scene);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(object_list.object_count, 1);
    EXPECT_STREQ(obj->name, "scene");
    counts got = count(obj);
    EXPECT_EQ(got.vertices, c.expected.vertices);
    EXPECT_EQ(got.polys, c.expected.polys);
    EXPECT_EQ(got.triangles, c.expected.triangles);
    EXPECT_EQ(got.quads, c.expected.quads);
    EXPECT_EQ(take_console(),
              "Classic NFF scene: viewpoint, 2 lights and background ignored (a model holds no camera or "
              "lighting).\n");
  }
}

TEST_F(NffClassic, SolidsFaceOutAndPolysTakeTheFillBeforeThem) {
  object* obj = read("s 1 2 3 2\nf 0 0 1 0 0 0 0 0\nc 0 0 0 1 0 0 4 0.5\n");
  ASSERT_NE(obj, nullptr);
  int sphere = 0, cone = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    vec3 c = centre_of(p);
    bool on_sphere = p->color == rgb{255, 255, 255};
    // Outward: the normal points away from the sphere's centre or the cone's axis.
    vec3 out = on_sphere ? c - vec3{1, 2, 3} : vec3{c.x, c.y, 0};
    EXPECT_GT(dot(p->normal, out), 0.0);
    if (on_sphere) {
      ++sphere;
      for (int i = 0; i < p->n; ++i) {
        vec3 d = p->vertices[i]->position - vec3{1, 2, 3};
        EXPECT_NEAR(std::sqrt(dot(d, d)), 2.0, 1e-12);
      }
    } else {
      ++cone;
      EXPECT_EQ(p->color, (rgb{0, 0, 255}));
    }
  }
  EXPECT_EQ(sphere, 128);
  EXPECT_EQ(cone, 16);
}

TEST_F(NffClassic, ToldFromTheSense8DialectByContent) {
  struct Case {
    const char* text;
    status_code status;
  };
  const Case cases[] = {
      {"# a comment first\n\ns 0 0 0 1\n", st_ok},
      {"p 3 0 0 0 1 0 0 0 1 0", st_ok},  // words, not lines, carry the entries
      {"nff\nversion 2.0\nbox\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n", st_ok},
      {"hello 1 2 3\n", st_not_nff},
      {"# only a comment\n", st_nothing_in_file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    reset_object_list();
    object* obj = read(c.text);
    EXPECT_EQ(obj != nullptr, c.status == st_ok);
    if (!obj) {
      EXPECT_EQ(load_status(), c.status);
    }
  }
}

TEST_F(NffClassic, RefusalsNameTheLineAndLeaveNothing) {
  struct Case {
    const char* text;
    const char* console;
  };
  const Case cases[] = {
      {"s 0 0 0\n", "Line 1: a sphere's radius missing at the end of the file\n"},
      {"s 0 0 0 1\nq 1 2\n", "Line 2: 'q' is no classic NFF entry (v, b, l, f, c, s, p or pp)\n"},
      {"p 2\n0 0 0\n1 0 0\n", "Line 1: a polygon needs a whole number of at least 3 corners\n"},
      {"p 3\n0 0 0\n1 0 x\n0 1 0\n", "Line 3: a polygon corner coordinate expected, not 'x'\n"},
      {"pp 3\n0 0 0 0 0 1\n1 0 0\n0 1 0 0 0 1\n", "Line 4: a polygon corner normal missing at the end of the file\n"},
      {"c 0 0 0 1 0 0 0 1\n", "Line 1: a cone needs two different ends and a radius\n"},
      {"s 0 0 0 0\n", "Line 1: a sphere needs a radius\n"},
      {"v\nfrom 0 0\nat 0 0 0\n", "Line 3: a viewpoint number expected, not 'at'\n"},
      {"f 1 nan 0\n", "Line 1: a fill colour expected, not 'nan'\n"},
      {"s 0 0 0 1\n\x01x\n", "Line 2: '?x' is no classic NFF entry (v, b, l, f, c, s, p or pp)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    take_console();
    EXPECT_EQ(read(c.text), nullptr);
    EXPECT_EQ(load_status(), st_nff_problem);
    EXPECT_EQ(take_console(), c.console);
    EXPECT_EQ(object_list.object_count, 0);
  }
  // A NUL byte is part of a word, never the end of one.
  take_console();
  EXPECT_EQ(read(std::string("s 0 0 0 1\n\0x\n", 13)), nullptr);
  EXPECT_EQ(take_console(), "Line 2: '?x' is no classic NFF entry (v, b, l, f, c, s, p or pp)\n");
}

// A 200-corner concave polygon (a star) becomes polys of at most 80 corners
// whose areas add up to the polygon's.
TEST_F(NffClassic, LongPolygonsAreSplitIntoPolysOfTheSameArea) {
  std::string text = "p 200\n";
  double area = 0.0;
  std::vector<vec3> points;
  for (int i = 0; i < 200; ++i) {
    double a = 2 * M_PI * i / 200, r = i % 2 ? 0.4 : 1.0;
    points.push_back({r * std::cos(a), r * std::sin(a), 0});
    text += std::to_string(points.back().x) + " " + std::to_string(points.back().y) + " 0\n";
  }
  object* obj = read(text);
  ASSERT_NE(obj, nullptr);
  for (int i = 0; i < 200; ++i) {
    const vec3& p = obj->vertex[i].position;
    const vec3& q = obj->vertex[(i + 1) % 200].position;
    area += (p.x * q.y - q.x * p.y) / 2;
  }
  double sum = 0.0;
  for (const poly* p = obj->poly; p; p = p->next) {
    EXPECT_LE(p->n, 80);
    for (int i = 0; i < p->n; ++i) {
      const vec3& a = p->vertices[i]->position;
      const vec3& b = p->vertices[(i + 1) % p->n]->position;
      sum += (a.x * b.y - b.x * a.y) / 2;  // negative for a piece of the wrong winding
    }
  }
  EXPECT_GT(obj->polys, 2);
  EXPECT_NEAR(sum, area, 1e-9);
  EXPECT_NE(take_console().find("1 face of more than 80 corners split into"), std::string::npos);
}
