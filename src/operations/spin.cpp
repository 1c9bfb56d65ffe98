// Spin. The edge list holds vertex pointers: it is collected after the rings
// are reserved, so the array never moves while they are held.
// Each copy is added directly at its turned position (one record, not an add
// and a move) and the twins are cleared again at the end.
#include "operations/spin.h"

#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/operation_room.h"

namespace {

constexpr double full_turn = 6.283185307179586;

struct edge {
  vertex* a;
  vertex* b;
};

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

// Every distinct vertex pair that is a poly edge or a line (polys first), a
// pair and its reverse once; with a selection only pairs of selected ends.
std::vector<edge> collect_edges(object* obj, bool selection_only) {
  std::vector<edge> edges;
  std::unordered_set<uint64_t> seen;
  auto take = [&](vertex* a, vertex* b) {
    if (a == b || (selection_only && !(is_selected(*a) && is_selected(*b)))) return;
    uint64_t i = static_cast<uint32_t>(vertex_slot(obj, a)), j = static_cast<uint32_t>(vertex_slot(obj, b));
    if (i > j) std::swap(i, j);
    if (seen.insert(i << 32 | j).second) edges.push_back({a, b});
  };
  for (poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) take(p->vertices[i], p->vertices[(i + 1) % p->n]);
  for (line* l = obj->line; l; l = l->next) take(l->a, l->b);
  return edges;
}

long long distinct_ends(const object* obj, const std::vector<edge>& edges) {
  std::vector<bool> seen(obj->vertices, false);
  long long n = 0;
  for (const edge& e : edges)
    for (const vertex* v : {e.a, e.b})
      if (!seen[vertex_slot(obj, v)]) {
        seen[vertex_slot(obj, v)] = true;
        ++n;
      }
  return n;
}

vec3 turned(vec3 p, int k, double c, double s) {
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  const double pi = world_coordinate(p, i), pj = world_coordinate(p, j);
  world_coordinate(p, i) = pi * c - pj * s;
  world_coordinate(p, j) = pi * s + pj * c;
  return p;
}

vertex* twin_of(object* obj, vertex* e, int k, double c, double s) {
  if (e->twin) return e->twin;
  const double uv[2] = {e->u, e->v};
  e->twin = add_vertex(obj, turned(e->position, k, c, s), &e->normal, uv, e->flags & (vf_has_normal | vf_has_uv), 0);
  return e->twin;
}

void remove_spun_lines(object* obj, bool selection_only) {
  for (line* l = obj->line; l;) {
    line* next = l->next;
    if (!selection_only || (is_selected(*l->a) && is_selected(*l->b))) remove_line(obj, l, 0);
    l = next;
  }
}

void clear_twins(object* obj) {
  for (int i = 0; i < obj->vertices; ++i) obj->vertex[i].twin = nullptr;
}

}  // namespace

status_code spin_edges(int axis, double sweep, int32_t steps) {
  object* obj = object_list.current_object;
  if (!obj || steps < 1) return st_ok;
  const bool selection_only = any_selected();
  const long long ends = distinct_ends(obj, collect_edges(obj, selection_only));
  if (status_code st = reserve_vertices(obj, steps * ends)) return st;
  // Collected again: reserving may have moved the array.
  std::vector<edge> edges = collect_edges(obj, selection_only);
  const double angle = sweep * full_turn / steps, c = std::cos(angle), s = std::sin(angle);
  clear_twins(obj);
  for (int32_t step = 0; step < steps && !edges.empty(); ++step) {
    for (edge& e : edges) {
      vertex* ta = twin_of(obj, e.a, axis, c, s);
      vertex* tb = twin_of(obj, e.b, axis, c, s);
      if (!ta || !tb) continue;
      vertex* quad[4] = {e.a, e.b, tb, ta};
      add_poly(obj, 4, current_color(), quad, 0);
    }
    for (edge& e : edges) {
      if (e.a->twin) e.a = e.a->twin;
      if (e.b->twin) e.b = e.b->twin;
    }
  }
  remove_spun_lines(obj, selection_only);
  clear_twins(obj);
  return st_ok;
}

void spin_command(double sweep, int32_t steps, int axis) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const bool selection_only = any_selected();
  const std::vector<edge> edges = collect_edges(obj, selection_only);
  const long long rings = steps < 1 ? 0 : steps;
  journal_estimate size;
  size.add_vertices = rings * distinct_ends(obj, edges);
  size.add_polys = rings * static_cast<long long>(edges.size());
  if (reserve_vertices(obj, size.add_vertices)) return;  // the edges' pointers may be stale from here
  for (const line* l = obj->line; l; l = l->next)
    size.remove_lines += !selection_only || (is_selected(*l->a) && is_selected(*l->b));
  if (!journal_room(obj, size)) return;
  begin_operation(obj);
  spin_edges(axis, sweep, steps);
  end_operation(obj);
  feedback.object_changed(0);
}
