// World <-> main-window pixel mapping of the current view: the axes and view
// tables, projection (truncated toward zero), the inverse onto the view plane,
// grid snapping, zoom, pan and layout. Every change of view, zoom, pan, area
// or vertex positions must be followed by project_object / project_vertex
// before the next redraw: drawing and picking read the cached positions.
#pragma once
#include <cstdint>

#include "model/vec3.h"
#include "views/view_state.h"

struct object;
struct vertex;

// Horizontal, vertical and depth components in the current view (axes
// convention first, then the view).
struct view_coords {
  double h = 0.0, v = 0.0, d = 0.0;
};

// A projected point with its clip code. Coordinates are wider than the 16-bit
// vertex cache so that clipping sees where far-off points really are.
// The code is as wide as the coordinates: a 16-bit code left two bytes of
// the returned value unwritten, and reading it back whole stalled every call.
struct clip_point {
  int32_t x = 0, y = 0;
  int32_t code = 0;
};

// Clip code against the view area: 8 left, 4 right, 2 above, 1 below
// (strict comparisons, so the edges themselves are inside).
int16_t clip_code(int32_t x, int32_t y);

// Pure rearrangements (no origin): world components -> h, v, d and back with
// d taken as 0.
view_coords to_view_coords(vec3 p);
vec3 from_view_coords(const view_coords& c);
// Pixel position of an offset from view_origin given in view coordinates,
// with the oblique depth offset when depth_view is on.
clip_point project_view_coords(const view_coords& c);
// Screen position and clip code of a world point.
clip_point project_point(vec3 p);
// A wide coordinate as kept in the 16-bit vertex cache: saturated, never
// wrapped, so a far-off point can never land back inside the view.
int16_t saturate16(int32_t v);
// Where a vertex is drawn, wide: the cache itself when inside the view, else
// its position projected again (the cache is saturated out there).
clip_point vertex_clip_point(const vertex* v);
// Stores the vertex's screen position and clip code.
void project_vertex(vertex* v);
// Counts every projection of a vertex: position changes are always followed
// by one, so a search cache built at one count is stale at any other.
uint32_t projection_count();
void project_object(object* o);

// World point under a pixel, on the plane through view_origin; snapped when
// view_settings.grid_snap is on (pass snap = false for the raw point).
vec3 screen_to_world(int x, int y, bool snap = true);
// Nearest snap-grid multiple on the view's horizontal and vertical axes;
// exact halves go toward minus infinity.
vec3 snap_point(vec3 p);
double snap_coordinate(double value, double spacing);
// The current view's horizontal, vertical and depth axes, for the core's
// commands that work in a view plane (world_coordinate is in model/vec3.h).
view_axes current_view_axes();

// Recomputes the view axes from view_state.view and view_settings.axes.
void update_view_axes();
// Nothing for the current view or a value other than 1, 2, 3; else switches,
// projects the current object and redraws.
void set_view(int view);
// Values other than 1, 2 and 3 are taken as 1.
void set_axes(int axes);

enum zoom_direction { zoom_in, zoom_out };
void zoom_step(zoom_direction dir);
// The mouse wheel over the view: one zoom step per notch about the pointer,
// in when turned away from the user; nothing elsewhere.
void zoom_wheel(int notches);
// No vertex of the object would show in the view as it stands (an empty
// object never is).
bool wholly_off_view(const object* obj);
void zoom_reset();
enum zoom_target { zoom_selection, zoom_all };
// Fits the selected (or all) vertices into the view; the caller projects and
// redraws.
void zoom_fit(zoom_target target);
// Fits the view to every object made after serial (a file's objects, read
// together), so a many-part file is seen whole; to the current object when
// there is none.
void zoom_fit_since(uint32_t serial);
// key_up, key_down, key_left or key_right.
void pan_view(int key);
void layout_view();
// Cursor point from the last mouse position (snapped).
void update_cursor_point();
