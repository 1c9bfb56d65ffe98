// Poly and line searches by vertex for the line and poly builder. Corners are
// compared by identity, never by position.
#include "views/build_search.h"

#include <algorithm>

#include "model/object.h"

namespace {

bool uses(const poly* p, const vertex* v) {
  return std::find(p->vertices, p->vertices + p->n, v) != p->vertices + p->n;
}

// Whether the corner cycle of p, read from `start` in direction `step`
// (+1 or -1), begins with the k vertices.
bool run_matches(const poly* p, vertex* const* vertices, int k, int start, int step) {
  const int n = p->n;
  for (int j = 0; j < k; ++j)
    if (p->vertices[((start + step * j) % n + n) % n] != vertices[j]) return false;
  return true;
}

}  // namespace

line* line_between(const vertex* a, const vertex* b) {
  if (!a || !b) return nullptr;
  for (const vertex_ref* r = a->references; r; r = r->next) {
    if (r->kind != ref_line) continue;
    line* l = static_cast<line*>(r->target);
    if ((l->a == a && l->b == b) || (l->a == b && l->b == a)) return l;
  }
  return nullptr;
}

poly* poly_with(vertex* const* vertices, int k, int size) {
  if (k < 1 || !vertices[0]) return nullptr;
  for (const vertex_ref* r = vertices[0]->references; r; r = r->next) {
    if (r->kind != ref_poly) continue;
    poly* p = static_cast<poly*>(r->target);
    if (size > 0 && p->n != size) continue;
    if (std::all_of(vertices, vertices + k, [p](const vertex* v) { return uses(p, v); })) return p;
  }
  return nullptr;
}

poly* poly_of_size_at(const vertex* v, int size) {
  if (!v) return nullptr;
  for (const vertex_ref* r = v->references; r; r = r->next) {
    if (r->kind != ref_poly) continue;
    poly* p = static_cast<poly*>(r->target);
    if (size == 0 || p->n == size) return p;
  }
  return nullptr;
}

poly* poly_along_run(vertex* const* vertices, int k) {
  const object* obj = object_list.current_object;
  if (!obj || k < 1) return nullptr;
  for (poly* p = obj->poly; p; p = p->next) {
    if (p->n < k) continue;
    for (int start = 0; start < p->n; ++start)
      if (run_matches(p, vertices, k, start, 1) || run_matches(p, vertices, k, start, -1)) return p;
  }
  return nullptr;
}
