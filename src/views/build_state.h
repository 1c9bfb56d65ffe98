// The line or poly being built by picking vertices: the picked vertices in
// order and the editing mode in which the first was picked. Empty (count 0)
// when no build is in progress. Redraws show it; the building code fills it.
#pragma once
#include <cstdint>

#include "model/mesh.h"

struct build_record {
  vertex* picked[max_poly_corners] = {};
  int16_t count = 0;
  uint8_t mode = 0;  // build mode: 8 to 15
};

extern build_record build;

void reset_build();
