// Shared geometry and the drag transforms of the current object. Positions
// change only through the journalled move_vertex / place_vertex, so every
// transform undoes as one step; normals are rotated in place, unjournalled.
#include "operations/transforms.h"

#include <cfloat>
#include <cmath>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/selection.h"
#include "model/vertices.h"

namespace {

// The object every drag transform and selection query here works on; null when there is no current
// object.
object* current() { return object_list.current_object; }

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

// Grows the box min/max to take in p, one axis at a time; std::fmin and std::fmax return the other
// argument when one is NaN, so a NaN coordinate leaves that axis as it was.
void widen(vec3* min, vec3* max, vec3 p) {
  min->x = std::fmin(min->x, p.x);
  min->y = std::fmin(min->y, p.y);
  min->z = std::fmin(min->z, p.z);
  max->x = std::fmax(max->x, p.x);
  max->y = std::fmax(max->y, p.y);
  max->z = std::fmax(max->z, p.z);
}

// An empty box with min above max on every axis. It stays that way when no vertex is counted,
// which callers can test.
void start_extents(vec3* min, vec3* max) {
  *min = {DBL_MAX, DBL_MAX, DBL_MAX};
  *max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
}

// The vertices a drag transform acts on: the selection, else all of them.
int moving_count(const object* obj, bool* selection_only) {
  // Counts the selected vertices; with none selected the transform covers the whole object.
  int n = count_selected();
  *selection_only = n > 0;
  return n > 0 ? n : obj->vertices;
}

void print(const char* fmt, auto... args) { console_printf(fmt, args...); }
                                                           
                                                           }  // namespace
                                                           
                                                           // Mean position of the selected vertices of the
                                                           // current object; the zero vector when there is no
                                                           // object or nothing is selected.
                                                           vec3 selection_center() {
                                                           const object* obj = current();
  vec3 sum;
  int n = 0;
  for (int i = 0; obj && i < obj->vertices; ++i) {
    if (!is_selected(obj->vertex[i])) continue;
    sum = sum + obj->vertex[i].position;
    ++n;
  }
  return n ? sum * (1.0 / n) : vec3{};
}

// Centre mode 1 takes the middle of the bounding box, hidden vertices included; otherwise the mean
// position. For x values 0, 0 and 10 the box gives 5 and the mean gives 3.33.
vec3 object_center(const object* obj) {
  if (!obj || obj->vertices == 0) return {};
  if (core_settings.center_mode == 1) {
    vec3 min, max;
    object_extents(obj, 0, &min, &max);
    return min + (max - min) * 0.5;
  }
  vec3 sum;
  for (int i = 0; i < obj->vertices; ++i) sum = sum + obj->vertex[i].position;
  return sum * (1.0 / obj->vertices);
}

// With skip_hidden set, hidden vertices are left out of the box.
void object_extents(const object* obj, int skip_hidden, vec3* min, vec3* max) {
  start_extents(min, max);
  for (int i = 0; obj && i < obj->vertices; ++i) {
    const vertex& v = obj->vertex[i];
    if (skip_hidden && (v.flags & vf_hidden)) continue;
    widen(min, max, v.position);
  }
}

void selection_extents(vec3* min, vec3* max) {
  start_extents(min, max);
  const object* obj = current();
  for (int i = 0; obj && i < obj->vertices; ++i)
    if (is_selected(obj->vertex[i])) widen(min, max, obj->vertex[i].position);
}

// Mean distance of all vertices from center. Vertices at distances 1 and 3 give 2.
double average_radius(const object* obj, vec3 center) {
  if (!obj || obj->vertices == 0) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < obj->vertices; ++i) {
    vec3 d = obj->vertex[i].position - center;
    sum += std::sqrt(dot(d, d));
  }
  return sum / obj->vertices;
}

