// Whole-object reshaping of the current object: centring on the origin,
// pushing every vertex onto the average radius, flattening onto a world
// plane and squaring poly edges. Each is one journalled operation (or nothing
// when the user refuses a journal overflow) and never writes NaN or infinity:
// a vertex whose direction is undefined stays where it is.
#pragma once

constexpr double square_edge_length = 8.0;

// Moves every vertex by minus the object centre, unless the centre is already
// within 0.001 of the origin on every axis.
void center_object();
// Every vertex onto the sphere of the average radius about the centre.
void spherize_object();
// The depth_axis coordinate (a world axis; the view's depth in the editor) of
// the selection, else of every vertex, to 0.
void flatten_vertices(int depth_axis);
// Each poly edge (both ends selected, or every edge when nothing is
// selected) made parallel to its dominant axis with length
// square_edge_length, keeping its midpoint.
void square_edges();
