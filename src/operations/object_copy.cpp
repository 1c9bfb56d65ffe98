// Duplicating a whole object into a new, unjournalled one. Vertex copies keep
// the position and the normal's values but start with a cleared flags word,
// so they have neither normal nor uv in effect. Polys and lines go to the head
// of the copy's lists, so their order is the reverse of the source's.
#include "model/feedback.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "operations/selection_ops.h"

namespace {

void copy_vertices(object* copy, object* source) {
  for (int i = 0; i < source->vertices; ++i) source->vertex[i].twin = nullptr;
  for (int i = 0; i < source->vertices; ++i) {
    vertex* v = add_vertex(copy, source->vertex[i].position, nullptr, nullptr, 0, 1);
    if (!v) break;  // cannot happen: the copy has the source's capacity
    v->normal = source->vertex[i].normal;
    source->vertex[i].twin = v;
  }
}

void copy_polys(object* copy, const object* source) {
  vertex* corners[max_poly_corners];
  for (const poly* p = source->poly; p; p = p->next) {
    if (p->n > max_poly_corners) continue;
    bool complete = true;
    for (int i = 0; i < p->n; ++i) complete = (corners[i] = p->vertices[i]->twin) != nullptr && complete;
    if (!complete) continue;
    poly* q = add_poly(copy, p->n, p->color, corners, 1);
    if (!q) continue;
    q->flags = p->flags;
    q->id = p->id;
    if (p->attributes) q->attributes = copy_poly_attributes(p->attributes);
  }
}

void copy_lines(object* copy, const object* source) {
  for (const line* l = source->line; l; l = l->next)
    if (l->a->twin && l->b->twin) add_line(copy, l->a->twin, l->b->twin, l->color, 1);
}

}  // namespace

int duplicate_object() {
  object* source = object_list.current_object;
  if (!source) return 0;
  console_printf("Duplicating object '%s'\n", source->name);
  object* copy = new_object(source->vertex_max);
  if (!copy) {
    feedback.alert("Sorry, not enough memory to copy the object.");
    return 0;
  }
  console_printf(" copying %d vertices..\n", source->vertices);
  copy_vertices(copy, source);
  if (source->poly) {
    console_printf(" copying %d polygons..\n", source->polys);
    copy_polys(copy, source);
  }
  if (source->line) {
    console_printf(" copying %d lines..\n", source->lines);
    copy_lines(copy, source);
  }
  console_print(" Done.\n");
  return 1;
}
