// Hiding part of the current object: hidden vertices, polys and lines are not
// drawn and area selection passes over hidden vertices. unhide_all (a main
// window command) clears every hidden flag again.
#include "model/object.h"
#include "model/selection.h"
#include "operations/selection_ops.h"

void hide_unselected() {
  object* obj = object_list.current_object;
  if (!obj) return;
  for (int i = 0; i < obj->vertices; ++i)
    if (!(obj->vertex[i].flags & vf_selected)) obj->vertex[i].flags |= vf_hidden;
  for (poly* p = obj->poly; p; p = p->next)
    if (!poly_selected(p)) p->flags |= pf_hidden;
  for (line* l = obj->line; l; l = l->next)
    if (!line_selected(l)) l->flags |= lf_hidden;
}

void hide_selected() {
  object* obj = object_list.current_object;
  if (!obj) return;
  for (poly* p = obj->poly; p; p = p->next)
    if (poly_selected(p)) p->flags |= pf_hidden;
  for (line* l = obj->line; l; l = l->next)
    if (line_selected(l)) l->flags |= lf_hidden;
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (!(v->flags & vf_selected)) continue;
    deselect_vertex(v);  // while still visible, so its mark is erased
    v->flags |= vf_hidden;
  }
}
