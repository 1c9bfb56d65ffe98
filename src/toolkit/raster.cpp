// Software rasteriser shared by all platform layers (see raster.h).
#include "toolkit/raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

void raster_resize(raster_image& img, int w, int h, ui_pixel fill) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == img.width && h == img.height) return;
  std::vector<ui_pixel> next(static_cast<size_t>(w) * static_cast<size_t>(h), fill);
  int cw = std::min(w, img.width), ch = std::min(h, img.height);
  for (int y = 0; y < ch; ++y)
    std::copy_n(img.pixels.begin() + static_cast<long>(y) * img.width, cw, next.begin() + static_cast<long>(y) * w);
  img.pixels.swap(next);
  img.width = w;
  img.height = h;
}

void raster_clear(raster_image& img, ui_pixel fill) { std::fill(img.pixels.begin(), img.pixels.end(), fill); }

ui_pixel raster_get(const raster_image& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
  return img.pixels[static_cast<size_t>(y) * img.width + x];
}

void raster_plot(raster_image& img, int x, int y, ui_pixel p, raster_mode mode) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  ui_pixel& dst = img.pixels[static_cast<size_t>(y) * img.width + x];
  dst = mode == raster_invert ? (dst ^ 0x00ffffffu) : p;
}

void raster_plot_row(raster_image& img, int y, const int32_t* xs, int n, ui_pixel p) {
  if (y < 0 || y >= img.height) return;
  ui_pixel* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
  const auto width = static_cast<uint32_t>(img.width);
  for (int i = 0; i < n; ++i)
    if (static_cast<uint32_t>(xs[i]) < width) row[xs[i]] = p;  // negative columns wrap past width
}

namespace {
bool inside(const raster_image& img, int x, int y) { return x >= 0 && y >= 0 && x < img.width && y < img.height; }

// Bresenham's line, symmetric form: err = dx - |dy|; each step moves along x
// while 2 err >= -|dy| and along y while 2 err <= dx. Along the line's major
// axis every step moves; along the minor axis, before the step numbered i,
// it has moved floor((2 minor i + major) / (2 major)) times. The closed form
// lets the unchecked path place each pixel on its own instead of waiting for
// the previous step's error (that chain made each pixel wait several cycles).
struct line_steps {
  int major, minor;  // pixel counts along each axis; major >= minor
  bool x_major;
  int sx, sy;  // +1 or -1
};

line_steps steps_of(int x0, int y0, int x1, int y1) {
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  bool x_major = dx >= dy;
  return {x_major ? dx : dy, x_major ? dy : dx, x_major, x0 < x1 ? 1 : -1, y0 < y1 ? 1 : -1};
}

// floor(n / d) as a multiply and a shift, exact for every n < 2^31 (the
// reciprocal rounded up with enough bits, after Granlund and Montgomery).
struct exact_divisor {
  uint64_t factor;
  int shift;
  explicit exact_divisor(uint64_t d) : factor(0), shift(31 + std::bit_width(d - 1)) {
    factor = (uint64_t{1} << shift) / d + 1;
  }
  uint64_t divide(uint64_t n) const { return (n * factor) >> shift; }
};

template <raster_mode mode>
void put_pixel(ui_pixel* at, ui_pixel p) {
  if constexpr (mode == raster_invert)
    *at ^= 0x00ffffffu;
  else
    *at = p;
}

// Short lines (vertex marks, selection boxes) step along: the reciprocal
// costs a division, more than stepping a few pixels.
constexpr int longest_stepped_line = 12;
// Up to this length the numerators 2 minor (major - 1) + major stay below 2^31.
constexpr int longest_closed_form_line = 32767;

// A line whose two ends lie inside the image (so every pixel between does).
template <raster_mode mode>
void inside_line(raster_image& img, int x0, int y0, int x1, int y1, ui_pixel p) {
  const line_steps s = steps_of(x0, y0, x1, y1);
  if (s.major == 0) return;
  const long row = s.sy * static_cast<long>(img.width);
  const long along = s.x_major ? s.sx : row, across = s.x_major ? row : s.sx;
  ui_pixel* const first = img.pixels.data() + static_cast<size_t>(y0) * img.width + x0;
  if (s.major <= longest_stepped_line) {
    ui_pixel* at = first;
    for (int n = s.major, err = s.major - s.minor; n > 0; --n) {
      put_pixel<mode>(at, p);
      const bool side = 2 * err <= s.major;
      err -= s.minor;
      if (side) {
        err += s.major;
        at += across;
      }
      at += along;
    }
    return;
  }
  const exact_divisor twice_major(2 * static_cast<uint64_t>(s.major));
  const uint64_t minor_step = 2 * static_cast<uint64_t>(s.minor);
  uint64_t numerator = static_cast<uint64_t>(s.major);
  for (long i = 0; i < s.major; ++i, numerator += minor_step) {
    put_pixel<mode>(first + i * along + static_cast<long>(twice_major.divide(numerator)) * across, p);
  }
}
}  // namespace