// Turns p about pivot in the plane of the view's horizontal and vertical axes. A mirrored axis is
// negated before the turn and again after it, so the angle is measured in screen terms. With angle
// π/2, u=1 and w=0 give u2=0 and w2=1.
vec3 rotate_in_view(vec3 p, vec3 pivot, double angle, const view_axes& axes) {
  const view_axis h = axes.h, v = axes.v;
  double u = world_coordinate(p, h.axis) - world_coordinate(pivot, h.axis);
  double w = world_coordinate(p, v.axis) - world_coordinate(pivot, v.axis);
  if (h.mirror) u = -u;
  if (v.mirror) w = -w;
  double c = std::cos(angle), s = std::sin(angle);
  double u2 = u * c - w * s, w2 = u * s + w * c;
  if (h.mirror) u2 = -u2;
  if (v.mirror) w2 = -w2;
  world_coordinate(p, h.axis) = world_coordinate(pivot, h.axis) + u2;
  world_coordinate(p, v.axis) = world_coordinate(pivot, v.axis) + w2;
  return p;
}

// Asks the journal for room for n position records; the object to work on, or null when the
// operation should not go ahead.
object* journal_room_for_moves(object* obj, int n) { return journal_room(obj, {.moves = n}); }

void rotate_vertices(vec3 pivot, double angle, const view_axes& axes) {
  object* obj = current();
  if (!obj) return;
  bool selection_only;
  int n = moving_count(obj, &selection_only);
  obj = journal_room_for_moves(obj, n);
  if (!obj) return;
  n = moving_count(obj, &selection_only);  // the selection may have changed meanwhile
  print("Rotating %d verts by %1.6f rads (%3.4f degs)\n", n, angle, angle * 180.0 / M_PI);
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (selection_only && !is_selected(*v)) continue;
    // place_vertex sets an absolute position, whereas move_vertex below adds an offset.
    place_vertex(v, rotate_in_view(v->position, pivot, angle, axes));
    // Normals are directions, so they turn about the zero vector rather than the pivot.
    if (v->flags & vf_has_normal) v->normal = rotate_in_view(v->normal, vec3{}, angle, axes);
  }
  end_operation(obj);
  feedback.object_changed(0);
  clear_copy_made();
}

namespace {

// The common frame of scale and stretch: offset(d) gives the move of a vertex
// lying d away from the pivot.
void move_relative_to(vec3 pivot, auto offset, auto print_message) {
  object* obj = current();
  if (!obj) return;
  bool selection_only;
  int n = moving_count(obj, &selection_only);
  obj = journal_room_for_moves(obj, n);
  if (!obj) return;
  n = moving_count(obj, &selection_only);  // the selection may have changed meanwhile
  print_message(n);
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (selection_only && !is_selected(*v)) continue;
    // offset receives the vertex's displacement from the pivot and returns how far the vertex
    // should move.
    move_vertex(v, offset(v->position - pivot));
  }
  end_operation(obj);
  feedback.object_changed(0);
  clear_copy_made();
}

}  // namespace

// A move of d*(factor-1) puts the vertex at pivot + d*factor. With factor 2, a vertex 3 away from
// the pivot moves 3 further, to 6.
void scale_vertices(vec3 pivot, double factor) {
  move_relative_to(
      pivot, [=](vec3 d) { return d * (factor - 1.0); },
      [=](int n) { print("Scaling %d verts by a factor of %3.8f\n", n, factor); });
}

void stretch_vertices(vec3 pivot, vec3 factors, const view_axes& axes) {
  const int h = axes.h.axis, v = axes.v.axis;
  // The view's depth axis is never stretched, and the printed factors show 1 for it.
  world_coordinate(factors, axes.d.axis) = 1.0;
  move_relative_to(
      pivot,
      [=](vec3 d) {
        // Only the horizontal and vertical components of the offset are set from the factors.
        vec3 off;
        world_coordinate(off, h) = world_coordinate(d, h) * (world_coordinate(factors, h) - 1.0);
        world_coordinate(off, v) = world_coordinate(d, v) * (world_coordinate(factors, v) - 1.0);
        return off;
      },
      [=](int n) {
        print("Stretching %d verts by factors: %.4f %.4f %.4f\n", n, factors.x, factors.y, factors.z);
      });
}

void move_selection(vec3 offset) {
  object* obj = current();
  if (!obj) return;
  // Room is asked for the selected vertices only, and just those vertices move.
  obj = journal_room_for_moves(obj, count_selected());
  if (!obj) return;
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i)
    if (is_selected(obj->vertex[i])) move_vertex(&obj->vertex[i], offset);
  end_operation(obj);
  feedback.object_changed(0);
  clear_copy_made();
}
