// Marks drawn around single vertices: the vertex mark (a small plus), the
// selection box, the pick markers of a build and the drag marks. Everything
// here except the plain vertex mark is drawn by inversion, beneath the
// crosshair.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

struct vertex;
struct screen_point;
struct object;
struct poly;

// The vertex mark at a pixel, in the window's current colour and mode.
void draw_mark_at(ui_window* w, int x, int y);
// Whether redraws show the poly: not hidden, and not facing away along the
// view's depth axis while hide_back is on.
bool poly_visible(const poly* p);
// The poly's edges (and its normal when pnorm_show is on) in the current
// colour; no visibility test. With `screen`, corner positions are read from
// that copy of the screen positions of the array starting at `base` (a full
// redraw reads a compact array rather than every vertex record); with
// `marked` (non-zero for each slot whose vertex mark the redraw draws
// afterwards) edges the marks will cover are left out.
void draw_poly_edges(const poly* p, const vertex* base = nullptr, const screen_point* screen = nullptr,
                     const uint8_t* marked = nullptr);
// Triangle pointing up (or down) at the vertex, by inversion, when inside.
void draw_pick_marker(const vertex* v, bool down);
// A vertex mark at the drag position of every selected vertex of the object
// whose drag position is inside the view, by inversion, once per position.
void draw_drag_marks(const object* o);
// The view was painted over: no selection box is on the screen any more.
void forget_selection_boxes();
