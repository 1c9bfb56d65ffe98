// Quad splitting and triangulation. Triangles are linked at the head of the
// poly list, so the walk (which saves each next before removing) never
// revisits them. Both commands ask the journal first: left unchecked, a
// large object would overrun the ring and end the program.
#include "operations/poly_split.h"

#include "model/feedback.h"
#include "model/journal.h"
#include "model/polys.h"
#include "model/selection.h"
#include "operations/operation_room.h"

namespace {

constexpr double planar_within = 0.001;

poly* add_fan_triangle(object* obj, const poly* p, int a, int b, int c) {
  vertex* corners[3] = {p->vertices[a], p->vertices[b], p->vertices[c]};
  poly* t = add_poly(obj, 3, p->color, corners, 0);
  if (t) t->flags = p->flags;
  return t;
}

bool planar(const poly* p) {
  if (p->n <= 3) return true;
  const vec3 p0 = p->vertices[0]->position;
  const vec3 n = cross(p->vertices[1]->position - p0, p->vertices[2]->position - p0);
  for (int i = 3; i < p->n; ++i) {
    const double d = dot(p->vertices[i]->position - p0, n);
    if (d < -planar_within || d > planar_within) return false;
  }
  return true;
}

// Runs `replace` on every poly `wanted` picks, inside one undo step that was
// checked against the journal: `per_poly_adds_max` new polys for each, or
// (when 0) a fan's corner count less two.
template <class Wanted, class Replace>
int replace_polys(Wanted wanted, int per_poly_adds_max, Replace replace) {
  object* obj = object_list.current_object;
  if (!obj) return 0;
  journal_estimate size;
  for (const poly* p = obj->poly; p; p = p->next)
    if (wanted(p)) {
      size.add_polys += per_poly_adds_max > 0 ? per_poly_adds_max : p->n - 2;
      size.remove_polys += 1;
    }
  if (!journal_room(obj, size)) return 0;
  int changed = 0;
  begin_operation(obj);
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    if (wanted(p)) {
      replace(obj, p);
      remove_poly(obj, p, 0);
      changed = 1;
    }
    p = next;
  }
  end_operation(obj);
  if (changed) feedback.object_changed(0);
  return changed;
}

}  // namespace

int split_quads() {
  const bool selection_only = any_selected();
  return replace_polys([=](const poly* p) { return p->n == 4 && (!selection_only || poly_selected(p)); }, 2,
                       [](object* obj, poly* p) {
                         add_fan_triangle(obj, p, 0, 1, 2);
                         add_fan_triangle(obj, p, 2, 3, 0);
                       });
}

int triangulate_nonplanar() {
  return replace_polys([](const poly* p) { return !planar(p); }, 0, [](object* obj, poly* p) {
    for (int j = 1; j <= p->n - 2; ++j)
      if (poly* t = add_fan_triangle(obj, p, 0, j, j + 1)) t->attributes = copy_poly_attributes(p->attributes);
  });
}
