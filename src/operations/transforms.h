// Moving existing vertices without touching the topology: the shared centre,
// extent and radius computations, and the rotate, scale, stretch and typed
// move transforms. Each transform is one journalled operation on the current
// object, or nothing at all when the user refuses a journal overflow. The
// selected-vertex count is the model's count_selected.
#pragma once
#include <cstdint>

#include "model/core_settings.h"
#include "model/vec3.h"

struct object;

// Average position of the current object's selected vertices; the origin when
// none is selected.
vec3 selection_center();
// Centre by core_settings.center_mode: 1 bounding-box midpoint, 2 vertex average
// (hidden vertices included); the origin for an object without vertices.
vec3 object_center(const object* obj);
// Per-axis minimum and maximum; with nothing considered they stay at
// +largest double (min) and -largest double (max).
void object_extents(const object* obj, int skip_hidden, vec3* min, vec3* max);
void selection_extents(vec3* min, vec3* max);
// Mean distance of every vertex from the centre; 0 without vertices.
double average_radius(const object* obj, vec3 center);

// p turned by angle (radians) about the pivot in the view's
// horizontal/vertical plane, the mirror flags applied; depth unchanged.
vec3 rotate_in_view(vec3 p, vec3 pivot, double angle, const view_axes& axes);

// Asks the journal whether n vertex moves fit in obj (the current object);
// when not, the overflow warning decides. obj to go on (journalled or not),
// none to cancel, also when obj changed while the warning waited.
object* journal_room_for_moves(object* obj, int n);

// The drag transforms: the selection, else every vertex of the current object.
void rotate_vertices(vec3 pivot, double angle, const view_axes& axes);
void scale_vertices(vec3 pivot, double factor);
// factors per world axis; the view's depth axis is never changed.
void stretch_vertices(vec3 pivot, vec3 factors, const view_axes& axes);
// Moves the selected vertices (only) by the offset; with no selection an
// empty operation is still recorded.
void move_selection(vec3 offset);
