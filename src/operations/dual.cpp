// Building the dual. Each source poly's `dual_vertex` names its new vertex;
// the new object is made with room for every one of them, so its array never
// moves while they are added and those pointers stay valid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "operations/dual.h"
#include "operations/transforms.h"

namespace {

struct sphere {
  bool on = false;  // assume_poly: place the new vertices on the sphere
  vec3 center;
  double radius = 0.0;
};

vec3 dual_point(const poly* p, const sphere& s) {
  vec3 sum;
  for (int i = 0; i < p->n; ++i) sum = sum + p->vertices[i]->position;
  if (s.on) {
    const vec3 offset = sum - s.center * p->n;
    const double length = std::sqrt(dot(offset, offset));
    // Offsets that cancel out give no direction: such a face keeps its centre.
    if (length > 0.0) return s.center + offset * (s.radius / length);
  }
  return sum * (1.0 / p->n);
}

bool add_face_vertices(object* dual, object* source, const sphere& s) {
  int g = 0;
  for (poly* p = source->poly; p; p = p->next) {
    p->dual_vertex = add_vertex(dual, dual_point(p, s), nullptr, nullptr, 0, 1);
    if (!p->dual_vertex) return false;
    if (++g % 10 == 0) feedback.progress(static_cast<double>(g) / source->polys);
  }
  return true;
}

// The polys using v, each once, in reference-list order.
void polys_around(const vertex* v, std::vector<poly*>* around) {
  around->clear();
  for (const vertex_ref* r = v->references; r; r = r->next) {
    poly* p = static_cast<poly*>(r->target);
    if (r->kind == ref_poly && std::find(around->begin(), around->end(), p) == around->end()) around->push_back(p);
  }
}

// Orders the polys around a vertex into a ring, each sharing an edge with the
// one before. False when a scan finds no next poly before the ring is full:
// the vertex lies on an open boundary or its polys are not edge-connected.
// Every scan takes at least one poly, so at most k scans run.
bool chain_ring(const std::vector<poly*>& around, std::vector<poly*>* ring) {
  const size_t k = around.size();
  std::vector<bool> taken(k, false);
  ring->assign(1, around[0]);
  taken[0] = true;
  while (ring->size() < k) {
    bool took = false;
    for (size_t i = 0; i < k && ring->size() < k; ++i) {
      if (taken[i] || edge_order(ring->back(), around[i]) == 0) continue;
      taken[i] = true;
      ring->push_back(around[i]);
      took = true;
    }
    if (!took) return false;
  }
  return true;
}

void add_vertex_face(object* dual, const std::vector<poly*>& around, std::vector<poly*>* ring, rgb color) {
  const size_t k = around.size();
  if (k == 2) {
    add_line(dual, around[0]->dual_vertex, around[1]->dual_vertex, color, 1);
    return;
  }
  // A vertex with more polys around it than a poly may have corners, or
  // whose polys do not close into a ring, gets no poly in the dual.
  if (k > static_cast<size_t>(max_poly_corners)) return;
  if (k > 3 && !chain_ring(around, ring)) return;
  const std::vector<poly*>& order = k == 3 ? around : *ring;
  vertex* corners[max_poly_corners];
  for (size_t i = 0; i < k; ++i) corners[i] = order[i]->dual_vertex;
  add_poly(dual, static_cast<int>(k), color, corners, 1);
}

void add_vertex_faces(object* dual, const object* source) {
  const rgb color = current_color();
  std::vector<poly*> around, ring;
  for (int f = 0; f < source->vertices; ++f) {
    polys_around(&source->vertex[f], &around);
    if (around.size() >= 2) add_vertex_face(dual, around, &ring, color);
    if ((f + 1) % 10 == 0) feedback.progress(static_cast<double>(f + 1) / source->vertices);
  }
}

void set_dual_name(object* dual, const object* source) {
  char name[sizeof "dual_" + object_name_max];
  std::snprintf(name, sizeof name, "dual_%s", source->name);
  set_object_name(dual, name);  // cut to the name's limit
}

}  // namespace

object* make_dual(status_code* status) {
  if (status) *status = st_ok;
  object* source = object_list.current_object;
  if (!source || !source->poly) return nullptr;
  // One vertex per poly, and an object keeps one slot free.
  if (source->polys >= max_object_vertices) {
    console_printf("A dual of %d polys needs more than the %d vertices an object holds.\n",
                   source->polys, max_object_vertices - 1);
    if (status) *status = st_out_of_memory;
    return nullptr;
  }
  object* dual = new_object(std::min(source->polys * 5 / 4, max_object_vertices));
  if (!dual) {
    if (status) *status = st_out_of_memory;
    return nullptr;
  }
  sphere s;
  if (core_settings.assume_poly) {
    s.on = true;
    s.center = object_center(source);
    s.radius = average_radius(source, s.center);
  }
  if (!add_face_vertices(dual, source, s)) {
    delete_object(dual);
    if (status) *status = st_out_of_memory;
    return nullptr;
  }
  add_vertex_faces(dual, source);
  set_dual_name(dual, source);
  feedback.progress(1.0);
  feedback.object_list_changed(0);
  return dual;
}
