// Depth-buffered triangles and lines in integer arithmetic. A triangle is
// drawn a row at a time: each edge function gives the row's first or last
// pixel by one division, and the depth along the row steps exactly (a
// quotient and a remainder, so every pixel's depth is floor of its true value
// without a division per pixel).
#include "raster/depth_raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int64_t one_pixel = 1 << depth_subpixel_bits;
constexpr int64_t half_pixel = one_pixel / 2;

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// E(p) = a x + b y + c, positive on the triangle's side; `bias` 1 leaves the
// edge's own pixels to the neighbour (not a top or left edge).
struct edge_function {
  int64_t a = 0, b = 0, c = 0, bias = 0;
};

edge_function make_edge(depth_point u, depth_point v) {
  edge_function e;
  e.a = static_cast<int64_t>(u.y) - v.y;
  e.b = static_cast<int64_t>(v.x) - u.x;
  e.c = -(e.a * u.x + e.b * u.y);
  const bool top_left = e.a > 0 || (e.a == 0 && e.b > 0);
  e.bias = top_left ? 0 : 1;
  return e;
}

// Narrows [first, last] to the pixels of row centre py the edge lets in.
void clip_span(const edge_function& e, int64_t py, int64_t& first, int64_t& last) {
  const int64_t k = e.b * py + e.c - e.bias + e.a * half_pixel;  // E at column i = 16 a i + k
  const int64_t step = e.a * one_pixel;
  if (step > 0) first = std::max(first, ceil_div(-k, step));
  else if (step < 0) last = std::min(last, floor_div(k, -step));
  else if (k < 0) last = first - 1;
}

struct triangle_setup {
  edge_function edges[3];  // opposite a, b, c
  uint32_t z[3];
  int64_t area = 0;        // twice the area in subpixel units, > 0
};

int64_t depth_numerator(const triangle_setup& t, int64_t px, int64_t py) {
  int64_t n = 0;
  for (int k = 0; k < 3; ++k) {
    const edge_function& e = t.edges[k];
    n += (e.a * px + e.b * py + e.c) * t.z[k];
  }
  return n;
}

void fill_row(depth_picture& pic, const triangle_setup& t, int y, int64_t first, int64_t last, uint32_t pixel) {
  const int64_t py = y * one_pixel + half_pixel;
  const int64_t n = depth_numerator(t, first * one_pixel + half_pixel, py);
  int64_t dn = 0;
  for (int k = 0; k < 3; ++k) dn += t.edges[k].a * one_pixel * t.z[k];
  int64_t q = floor_div(n, t.area), r = n - q * t.area;
  const int64_t dq = floor_div(dn, t.area), dr = dn - dq * t.area;
  const size_t row = static_cast<size_t>(y) * static_cast<size_t>(pic.width);
  for (int64_t x = first; x <= last; ++x) {
    const uint32_t z = static_cast<uint32_t>(std::clamp<int64_t>(q, 0, depth_far));
    const size_t i = row + static_cast<size_t>(x);
    if (z < pic.depth[i]) {
      pic.depth[i] = z;
      pic.pixels[i] = pixel;
    }
    q += dq;
    r += dr;
    if (r >= t.area) {
      r -= t.area;
      ++q;
    }
  }
}

void plot_depth(depth_picture& pic, int x, int y, uint32_t z, uint32_t pixel) {
  if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return;
  const size_t i = static_cast<size_t>(y) * static_cast<size_t>(pic.width) + static_cast<size_t>(x);
  if (z <= pic.depth[i]) {
    pic.depth[i] = z;
    pic.pixels[i] = pixel;
  }
}

int whole_pixel(int32_t v) { return static_cast<int>(floor_div(v, one_pixel)); }

}  // namespace

void depth_clear(depth_picture& pic, int width, int height, uint32_t background) {
  pic.width = std::clamp(width, 0, depth_picture_max_side);
  pic.height = std::clamp(height, 0, depth_picture_max_side);
  const size_t n = static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height);
  pic.pixels.assign(n, background);
  pic.depth.assign(n, depth_far);
}

void depth_triangle(depth_picture& pic, depth_point a, depth_point b, depth_point c, uint32_t pixel) {
  int64_t area = (static_cast<int64_t>(b.x) - a.x) * (static_cast<int64_t>(c.y) - a.y) -
                 (static_cast<int64_t>(c.x) - a.x) * (static_cast<int64_t>(b.y) - a.y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  triangle_setup t;
  t.edges[0] = make_edge(b, c);
  t.edges[1] = make_edge(c, a);
  t.edges[2] = make_edge(a, b);
  t.z[0] = std::min(a.z, depth_far);
  t.z[1] = std::min(b.z, depth_far);
  t.z[2] = std::min(c.z, depth_far);
  t.area = area;
  const int64_t top = std::max<int64_t>(0, ceil_div(std::min({a.y, b.y, c.y}) - half_pixel, one_pixel));
  const int64_t bottom = std::min<int64_t>(pic.height - 1, floor_div(std::max({a.y, b.y, c.y}) - half_pixel, one_pixel));
  for (int64_t y = top; y <= bottom; ++y) {
    int64_t first = 0, last = pic.width - 1;
    const int64_t py = y * one_pixel + half_pixel;
    for (const edge_function& e : t.edges) clip_span(e, py, first, last);
    if (first <= last) fill_row(pic, t, static_cast<int>(y), first, last, pixel);
  }
}

void depth_line(depth_picture& pic, depth_point a, depth_point b, uint32_t pixel) {
  const int x0 = whole_pixel(a.x), y0 = whole_pixel(a.y), x1 = whole_pixel(b.x), y1 = whole_pixel(b.y);
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int steps = std::max(dx, dy);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int x = x0, y = y0, err = dx - dy;
  const int64_t za = a.z, dz = static_cast<int64_t>(b.z) - a.z;
  for (int i = 0; i <= steps; ++i) {
    const int64_t z = steps ? za + dz * i / steps : za;
    plot_depth(pic, x, y, static_cast<uint32_t>(std::clamp<int64_t>(z, 0, depth_far)), pixel);
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void depth_square(depth_picture& pic, int x, int y, int r, uint32_t z, uint32_t pixel) {
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i) plot_depth(pic, i, j, z, pixel);
}
