// The GEO palette and the nearest-entry search used by the writer.
#include <cstdlib>

#include "formats/geo_format.h"

namespace {
const uint8_t palette[16][3] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 0, 0},     {128, 0, 0},   {0, 0, 0},
    {128, 96, 64}, {128, 128, 128}, {0, 0, 0},   {0, 0, 240},   {0, 240, 0},   {0, 0, 0},
    {240, 0, 0},   {0, 0, 0},     {240, 240, 0}, {240, 240, 240},
};
}  // namespace

void geo_palette_color(int number, uint8_t rgb[3]) {
  int index = std::abs(number) % 16;
  for (int c = 0; c < 3; ++c) rgb[c] = palette[index][c];
}

int geo_palette_index(const uint8_t rgb[3]) {
  // Any colour gets an index: one farther than 99 from every entry gets the
  // nearest one rather than an undefined value.
  int best = 1 << 30, chosen = 0;
  for (int i = 0; i < 16; ++i) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::abs(rgb[c] - palette[i][c]);
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  return chosen;
}
