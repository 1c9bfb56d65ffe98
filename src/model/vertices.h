// Building blocks for vertices and their reference lists. Vertices fill slots
// 0..vertices-1 without gaps; removing one moves the last vertex into its
// slot. A vertex pointer stays valid only until the array grows (add_vertex);
// callers that hold vertices across additions hold slot indices instead.
#pragma once
#include <cstdint>

#include "model/object.h"

// Adds a vertex (growing the array first when only one free slot is left).
// normal is used when flags has vf_has_normal, uv (two doubles) when flags has
// vf_has_uv; no other flag is copied. None when the array cannot grow.
vertex* add_vertex(object* obj, vec3 position, const vec3* normal, const double* uv, uint16_t flags,
                   int no_undo);
vertex* add_current_vertex(vec3 position);
vertex* add_current_vertex(double x, double y, double z);
// Refuses (with a console message) while the vertex is still referenced.
void remove_vertex(object* obj, vertex* v, int no_undo);
// Deselects the vertex, then (when forced or unreferenced) wipes it from the
// view and removes it from the current object.
void erase_vertex(vertex* v, int force, int no_undo);
// Undo of a removal: the vertex in `slot` moves to the spare slot and `slot`
// becomes a fresh vertex at `position`. Not journalled.
void reinsert_vertex(vertex* slot, vec3 position);
void move_vertex(vertex* v, vec3 offset);
void place_vertex(vertex* v, vec3 position);
void set_vertex_normal(vertex* v, vec3 normal);
void set_vertex_uv(vertex* v, double u, double w);

vertex_ref* add_vertex_ref(vertex* v, void* target, int kind);
void remove_vertex_ref(vertex* v, const void* target, int kind);
