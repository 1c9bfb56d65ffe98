// Poly building blocks. A linked poly is in its object's list (newest first),
// every corner carries one ref_poly node per occurrence, and the object's
// polys/triangles/quads counters include it. A removed poly is freed at once
// or owned by the journal; never both, never neither.
#include "model/polys.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/journal.h"
#include "base/text_cut.h"
#include "model/vertices.h"

// Returns null for n below 1 or when an allocation fails. If the corner array cannot be allocated,
// the poly is deleted again so nothing leaks. The array is value-initialised, so every corner
// starts null until the caller fills it.
poly* new_poly(int n, rgb color) {
  if (n < 1) return nullptr;
  poly* p = new (std::nothrow) poly;
  if (!p) return nullptr;
  p->vertices = new (std::nothrow) vertex*[n]();
  if (!p->vertices) {
    delete p;
    return nullptr;
  }
  p->n = static_cast<uint16_t>(n);
  p->color = color;
  return p;
}

// corners must hold n pointers. The normal and centre are computed from them before linking.
// link_poly ignores a poly with fewer than three corners or a null among its first three, so such
// a poly is returned but is not in the object's list.
poly* add_poly(object* obj, int n, rgb color, vertex* const* corners, int no_undo) {
  if (!obj || !corners) return nullptr;
  poly* p = new_poly(n, color);
  if (!p) return nullptr;
  for (int i = 0; i < n; i++) p->vertices[i] = corners[i];
  compute_poly_normal(p);
  link_poly(obj, p, no_undo);
  return p;
}

poly* add_triangle(object* obj, vertex* a, vertex* b, vertex* c, rgb color, int no_undo) {
  if (!obj || !a || !b || !c) {
    core_state.load_status = st_missing_vertex;  // a reader's missing corner
    return nullptr;
  }
  vertex* corners[3] = {a, b, c};
  return add_poly(obj, 3, color, corners, no_undo);
}

namespace {

// add_poly is called with no_undo 0, so every poly made here is journalled. The flags are written
// only after add_poly has linked the poly.
poly* add_current_poly(int n, vertex* const* corners, uint16_t flags) {
  poly* p = add_poly(object_list.current_object, n, current_color(), corners, 0);
  if (p) p->flags = flags;
  return p;
}

}  // namespace

poly* add_current_triangle(vertex* a, vertex* b, vertex* c, uint16_t flags) {
  vertex* corners[3] = {a, b, c};
  return add_current_poly(3, corners, flags);
}

poly* add_current_quad(vertex* a, vertex* b, vertex* c, vertex* d, uint16_t flags) {
  vertex* corners[4] = {a, b, c, d};
  return add_current_poly(4, corners, flags);
}

poly* add_current_pentagon(vertex* a, vertex* b, vertex* c, vertex* d, vertex* e, uint16_t flags) {
  vertex* corners[5] = {a, b, c, d, e};
  return add_current_poly(5, corners, flags);
}

// Pushes the poly at the head of the list, so the list runs newest first. A vertex used twice by
// the poly gets two ref_poly nodes. A triangle also counts in triangles and a quad in quads; other
// sizes count only in polys.
void link_poly(object* obj, poly* p, int no_undo) {
  if (!obj || !p || p->n < 3 || !p->vertices[0] || !p->vertices[1] || !p->vertices[2]) return;
  p->prev = nullptr;
  p->next = obj->poly;
  if (obj->poly) obj->poly->prev = p;
  obj->poly = p;
  for (int i = 0; i < p->n; i++) add_vertex_ref(p->vertices[i], p, ref_poly);
  if (!no_undo) journal_add_poly(obj, p);
  obj->polys++;
  if (p->n == 4) obj->quads++;
  if (p->n == 3) obj->triangles++;
}

// Reverses link_poly: one ref is removed per corner and the counters drop. The head pointer moves
// only when p has no prev and is the head. p's own links are cleared, but the poly is not freed.
void unlink_poly(object* obj, poly* p) {
  if (!obj || !p) return;
  for (int i = 0; i < p->n; i++) remove_vertex_ref(p->vertices[i], p, ref_poly);
  if (p->n == 4) obj->quads--;
  if (p->n == 3) obj->triangles--;
  obj->polys--;
  if (p->prev)
    p->prev->next = p->next;
  else if (obj->poly == p)
    obj->poly = p->next;
  if (p->next) p->next->prev = p->prev;
  p->next = nullptr;
  p->prev = nullptr;
}

// With no_undo set, the poly is freed. Otherwise it is freed only when journal_remove_poly returns
// false, so it is never both freed and held by the journal.
void remove_poly(object* obj, poly* p, int no_undo) {
  if (!obj || !p) return;
  unlink_poly(obj, p);
  if (no_undo || !journal_remove_poly(obj, p)) free_poly(p);
}

