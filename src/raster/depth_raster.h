// Filled triangles and lines with a depth buffer, in integer arithmetic only,
// so every platform and every program that draws a solid picture (the
// editor's preview, gimblet-tool render) gets the same pixels. Pixels are
// 0xAARRGGBB (alpha 0xff), as the toolkit's framebuffers. Invariant: depth
// holds, per pixel, the smallest depth drawn there since the last clear.
#pragma once
#include <cstdint>
#include <vector>

// Largest picture side: keeps every product of the fixed-point setup inside
// 64 bits.
constexpr int depth_picture_max_side = 8192;
// Positions carry this many fractional bits (1/16 pixel).
constexpr int depth_subpixel_bits = 4;
// Depth runs 0 (nearest) .. depth_far (farthest, and the cleared value).
constexpr uint32_t depth_far = (1u << 24) - 1;

struct depth_picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // row-major, width * height
  std::vector<uint32_t> depth;   // per pixel, 0..depth_far
};

// A corner in picture space: x, y in 1/16 pixels (pixel (i, j) has its centre
// at (16 i + 8, 16 j + 8)), z in 0..depth_far.
struct depth_point {
  int32_t x = 0, y = 0;
  uint32_t z = 0;
};

// Sizes the picture (each side clamped to 0..depth_picture_max_side), fills it
// with `background` and clears the depth.
void depth_clear(depth_picture& pic, int width, int height, uint32_t background);
// Fills the triangle's pixels whose centres lie inside it (on a shared edge
// exactly one of the two triangles takes the pixel: top-left rule) and are
// nearer than what was drawn there. Either winding; degenerate ones draw
// nothing.
void depth_triangle(depth_picture& pic, depth_point a, depth_point b, depth_point c, uint32_t pixel);
// One-pixel line from a to b, both ends drawn, pixels nearer than or as near
// as what is there.
void depth_line(depth_picture& pic, depth_point a, depth_point b, uint32_t pixel);
// A filled square of side 2 r + 1 around (x, y) (whole pixels) at depth z.
void depth_square(depth_picture& pic, int x, int y, int r, uint32_t z, uint32_t pixel);
