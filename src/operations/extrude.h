// Extrude: the chosen vertices of the current object copied outward, each
// chosen poly capped by a reversed copy on the copies and joined to its old
// edges by wall quads. The extruded polys themselves stay.
#pragma once
#include "base/status.h"

// Directions: along the depth axis, radial from the object centre, radial
// in the plane across the depth axis. The depth axis is a world axis (0 X,
// 1 Y, 2 Z), the view's in the editor.
enum : int { extrude_depth = 1, extrude_radial = 2, extrude_radial_flat = 3 };
// Wall modes: 0 no wall on an edge any other poly has, 1 one wall per edge
// shared by extruded polys, 2 a wall on every edge.
enum : int { walls_open = 0, walls_outline = 1, walls_all = 2 };

// The raw operation inside an open undo operation: the selection, else every
// vertex and poly. Refuses with 1001 and changes nothing when the copies do
// not fit under the vertex limit.
status_code extrude_polys(double distance, int direction, int wall_mode, int depth_axis);
// The whole command: journal check, one undo step, redraw.
void extrude_command(double distance, int direction, int wall_mode, int depth_axis);