void raster_line(raster_image& img, int x0, int y0, int x1, int y1, ui_pixel p, raster_mode mode) {
  if (inside(img, x0, y0) && inside(img, x1, y1) &&
      std::max(std::abs(x1 - x0), std::abs(y1 - y0)) <= longest_closed_form_line) {
    if (mode == raster_invert)
      inside_line<raster_invert>(img, x0, y0, x1, y1, p);
    else
      inside_line<raster_replace>(img, x0, y0, x1, y1, p);
    return;
  }
  // The same steps with a bounds check per pixel; the end point itself is
  // never plotted.
  const line_steps s = steps_of(x0, y0, x1, y1);
  int& along = s.x_major ? x0 : y0;
  int& across = s.x_major ? y0 : x0;
  const int step_along = s.x_major ? s.sx : s.sy, step_across = s.x_major ? s.sy : s.sx;
  for (int n = s.major, err = s.major - s.minor; n > 0; --n) {
    raster_plot(img, x0, y0, p, mode);
    const bool side = 2 * err <= s.major;
    err -= s.minor;
    if (side) {
      err += s.major;
      across += step_across;
    }
    along += step_along;
  }
}

namespace {
// Columns from..to-1 of row y, already inside the image: a whole row at once.
void fill_span(raster_image& img, int y, int from, int to, ui_pixel p, raster_mode mode) {
  ui_pixel* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
  if (mode == raster_invert)
    for (int x = from; x < to; ++x) row[x] ^= 0x00ffffffu;
  else
    std::fill(row + from, row + to, p);
}
}  // namespace

void raster_rect(raster_image& img, int left, int top, int right, int bottom, ui_pixel p, raster_mode mode) {
  int x0 = std::max(left, 0), y0 = std::max(top, 0);
  int x1 = std::min(right, img.width), y1 = std::min(bottom, img.height);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) fill_span(img, y, x0, x1, p, mode);
}

void raster_polygon(raster_image& img, const int* xs, const int* ys, int n, ui_pixel p, raster_mode mode) {
  if (n < 3) return;
  int ymin = *std::min_element(ys, ys + n), ymax = *std::max_element(ys, ys + n);
  ymin = std::max(ymin, 0);
  ymax = std::min(ymax, img.height - 1);
  std::vector<int> cross;
  for (int y = ymin; y <= ymax; ++y) {
    cross.clear();
    double cy = y + 0.5;
    for (int i = 0, j = n - 1; i < n; j = i++) {
      double ya = ys[j], yb = ys[i];
      if ((ya <= cy) == (yb <= cy)) continue;
      double t = (cy - ya) / (yb - ya);
      double x = xs[j] + t * (xs[i] - xs[j]);
      // First pixel whose centre lies right of the crossing (floor, not a
      // cast, so crossings left of the image round the same way).
      cross.push_back(static_cast<int>(std::floor(x + 0.5)));
    }
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2) {
      int from = std::max(cross[k], 0), to = std::min(cross[k + 1], img.width);
      if (from < to) fill_span(img, y, from, to, p, mode);
    }
  }
}

void raster_polygon_outlined(raster_image& img, const int* xs, const int* ys, int n, ui_pixel p, raster_mode mode) {
  if (n < 1) return;
  // Fill and outline overlap along the edges; collecting both in a mask first
  // touches each pixel once, which keeps invert mode reversible.
  int left = std::max(*std::min_element(xs, xs + n), 0);
  int top = std::max(*std::min_element(ys, ys + n), 0);
  int right = std::min(*std::max_element(xs, xs + n) + 1, img.width);
  int bottom = std::min(*std::max_element(ys, ys + n) + 1, img.height);
  if (left >= right || top >= bottom) return;
  raster_image mask;
  raster_resize(mask, right - left, bottom - top, 0);
  std::vector<int> mx(xs, xs + n), my(ys, ys + n);
  for (int i = 0; i < n; ++i) {
    mx[i] -= left;
    my[i] -= top;
  }
  raster_polygon(mask, mx.data(), my.data(), n, 1, raster_replace);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    raster_line(mask, mx[i], my[i], mx[j], my[j], 1, raster_replace);
  }
  if (n == 1) raster_plot(mask, mx[0], my[0], 1, raster_replace);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (raster_get(mask, x, y)) raster_plot(img, left + x, top + y, p, mode);
}

void raster_copy_in(raster_image& img, int x, int y, int width, int height, const ui_pixel* pixels) {
  const int x0 = std::max(x, 0), x1 = std::min(x + width, img.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + height, img.height);
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row)
    std::copy_n(pixels + static_cast<long>(row - y) * width + (x0 - x), x1 - x0,
                img.pixels.begin() + static_cast<long>(row) * img.width + x0);
}