// The copy is unlinked and gets no vertex refs. Its attributes are a separate copy made by
// new_poly_attributes. If that copy fails, the whole copy is freed and null is returned.
poly* copy_poly(const poly* p) {
  if (!p) return nullptr;
  poly* q = new_poly(p->n, p->color);
  if (!q) return nullptr;
  for (int i = 0; i < p->n; i++) q->vertices[i] = p->vertices[i];
  q->normal = p->normal;
  q->center = p->center;
  q->flags = p->flags;
  q->id = p->id;
  q->dual_vertex = p->dual_vertex;
  if (p->attributes) {
    q->attributes = copy_poly_attributes(p->attributes);
    if (!q->attributes) {
      free_poly(q);
      return nullptr;
    }
  }
  return q;
}

// Does not unlink the poly: a linked poly needs unlink_poly (or remove_poly) first.
void free_poly(poly* p) {
  if (!p) return;
  free_poly_attributes(p->attributes);
  delete[] p->vertices;
  delete p;
}

void remove_poly_vertex(poly* p, int index, int no_undo) {
  object* obj = object_list.current_object;
  // A poly keeps at least 3 corners: a triangle cannot lose one.
  if (!obj || !p || index < 0 || index >= p->n || p->n <= 3) return;
  // p is replaced by a new poly of n-1 corners, not shrunk in place. The attributes are copied
  // before anything is removed, so a failed allocation leaves p untouched. Example: removing index
  // 1 from corners A B C D gives A C D.
  poly* q = new_poly(p->n - 1, p->color);
  if (!q) return;
  poly_attributes* attributes = nullptr;
  if (p->attributes && !(attributes = copy_poly_attributes(p->attributes))) {
    free_poly(q);
    return;
  }
  for (int i = 0, k = 0; i < p->n; i++)
    if (i != index) q->vertices[k++] = p->vertices[i];
  compute_poly_normal(q);
  // p is removed (freed or journalled) before q is linked. q's attributes are attached after
  // linking.
  remove_poly(obj, p, no_undo);
  link_poly(obj, q, no_undo);
  q->attributes = attributes;
}

// The mean of the corner positions, skipping null corners. A poly of zero corners gives the zero
// vector.
vec3 poly_center(const poly* p) {
  vec3 sum;
  for (int i = 0; i < p->n; i++)
    if (p->vertices[i]) sum = sum + p->vertices[i]->position;
  return p->n ? sum * (1.0 / p->n) : sum;
}

// The normal is the unit cross product of (v1 - v0) and (v2 - v0), so only the first three
// corners' winding decides its direction. The centre is updated even when the normal is not.
void compute_poly_normal(poly* p) {
  if (!p) return;
  p->center = poly_center(p);
  if (p->n < 3 || !p->vertices[0] || !p->vertices[1] || !p->vertices[2]) return;
  vec3 p0 = p->vertices[0]->position;
  vec3 n = cross(p->vertices[1]->position - p0, p->vertices[2]->position - p0);
  double length = std::sqrt(dot(n, n));
  p->normal = length > 0.0 ? n / length : vec3{};
}

// Example: if p has edge A→B and q has edge B→A, the result is -1, which is the case for two
// neighbours wound the same way.
int edge_order(const poly* p, const poly* q) {
  if (!p || !q) return 0;
  for (int i = 0; i < p->n; i++) {
    const vertex* a = p->vertices[i];
    const vertex* b = p->vertices[(i + 1) % p->n];
    for (int k = 0; k < q->n; k++) {
      const vertex* c = q->vertices[k];
      const vertex* d = q->vertices[(k + 1) % q->n];
      if (a == c && b == d) return 1;
      if (a == d && b == c) return -1;
    }
  }
  return 0;
}

// The text_ref buffer holds attr_text_ref_max characters plus the terminator and is allocated only
// when text_ref is given.
poly_attributes* new_poly_attributes(const char* text_ref, const char* name) {
  poly_attributes* a = new (std::nothrow) poly_attributes;
  if (!a) return nullptr;
  if (text_ref) {
    a->text_ref = new (std::nothrow) char[attr_text_ref_max + 1];
    if (!a->text_ref) {
      delete a;
      return nullptr;
    }
    copy_text_cut(a->text_ref, attr_text_ref_max + 1, text_ref);
  }
  if (name) copy_text_cut(a->name, sizeof a->name, name);
  return a;
}

poly_attributes* copy_poly_attributes(const poly_attributes* a) {
  return a ? new_poly_attributes(a->text_ref, a->name) : nullptr;
}

// delete[] matches the new[] used for text_ref in new_poly_attributes.
void free_poly_attributes(poly_attributes* a) {
  if (!a) return;
  delete[] a->text_ref;
  delete a;
}
