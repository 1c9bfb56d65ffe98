// The settings the core reads: undo ring sizes, how selections count, the
// centre and merge rules, the colour of new polys. One live record the
// program sets (the editor's options file and requesters write it); it lives
// in the core's state (model/core_state.h), whose reset restores every
// start-up default.
#pragma once
#include <cstdint>

#include "model/mesh.h"

struct core_settings_record {
  uint8_t assume_poly = 0;    // the dual takes every poly as convex
  uint8_t default_undo = 1;   // new objects start with undo on
  uint8_t require_allv = 1;   // a poly or line counts as selected only with all its vertices
  uint8_t polys_only = 0;     // deleting the selection keeps its vertices
  uint8_t vertices_only = 0;  // deleting or duplicating the selection takes vertices only
  int16_t action_buf = 2000;  // undo ring sizes of new objects
  int16_t operation_buf = 100;
  uint8_t center_mode = 2;  // 1 bounding-box midpoint, 2 vertex average
  // The merge of close vertices.
  double merge_distance = 1e-06;  // closeness per axis
  uint8_t merge_connected = 0;    // also merge vertices sharing a poly or line
  uint8_t merge_by_grid = 1;
  // The colour given to new polys and lines.
  rgb current_colour{255, 255, 255};
  // POV export also writes a camera and lights looking at the object.
  uint8_t pov_scene = 0;
  // Classic NFF spheres and cones become polys: rings from pole to pole (at
  // least 2) and segments around (at least 3).
  int16_t nff_rings = 8;
  int16_t nff_segments = 16;
};

// The record in the core's state (core_state.settings).
extern core_settings_record& core_settings;

// The colour given to new polys and lines (white at start-up).
rgb current_color();
