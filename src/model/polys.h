// Building blocks for polys: creating, linking into an object's poly list
// (newest first) with a ref_poly node per corner, removing (freed at once, or
// handed to the journal), copying and the per-poly geometry.
#pragma once
#include <cstdint>

#include "model/object.h"

// An unlinked poly with room for n corners (not filled in), or none.
poly* new_poly(int n, rgb color);
poly* add_poly(object* obj, int n, rgb color, vertex* const* corners, int no_undo);
// None (and load status 2018) when the object or a corner is missing.
poly* add_triangle(object* obj, vertex* a, vertex* b, vertex* c, rgb color, int no_undo);
// add_poly on the current object in the current colour, journalled; the new
// poly's flags word becomes `flags`.
poly* add_current_triangle(vertex* a, vertex* b, vertex* c, uint16_t flags);
poly* add_current_quad(vertex* a, vertex* b, vertex* c, vertex* d, uint16_t flags);
poly* add_current_pentagon(vertex* a, vertex* b, vertex* c, vertex* d, vertex* e, uint16_t flags);
void link_poly(object* obj, poly* p, int no_undo);
void unlink_poly(object* obj, poly* p);
void remove_poly(object* obj, poly* p, int no_undo);
poly* copy_poly(const poly* p);
void free_poly(poly* p);
// Replaces the poly in the current object by one without corner `index`.
void remove_poly_vertex(poly* p, int index, int no_undo);
// Normal from the first three corners (left at zero when they are collinear
// or coincide) and centre.
void compute_poly_normal(poly* p);
vec3 poly_center(const poly* p);
// 1 when p and q share an edge in the same direction, -1 in opposite
// directions, 0 when they share none; the first shared edge decides.
int edge_order(const poly* p, const poly* q);

// Attributes: texts are cut to their fields' sizes.
poly_attributes* new_poly_attributes(const char* text_ref, const char* name);
poly_attributes* copy_poly_attributes(const poly_attributes* a);
void free_poly_attributes(poly_attributes* a);
