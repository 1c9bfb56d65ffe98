// The depth-buffered rasteriser on literal triangles: which pixel centres a
// triangle takes (a shared edge goes to exactly one side, either winding),
// the depth test in both drawing orders, depth across a triangle, lines and
// what is left out (degenerate, outside).
#include <gtest/gtest.h>

#include "raster/depth_raster.h"

namespace {

constexpr uint32_t back = 0xff000000, red = 0xffff0000, green = 0xff00ff00;
constexpr int sub = 1 << depth_subpixel_bits;

depth_point at(double x, double y, uint32_t z) {  // x, y in pixels
  return {static_cast<int32_t>(x * sub), static_cast<int32_t>(y * sub), z};
}

int count(const depth_picture& pic, uint32_t pixel) {
  int n = 0;
  for (uint32_t p : pic.pixels) n += p == pixel;
  return n;
}

uint32_t pixel_at(const depth_picture& pic, int x, int y) { return pic.pixels[y * pic.width + x]; }

TEST(DepthRaster, TakesThePixelCentresInsideTheTriangle) {
  depth_picture pic;
  depth_clear(pic, 8, 8, back);
  // Right triangle (0,0) (4,0) (0,4): centres (i + 0.5, j + 0.5) with i + j + 1 < 4, and the
  // three on the long edge (i + j + 1 == 4) exactly on it.
  depth_triangle(pic, at(0, 0, 10), at(4, 0, 10), at(0, 4, 10), red);
  EXPECT_EQ(pixel_at(pic, 0, 0), red);
  EXPECT_EQ(pixel_at(pic, 2, 0), red);
  EXPECT_EQ(pixel_at(pic, 4, 0), back);
  EXPECT_EQ(pixel_at(pic, 0, 4), back);
  EXPECT_EQ(pixel_at(pic, 3, 3), back);
  const int taken = count(pic, red);
  EXPECT_TRUE(taken == 6 || taken == 10) << taken;  // the long edge's 4 centres wholly or not at all
}

TEST(DepthRaster, TwoTrianglesOfASquareCoverEachPixelOnce) {
  // Corners off the pixel grid so many centres fall on the shared diagonal.
  const depth_point a = at(1, 1, 5), b = at(7, 1, 5), c = at(7, 7, 5), d = at(1, 7, 5);
  for (bool reversed : {false, true}) {
    depth_picture one, two;
    depth_clear(one, 8, 8, back);
    depth_clear(two, 8, 8, back);
    if (reversed) {
      depth_triangle(one, a, c, b, red);
      depth_triangle(two, a, d, c, red);
    } else {
      depth_triangle(one, a, b, c, red);
      depth_triangle(two, a, c, d, red);
    }
    EXPECT_EQ(count(one, red) + count(two, red), 36) << "reversed " << reversed;
    EXPECT_EQ(count(one, red), 21) << "reversed " << reversed;  // right of the diagonal, and the diagonal (its left edge)
  }
}

TEST(DepthRaster, NearerWinsInEitherOrder) {
  const depth_point big[3] = {at(0, 0, 500), at(16, 0, 500), at(0, 16, 500)};
  const depth_point small[3] = {at(1, 1, 100), at(6, 1, 100), at(1, 6, 100)};
  for (bool near_first : {false, true}) {
    depth_picture pic;
    depth_clear(pic, 16, 16, back);
    if (near_first) depth_triangle(pic, small[0], small[1], small[2], green);
    depth_triangle(pic, big[0], big[1], big[2], red);
    if (!near_first) depth_triangle(pic, small[0], small[1], small[2], green);
    EXPECT_EQ(pixel_at(pic, 2, 2), green) << near_first;
    EXPECT_EQ(pixel_at(pic, 10, 2), red) << near_first;
    EXPECT_EQ(pic.depth[2 * 16 + 2], 100u);
  }
}

TEST(DepthRaster, DepthRunsAcrossTheTriangle) {
  depth_picture pic;
  depth_clear(pic, 32, 4, back);
  depth_triangle(pic, at(0, 0, 0), at(32, 0, 3200), at(0, 64, 0), red);
  // Depth = 100 per pixel along x at the centres: 50, 150, ...
  for (int x = 0; x < 31; ++x) {
    EXPECT_EQ(pic.depth[x], static_cast<uint32_t>(100 * x + 50)) << x;
  }
}

TEST(DepthRaster, DrawsNothingForDegenerateOrOutsideTriangles) {
  depth_picture pic;
  depth_clear(pic, 8, 8, back);
  depth_triangle(pic, at(0, 0, 1), at(4, 4, 1), at(8, 8, 1), red);      // a line
  depth_triangle(pic, at(-9, -9, 1), at(-1, -9, 1), at(-9, -1, 1), red);  // above and left
  depth_triangle(pic, at(9, 9, 1), at(20, 9, 1), at(9, 20, 1), red);      // below and right
  EXPECT_EQ(count(pic, red), 0);
  depth_triangle(pic, at(-100, -100, 1), at(200, -100, 1), at(-100, 200, 1), red);  // covers all
  EXPECT_EQ(count(pic, red), 64);
}

TEST(DepthRaster, LinesDrawBothEndsAndHideBehindNearerFaces) {
  depth_picture pic;
  depth_clear(pic, 10, 3, back);
  depth_triangle(pic, at(4, 0, 10), at(6, 0, 10), at(4, 40, 10), red);  // columns 4 and 5, near
  depth_line(pic, at(0.5, 1.5, 20), at(9.5, 1.5, 20), green);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(pixel_at(pic, x, 1), x == 4 || x == 5 ? red : green) << x;
  depth_line(pic, at(0.5, 0.5, 10), at(9.5, 0.5, 10), green);  // as near as the face: drawn over it
  EXPECT_EQ(pixel_at(pic, 4, 0), green);
}

TEST(DepthRaster, ClearSizesWithinTheLimits) {
  depth_picture pic;
  depth_clear(pic, -3, depth_picture_max_side + 5, back);
  EXPECT_EQ(pic.width, 0);
  EXPECT_EQ(pic.height, depth_picture_max_side);
  EXPECT_TRUE(pic.pixels.empty());
  depth_triangle(pic, at(0, 0, 1), at(4, 0, 1), at(0, 4, 1), red);  // nothing to draw into
}

}  // namespace
