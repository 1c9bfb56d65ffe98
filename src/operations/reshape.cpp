// Centre, spherize, flatten and square edges. Vertex pointers are safe to
// hold here: none of these adds a vertex, so the array never moves.
#include "operations/reshape.h"

#include <cmath>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/operation_room.h"
#include "operations/transforms.h"

namespace {

constexpr double centered_within = 0.001;

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

// Strict bounds, so a coordinate of exactly 0.001 counts as off centre.
bool near_origin(vec3 c) {
  return -centered_within < c.x && c.x < centered_within && -centered_within < c.y && c.y < centered_within &&
         -centered_within < c.z && c.z < centered_within;
}

double length(vec3 d) { return std::sqrt(dot(d, d)); }

// Closes the undo step each command began, then redraws the moved object.
void finish(object* obj) {
  end_operation(obj);
  feedback.object_moved(obj);
  feedback.object_changed(0);
}

// Largest |e[k]|; on equal magnitudes the later axis wins.
int dominant_axis(vec3 e) {
  // With `>=`, ties go to the later axis: e = (3, -3, 1) gives axis 1.
  int k = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (std::fabs(world_coordinate(e, axis)) >= std::fabs(world_coordinate(e, k))) k = axis;
  return k;
}

bool edge_treated(const vertex* a, const vertex* b, bool selection_only) {
  return !selection_only || (is_selected(*a) && is_selected(*b));
}

void square_edge(vertex* a, vertex* b) {
  const vec3 e = b->position - a->position;
  if (e == vec3{}) return;  // no direction to square along
  const int k = dominant_axis(e);
  // Trace: a = (0,0,0), b = (10,2,0) gives k = 0 and s = 2. The shift (5,1,0) becomes (1,1,0), so
  // a goes to (1,1,0) and b to (9,1,0): length 8 along x, with the midpoint kept.
  double s = std::fabs(world_coordinate(e, k)) - square_edge_length;
  // When a lies above b on axis k, s is negated so the two ends still close in by the right
  // amount.
  if (world_coordinate(a->position, k) > world_coordinate(b->position, k)) s = -s;
  vec3 shift = e * 0.5;
  world_coordinate(shift, k) = 0.5 * s;
  move_vertex(a, shift);
  move_vertex(b, vec3{} - shift);
}

}  // namespace

void center_object() {
  object* obj = object_list.current_object;
  if (!obj || obj->vertices == 0) return;
  const vec3 c = object_center(obj);
  if (near_origin(c)) {
    console_print("Points are already centered");
    return;
  }
  obj = journal_room_for_moves(obj, obj->vertices);
  if (!obj) return;
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) move_vertex(&obj->vertex[i], vec3{} - c);
  finish(obj);
}

void spherize_object() {
  object* obj = object_list.current_object;
  if (obj) obj = journal_room_for_moves(obj, obj->vertices);
  if (!obj) return;
  begin_operation(obj);
  // Centre and radius are taken before any move, so every vertex aims at the same r.
  const vec3 c = object_center(obj);
  const double r = average_radius(obj, c);
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3 d = obj->vertex[i].position - c;
    const double l = length(d);
    // Moves by r - l along d: at l = 2 and r = 5 the shift is 1.5 d, ending at distance 5.
    if (l > 0.0) move_vertex(&obj->vertex[i], d * (r / l - 1.0));
  }
  finish(obj);
}

void flatten_vertices(int depth_axis) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const bool selection_only = count_selected() > 0;
  obj = journal_room_for_moves(obj, selection_only ? count_selected() : obj->vertices);
  if (!obj) return;
  const int d = depth_axis;
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* x = &obj->vertex[i];
    if (selection_only && !is_selected(*x)) continue;
    vec3 shift;
    // Only the depth coordinate of the shift is set, so the vertex keeps its other two
    // coordinates.
    world_coordinate(shift, d) = -world_coordinate(x->position, d);
    move_vertex(x, shift);
    if (x->flags & vf_has_normal) {
      vec3 n;  // 0 on the view's horizontal and vertical axes
      world_coordinate(n, d) = -1.0;
      set_vertex_normal(x, n);
    }
  }
  finish(obj);
}

void square_edges() {
  object* obj = object_list.current_object;
  if (!obj) return;
  const bool selection_only = count_selected() > 0;
  long long moves = 0;
  // Counts two moves per treated edge, in the same walk as the loop below. An edge shared by two
  // polys is counted, and squared, once for each poly.
  for (poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i)
      if (edge_treated(p->vertices[i], p->vertices[(i + 1) % p->n], selection_only)) moves += 2;
  // When the user refuses, nothing has been changed yet.
  if (!journal_room(obj, journal_estimate{.moves = moves})) return;
  begin_operation(obj);
  for (poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) {
      vertex* a = p->vertices[i];
      vertex* b = p->vertices[(i + 1) % p->n];
      // A vertex on several edges moves once for each of them, and later edges start from the
      // earlier results.
      if (edge_treated(a, b, selection_only)) square_edge(a, b);
    }
  finish(obj);
}
