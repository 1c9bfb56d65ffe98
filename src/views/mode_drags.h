// The drags of the editing modes: starting them on a press, following the
// cursor, drawing their inverted overlays and applying them on release.
#pragma once
#include "model/vec3.h"

struct vertex;

void start_vertex_drag(vertex* v);
// grabbed: the vertex picked with Shift (its position becomes the drag start).
void start_selection_drag(vertex* grabbed);
void start_rotate_drag();
void start_box_drag();
// The cursor point moved: follow it (the rotation angle is already set).
void update_drag();
// The overlays of the drag in progress, by inversion (a second call removes
// them).
void draw_drag_overlays();
// The rotation angle of the cursor at `p` around the rotation centre.
double drag_angle(const vec3& p);
// Release of a move, rotate, scale or stretch drag; buttons and position of
// the release.
void finish_drag(int x, int y, int buttons);

// The area band (modes 4, 5 and 20).
void start_band(int x, int y, int shift);
void draw_band();
void finish_band();

// A press in mode 21.
void distance_tool_press(int x, int y, int buttons);

// Collects every poly edge and line with a selected end, each once.
void collect_rubber_edges();
