// Extrude. The copies are reserved before the first is added, so the twin
// pointers and poly corners held during the pass never move. Caps and walls
// are linked at the head of the poly list, so the walk from the old head
// visits only the polys that existed before.
#include "operations/extrude.h"

#include <cmath>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/operation_room.h"
#include "operations/transforms.h"

namespace {

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

bool has_corner(const poly* p, const vertex* v) {
  for (int i = 0; i < p->n; ++i)
    if (p->vertices[i] == v) return true;
  return false;
}

// Another poly than p with both r and s among its corners (and, when
// `marked_only`, carrying the extruded mark).
bool other_poly_has_edge(const poly* p, const vertex* r, const vertex* s, bool marked_only) {
  for (const vertex_ref* ref = r->references; ref; ref = ref->next) {
    if (ref->kind != ref_poly || ref->target == p) continue;
    const poly* q = static_cast<const poly*>(ref->target);
    if (marked_only && !(q->flags & pf_extruded_mark)) continue;
    if (has_corner(q, s)) return true;
  }
  return false;
}

// p pushed outward; a point exactly at the centre has no direction and stays.
vec3 pushed(vec3 p, vec3 c, double distance, int direction, int d) {
  if (direction == extrude_depth) {
    world_coordinate(p, d) += distance;
    return p;
  }
  vec3 e = p - c;
  double depth = 0.0;
  if (direction == extrude_radial_flat) {
    depth = world_coordinate(e, d);
    world_coordinate(e, d) = 0.0;
  }
  const double l = std::sqrt(dot(e, e));
  if (l == 0.0) return p;
  e = e * (distance / l + 1.0);
  if (direction == extrude_radial_flat) world_coordinate(e, d) = depth;
  return c + e;
}

void copy_vertices(object* obj, int count, bool selection_only, double distance, int direction,
                   int depth_axis) {
  const vec3 c = direction == extrude_depth ? vec3{} : object_center(obj);
  for (int i = 0; i < count; ++i) {
    vertex* p = &obj->vertex[i];
    p->twin = nullptr;
    if (selection_only && !is_selected(*p)) continue;
    const double uv[2] = {p->u, p->v};
    p->twin = add_vertex(obj, pushed(p->position, c, distance, direction, depth_axis), &p->normal, uv,
                         p->flags & (vf_has_normal | vf_has_uv), 0);
  }
}

bool wall_wanted(const poly* p, const vertex* r, const vertex* s, int wall_mode) {
  if (wall_mode == walls_open) return !other_poly_has_edge(p, r, s, false);
  if (wall_mode == walls_outline) return !other_poly_has_edge(p, r, s, true);
  return true;
}

void extrude_poly(object* obj, poly* p, int wall_mode) {
  vertex* corners[max_poly_corners];
  for (int i = 0; i < p->n; ++i) {
    corners[i] = p->vertices[p->n - 1 - i]->twin;
    if (!corners[i]) return;
  }
  add_poly(obj, p->n, p->color, corners, 0);
  for (int i = 0; i < p->n; ++i) {
    vertex* r = p->vertices[i];
    vertex* s = p->vertices[(i + 1) % p->n];
    if (!wall_wanted(p, r, s, wall_mode)) continue;
    vertex* wall[4] = {s, r, r->twin, s->twin};
    add_poly(obj, 4, p->color, wall, 0);
  }
  if (wall_mode == walls_outline) p->flags |= pf_extruded_mark;
}

}  // namespace

status_code extrude_polys(double distance, int direction, int wall_mode, int depth_axis) {
  object* obj = object_list.current_object;
  if (!obj || obj->vertices == 0) return st_ok;
  const bool selection_only = any_selected();
  const int count = obj->vertices;
  if (status_code st = reserve_vertices(obj, selection_only ? count_selected() : count)) return st;
  copy_vertices(obj, count, selection_only, distance, direction, depth_axis);
  if (wall_mode == walls_outline)
    for (poly* p = obj->poly; p; p = p->next) p->flags &= static_cast<uint16_t>(~pf_extruded_mark);
  poly* first = obj->poly;
  for (poly* p = first; p; p = p->next)
    if (!selection_only || poly_all_selected(p)) extrude_poly(obj, p, wall_mode);
  if (wall_mode == walls_outline)  // scratch: undo must find the polys as they were
    for (poly* p = obj->poly; p; p = p->next) p->flags &= static_cast<uint16_t>(~pf_extruded_mark);
  for (int i = 0; i < count; ++i) obj->vertex[i].twin = nullptr;
  return st_ok;
}

void extrude_command(double distance, int direction, int wall_mode, int depth_axis) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const bool selection_only = any_selected();
  journal_estimate size;
  size.add_vertices = selection_only ? count_selected() : obj->vertices;
  if (reserve_vertices(obj, size.add_vertices)) return;  // refused before the journal question
  for (const poly* p = obj->poly; p; p = p->next)
    if (!selection_only || poly_all_selected(p)) size.add_polys += p->n + 1;  // walls and the cap
  if (!journal_room(obj, size)) return;
  begin_operation(obj);
  extrude_polys(distance, direction, wall_mode, depth_axis);
  end_operation(obj);
  feedback.object_changed(0);
}
