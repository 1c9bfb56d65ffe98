// Splitting large polys: pieces of at most the allowed corners that cover
// the poly exactly, in its winding, concave or not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/poly_split.h"
#include "model/poly_triangles.h"

namespace {

// n corners evenly spaced on the unit circle in XY, in counter-clockwise order, so always convex.
std::vector<vec3> circle(int n) {
  std::vector<vec3> out;
  for (int i = 0; i < n; i++) out.push_back({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n), 0.0});
  return out;
}

// Concave everywhere: radii alternate between the inner and outer circle.
std::vector<vec3> star(int corners) {
  std::vector<vec3> out = circle(corners);
  // Every odd corner is pulled in to 0.3 of the radius, so each of them is a reflex corner.
  for (int i = 1; i < corners; i += 2) out[i] = out[i] * 0.3;
  return out;
}

// A spiral strip, concave in one long run: out along one arm, back along
// the other.
std::vector<vec3> spiral(int corners) {
  // The first half of the corners runs outward over three turns (6π) with the radius growing. The
  // second half is filled from the end along an arm 0.8 further out, so the boundary goes out one
  // arm and back along the other.
  std::vector<vec3> out(corners);
  int half = corners / 2;
  for (int i = 0; i < half; i++) {
    double angle = 6.0 * M_PI * i / half, r = 1.0 + 0.5 * angle;
    out[i] = {r * std::cos(angle), r * std::sin(angle), 0.0};
    out[corners - 1 - i] = {(r + 0.8) * std::cos(angle), (r + 0.8) * std::sin(angle), 0.0};
  }
  return out;
}

}  // namespace

// The 936-corner case yields 934 triangles. An 80-corner piece holds 78 of them, and 934 / 78
// rounds up to 12 pieces.
TEST(poly_split_test, PiecesCoverTheFaceExactly) {
  struct {
    std::string name;
    std::vector<vec3> poly;
    size_t pieces;  // 0: not checked
  } cases[] = {
      {"80 corners stay one", circle(80), 1},
      {"81 corners", circle(81), 2},
      {"convex 936 corners", circle(936), 12},  // 934 triangles, 78 to a piece
      {"concave 200 corners", star(200), 0},
      {"spiral 300 corners", spiral(300), 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::uint32_t>> pieces;
    EXPECT_TRUE(split_poly(c.poly, 80, pieces));
    if (c.pieces) {
      EXPECT_EQ(pieces.size(), c.pieces);
    }
    // Each piece's area vector is projected onto the whole poly's direction. A piece with the same
    // winding has a projection equal to its own length. The projections must add up to the whole
    // area.
    vec3 whole = poly_area_vector(c.poly);
    double area = std::sqrt(dot(whole, whole)), sum = 0.0;
    std::vector<int> used(c.poly.size());
    for (const auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 80u);
      std::vector<vec3> corners;
      for (std::uint32_t i : piece) corners.push_back(c.poly[i]), used[i]++;
      vec3 a = poly_area_vector(corners);
      double along = dot(a, whole) / area;
      EXPECT_NEAR(along, std::sqrt(dot(a, a)), area * 1e-9) << "a piece with the wrong winding";
      sum += along;
      std::vector<std::uint32_t> tris;
      // Each piece must also triangulate cleanly on its own, which rules out pieces that cross
      // themselves.
      EXPECT_TRUE(triangulate_poly(corners, tris)) << "a piece that is not simple";
    }
    EXPECT_NEAR(sum, area, area * 1e-9);
    for (size_t i = 0; i < used.size(); i++) EXPECT_GT(used[i], 0) << "corner " << i;
  }
}

TEST(poly_split_test, ASelfCrossingFaceIsSplitAlongItsFan) {
  std::vector<vec3> poly = circle(100);
  // Swapping corners 10 and 60 makes the outline cross itself. split_poly then reports false and
  // falls back to fan pieces around corner 0.
  std::swap(poly[10], poly[60]);
  std::vector<std::vector<std::uint32_t>> pieces;
  EXPECT_FALSE(split_poly(poly, 80, pieces));
  size_t corners = 0;
  for (const auto& piece : pieces) {
    EXPECT_LE(piece.size(), 80u);
    EXPECT_EQ(piece.front() == 0 || piece.back() == 0, true) << "every fan piece holds corner 0";
    corners += piece.size();
  }
  EXPECT_EQ(pieces.size(), 2u);
  // 100 corners give 98 fan triangles, split as 78 + 20. That is pieces of 80 and 22 corners, 102
  // in all, because the pieces share corner 0 and one boundary corner.
  EXPECT_EQ(corners, 100u + 2);
}
