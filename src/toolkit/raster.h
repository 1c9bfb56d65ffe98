// The one software rasteriser behind every platform layer: aliased,
// deterministic drawing into a 32-bit framebuffer. Lines leave out their end
// pixel; in invert mode every pixel is touched at most once per primitive, so
// drawing the same primitive twice restores the picture exactly.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/color.h"

struct raster_image {
  int width = 0;
  int height = 0;
  std::vector<ui_pixel> pixels;  // row-major, width * height
};

enum raster_mode { raster_replace = 1, raster_invert = 2 };

// Resizes to w x h (negative sizes count as 0), keeping the overlapping part
// and filling new pixels with `fill`.
void raster_resize(raster_image& img, int w, int h, ui_pixel fill);
void raster_clear(raster_image& img, ui_pixel fill);
// Pixel at (x, y), or 0 outside the image.
ui_pixel raster_get(const raster_image& img, int x, int y);
// Writes (replace) or inverts one pixel; outside the image nothing happens.
void raster_plot(raster_image& img, int x, int y, ui_pixel p, raster_mode mode);
// Writes p at (xs[i], y) for each of the n columns (replace mode); columns
// outside the image are left out.
void raster_plot_row(raster_image& img, int y, const int32_t* xs, int n, ui_pixel p);
// Bresenham line from (x0, y0) toward (x1, y1), end pixel excluded.
void raster_line(raster_image& img, int x0, int y0, int x1, int y1, ui_pixel p, raster_mode mode);
// Fills left..right-1 by top..bottom-1 (outline and fill share the colour).
void raster_rect(raster_image& img, int left, int top, int right, int bottom, ui_pixel p, raster_mode mode);
// Even-odd scanline fill of a closed polygon, pixel centres inside.
void raster_polygon(raster_image& img, const int* xs, const int* ys, int n, ui_pixel p, raster_mode mode);
// The filled polygon with its closed outline (every edge, corners included);
// each covered pixel is touched once.
void raster_polygon_outlined(raster_image& img, const int* xs, const int* ys, int n, ui_pixel p, raster_mode mode);
// Copies a width x height block of pixels (row-major) with its top left at
// (x, y); the part outside the image is left out.
void raster_copy_in(raster_image& img, int x, int y, int width, int height, const ui_pixel* pixels);
