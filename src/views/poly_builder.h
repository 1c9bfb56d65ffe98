// Building and deleting lines and polys by picking their vertices one after
// the other (editing modes 8 to 15). The build holds vertex slot indices, so
// it survives a growth of the vertex array; an index that no longer names a
// vertex in use is dropped from drawing and from searches.
#pragma once
#include <cstdint>

struct vertex;

constexpr int build_max = 80;

struct build_record {
  uint16_t picked[build_max] = {};  // vertex slots in picking order
  int16_t count = 0;                // 0 while no build is in progress
  uint8_t build_mode = 0;           // the mode in which the first pick was made
};

extern build_record build;

void reset_build();

// A press in modes 8..15 that picked `v` (never null).
void build_pick(vertex* v, int mode);

// Leaving mode `old_mode` for `new_mode`: undraws the build's markers (or
// redraws the view) and empties the build when the modes differ.
void cancel_build(int old_mode, int new_mode);

// Part of a full redraw: the edges between consecutive picks (not for line
// building) in "poly_color", then a pick marker on every pick.
void draw_build();
