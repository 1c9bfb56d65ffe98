// The solid picture on literal meshes with known pixels: a cube of six
// colours from iso shows its three front faces in their own colours and
// three shades, a near quad hides a far one whatever the order, back faces
// of two-sided polys are darker and of one-sided ones left out, lines and the
// wireframe overlay, hidden polys, and the named views.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/lines.h"
#include "model/object.h"
#include "scene/scene_render.h"
#include "support/core_fixture.h"
#include "support/mesh_builders.h"

namespace {

constexpr rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

struct channels {
  int r, g, b;
};
channels at(const depth_picture& pic, int x, int y) {
  const uint32_t p = pic.pixels[y * pic.width + x];
  return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)};
}

class SceneRender : public core_fixture {
 protected:
  depth_picture pic;

  void draw(const std::vector<const object*>& objects, const char* view_name, int size = 64, bool wireframe = false) {
    scene_view view;
    ASSERT_TRUE(set_named_view(view, view_name));
    view.wireframe = wireframe;
    render_scene(objects, view, size, size, pic);
  }
  bool background(int x, int y) const { return pic.pixels[y * pic.width + x] == scene_view{}.background; }
};

// Corners of the cube -1..1; each face wound so its normal points out.
object* six_colour_cube() {
  const std::vector<vec3> corners = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                     {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  return make_object("cube", corners,
                     {{{1, 2, 6, 5}, red},           // +X
                      {{3, 7, 6, 2}, green},         // +Y
                      {{0, 3, 2, 1}, blue},          // -Z
                      {{0, 4, 7, 3}, {255, 255, 0}},  // -X
                      {{0, 1, 5, 4}, {0, 255, 255}},  // -Y
                      {{4, 5, 6, 7}, {255, 0, 255}}});  // +Z
}

// A square of side 2 s centred at (0, 0, z), facing -Z (toward the front view's eye).
object* square_facing_front(const char* name, double s, double z, rgb colour) {
  return make_object(name, {{-s, -s, z}, {-s, s, z}, {s, s, z}, {s, -s, z}}, {{{0, 1, 2, 3}, colour}});
}

TEST_F(SceneRender, CubeFromIsoShowsThreeFacesInThreeShadesOfTheirColours) {
  const object* cube = six_colour_cube();
  draw({cube}, "iso");
  const channels top = at(pic, 32, 16), front = at(pic, 19, 40), right = at(pic, 45, 40);
  EXPECT_GT(top.g, 0);
  EXPECT_EQ(top.r + top.b, 0);
  EXPECT_GT(front.b, 0);
  EXPECT_EQ(front.r + front.g, 0);
  EXPECT_GT(right.r, 0);
  EXPECT_EQ(right.g + right.b, 0);
  // The light is above and to the left: the top brightest, the right face darkest.
  EXPECT_GT(top.g, front.b);
  EXPECT_GT(front.b, right.r);
  EXPECT_TRUE(background(0, 0));
  EXPECT_TRUE(background(63, 63));
}

TEST_F(SceneRender, NearQuadHidesFarQuadInEitherOrder) {
  for (bool near_first : {false, true}) {
    start_core();
    std::vector<const object*> objects;
    if (near_first) objects.push_back(square_facing_front("near", 0.5, -1.0, green));
    objects.push_back(square_facing_front("far", 2.0, 1.0, red));
    if (!near_first) objects.push_back(square_facing_front("near", 0.5, -1.0, green));
    draw(objects, "front");
    EXPECT_GT(at(pic, 32, 32).g, 0) << near_first;
    EXPECT_EQ(at(pic, 32, 32).r, 0) << near_first;
    EXPECT_GT(at(pic, 16, 32).r, 0) << near_first;  // the far quad beside the near one
  }
}

TEST_F(SceneRender, BackFacesOfTwoSidedPolysAreDarkerAndOfOneSidedLeftOut) {
  object* square = square_facing_front("square", 1.0, 0.0, {200, 200, 200});
  draw({square}, "front");
  const int front_shade = at(pic, 32, 32).r;
  object* turned = make_object("turned", {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {{{0, 1, 2, 3}, {200, 200, 200}}});
  draw({turned}, "back");  // its front face, seen as the first square was
  EXPECT_EQ(at(pic, 32, 32).r, front_shade);
  draw({square}, "back");
  EXPECT_TRUE(background(32, 32)) << "one-sided back face";
  square->poly->flags |= pf_both_sides;
  draw({square}, "back");
  EXPECT_GT(at(pic, 32, 32).r, 0);
  EXPECT_LT(at(pic, 32, 32).r, front_shade);
  EXPECT_LT(face_shade({0, 0, -1}, true), face_shade({0, 0, -1}, false));
}

TEST_F(SceneRender, LinesInTheirColourWireframeOverFacesHiddenPolysLeftOut) {
  object* square = square_facing_front("square", 1.0, 0.0, {200, 200, 200});
  draw({square}, "front", 64, true);
  int edge_pixels = 0;
  for (int x = 0; x < 64; ++x) edge_pixels += pic.pixels[32 * 64 + x] == 0xff000000u;
  EXPECT_EQ(edge_pixels, 2);  // the left and right edges cross the middle row
  add_line(square, &square->vertex[0], &square->vertex[2], blue, 1);
  draw({square}, "front");
  int line_pixels = 0;  // the diagonal crosses the middle row once
  for (int x = 0; x < 64; ++x) line_pixels += pic.pixels[32 * 64 + x] == 0xff0000ffu;
  EXPECT_EQ(line_pixels, 1);
  square->poly->flags |= pf_hidden;
  draw({square}, "front");
  EXPECT_TRUE(background(40, 30));
}

// An L facing the front view, its notch at the upper right; listed from a
// corner whose fan would reach across the notch.
TEST_F(SceneRender, ConcavePolysKeepTheirNotch) {
  const object* l = make_object("L", {{2, -2, 0}, {-2, -2, 0}, {-2, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}},
                                {{{0, 1, 2, 3, 4, 5}, red}});
  draw({l}, "front");
  EXPECT_TRUE(background(35, 15)) << "inside the notch, where a fan from the first corner reaches";
  EXPECT_TRUE(background(43, 21));
  EXPECT_GT(at(pic, 21, 43).r, 0);
  EXPECT_GT(at(pic, 21, 21).r, 0);
  EXPECT_GT(at(pic, 43, 43).r, 0);
}

TEST_F(SceneRender, NamedViewsLookAlongTheEditorsAxes) {
  const struct {
    const char* name;
    vec3 h, v, f;
  } cases[] = {
      {"front", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},   {"back", {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {"right", {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  {"left", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"top", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},    {"bottom", {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    scene_view view;
    ASSERT_TRUE(set_named_view(view, c.name));
    const scene_frame fr = view_frame(view);
    expect_near(fr.h, c.h, 1e-12);
    expect_near(fr.v, c.v, 1e-12);
    expect_near(fr.f, c.f, 1e-12);
  }
  scene_view view;
  EXPECT_FALSE(set_named_view(view, "sideways"));
  EXPECT_EQ(view.azimuth, scene_view{}.azimuth);
  const scene_frame iso = view_frame(view);  // the default: from (+X, +Y, -Z)
  EXPECT_LT(iso.f.x, 0);
  EXPECT_LT(iso.f.y, 0);
  EXPECT_GT(iso.f.z, 0);
}

TEST_F(SceneRender, PolysOfUnplaceableVerticesAreLeftOutTheOthersDrawn) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  object* obj = make_object("odd", {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {nan, 0, 0}, {0, inf, 0}},
                            {{{0, 1, 2}, red}, {{0, 1, 3}, green}, {{0, 4, 2}, green}});
  add_line(obj, &obj->vertex[0], &obj->vertex[3], blue, 1);
  draw({obj}, "front");
  int red_pixels = 0, others = 0;
  for (uint32_t p : pic.pixels) {
    red_pixels += (p & 0xffff) == 0 && p != 0xff000000u;
    others += p != scene_view{}.background && (p & 0xffff) != 0;
  }
  EXPECT_GT(red_pixels, 0);
  EXPECT_EQ(others, 0);
}

TEST_F(SceneRender, NothingToDrawLeavesTheBackground) {
  object* empty = new_object(20);
  draw({empty}, "iso", 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_TRUE(background(x, y));
  draw({}, "iso", 16);
  EXPECT_EQ(pic.width, 16);
}

}  // namespace
