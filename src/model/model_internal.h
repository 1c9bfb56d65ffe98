// Model-private helpers shared between the model's own files: vertex array
// allocation, the object-explicit forms of the current-object building
// blocks, and the journal's lifetime hooks.
#pragma once
#include "model/object.h"

// A value-initialised array of `capacity` vertices, or none when the
// allocation fails or the capacity passes max_vertices().
vertex* allocate_vertex_array(int capacity);

void erase_vertex_in(object* obj, vertex* v, int force, int no_undo);
void reinsert_vertex_in(object* obj, vertex* slot, vec3 position);

// For every poly of obj with a moved corner recompute normal and centre, then
// clear vf_moved on every vertex.
void refresh_moved_normals(object* obj);

// Allocates the journal rings for obj's sizes; shows the pop-up and gives
// false on failure (nothing left allocated).
bool allocate_journal(object* obj);
// Frees the lines and polys the journal owns, then the rings.
void free_journal(object* obj);
// Calls fn for every line (kind ref_line) and poly (ref_poly) that only the
// journal holds: removed by a kept operation, or added by an undone one.
using held_element_fn = void (*)(int kind, void* element, void* context);
void for_each_held_element(object* obj, held_element_fn fn, void* context);
