// Structural checks on what a reader built: every poly corner and line end
// lies inside its object's vertex array, and the counters match the lists.
#pragma once
#include <cstdlib>

#include "model/object.h"

inline void check_object(const object* o) {
  auto inside = [o](const vertex* v) { return v >= o->vertex && v < o->vertex + o->vertices; };
  int polys = 0, lines = 0;
  for (const poly* p = o->poly; p; p = p->next, ++polys) {
    if (p->n < 3 || p->n > max_poly_corners) std::abort();
    for (int i = 0; i < p->n; ++i)
      if (!inside(p->vertices[i])) std::abort();
  }
  for (const line* l = o->line; l; l = l->next, ++lines)
    if (!inside(l->a) || !inside(l->b)) std::abort();
  if (polys != o->polys || lines != o->lines || o->vertices >= o->vertex_max) std::abort();
}

// Checks every object in the list; a reader that returned an object must
// have left it in the list.
inline void check_objects(const object* returned) {
  bool found = returned == nullptr;
  for (const object* o = object_list.first_object; o; o = o->next) {
    check_object(o);
    if (o == returned) found = true;
  }
  if (!found) std::abort();
}
