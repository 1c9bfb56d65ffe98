// Turning every poly of the current object to face away from the origin: a
// poly whose first three corners turn clockwise seen from outside is reversed
// in place, keeping its first corner. Not journalled and not a change to save.
#include <algorithm>

#include "model/feedback.h"
#include "model/object.h"
#include "model/polys.h"
#include "operations/cleanup.h"

namespace {

bool counter_clockwise(const poly* p) {
  if (p->n < 3) return true;  // nothing to turn
  const vec3 p0 = p->vertices[0]->position, p1 = p->vertices[1]->position, p2 = p->vertices[2]->position;
  return dot(p2, cross(p0, p1)) > 0.0;
}

// (P0, P1, ..., Pn-1) becomes (P0, Pn-1, ..., P1).
void reverse_poly(poly* p) {
  std::reverse(p->vertices + 1, p->vertices + p->n);
  compute_poly_normal(p);
}

}  // namespace

void orient_polys() {
  object* obj = object_list.current_object;
  if (!obj) return;
  int clockwise = 0, counter = 0;
  for (poly* p = obj->poly; p; p = p->next) {
    if (counter_clockwise(p)) {
      ++counter;
    } else {
      ++clockwise;
      reverse_poly(p);
    }
  }
  console_printf("Found %d clockwise and %d counter-clockwise.\n", clockwise, counter);
  feedback.object_changed(1);
}
