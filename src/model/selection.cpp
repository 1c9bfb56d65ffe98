// Selection of the current object's vertices and the rules by which polys and
// lines count as selected. Every change of a vertex's selected flag toggles
// its selection box on screen, so flag and box always agree.
#include "model/selection.h"

#include <vector>

#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {

// A null vertex counts as unselected, so a missing corner or line end never counts toward
// selection.
bool is_selected(const vertex* v) { return v && (v->flags & vf_selected); }

// pred sees the current object's vertices in slots 0 to vertices - 1. With no current object, the
// count is 0.
template <typename Pred>
int count_vertices(Pred pred) {
  const object* obj = object_list.current_object;
  int count = 0;
  for (int i = 0; obj && i < obj->vertices; i++)
    if (pred(obj->vertex[i])) count++;
  return count;
}

int selected_corners(const poly* p) {
  int count = 0;
  for (int i = 0; i < p->n; i++)
    if (is_selected(p->vertices[i])) count++;
  return count;
}

int selected_ends(const line* l) { return (is_selected(l->a) ? 1 : 0) + (is_selected(l->b) ? 1 : 0); }

}  // namespace

// Returns 1 only when the flag actually changes. select_connected relies on this to queue each
// vertex once. The feedback call happens only on a change, so the on-screen box toggles in step
// with the flag.
int select_vertex(vertex* v) {
  if (!v || (v->flags & vf_selected)) return 0;
  v->flags |= vf_selected;
  feedback.vertex_changed(v, change_selected);
  return 1;
}

void deselect_vertex(vertex* v) {
  if (!v || !(v->flags & vf_selected)) return;
  v->flags &= static_cast<uint16_t>(~vf_selected);
  feedback.vertex_changed(v, change_selected);
}

void clear_copy_made() { core_state.copy_made = 0; }

void select_all() {
  object* obj = object_list.current_object;
  for (int i = 0; obj && i < obj->vertices; i++) select_vertex(&obj->vertex[i]);
  clear_copy_made();
}

void deselect_all() {
  object* obj = object_list.current_object;
  for (int i = 0; obj && i < obj->vertices; i++) deselect_vertex(&obj->vertex[i]);
  clear_copy_made();
}

// A work list instead of repeated passes: each vertex is visited once when it
// becomes selected, so the cost grows with the polys' corners, not with their
// square. The set selected is the same as passes until nothing changes.
void select_connected() {
  // Example: A is selected, A is in triangle ABC, and C is in quad CDEF. Popping A selects and
  // queues B and C; popping C then adds D, E and F. Lines never spread the selection.
  object* obj = object_list.current_object;
  if (!obj) return;
  std::vector<vertex*> work;
  work.reserve(obj->vertices);
  for (int i = 0; i < obj->vertices; i++)
    if (is_selected(&obj->vertex[i])) work.push_back(&obj->vertex[i]);
  while (!work.empty()) {
    const vertex* v = work.back();
    work.pop_back();
    for (const vertex_ref* r = v->references; r; r = r->next) {
      if (r->kind != ref_poly) continue;
      const poly* p = static_cast<const poly*>(r->target);
      for (int k = 0; k < p->n; k++)
        if (select_vertex(p->vertices[k])) work.push_back(p->vertices[k]);
    }
  }
}

// A double click on a selected vertex spreads the selection through its polys; on an unselected
// vertex it does nothing. Any other click flips the vertex.
void toggle_vertex(vertex* v, int buttons) {
  if (!v) return;
  if (buttons & 4) {
    if (is_selected(v)) select_connected();
  } else if (is_selected(v)) {
    deselect_vertex(v);
  } else {
    select_vertex(v);
  }
}

int count_selected() {
  return count_vertices([](const vertex& v) { return (v.flags & vf_selected) != 0; });
}

int any_selected() { return count_selected() > 0 ? 1 : 0; }

int count_visible() {
  return count_vertices([](const vertex& v) { return (v.flags & vf_hidden) == 0; });
}

// The masked flags equal vf_selected only when the selected bit is set and the hidden bit is
// clear.
int count_selected_visible() {
  return count_vertices([](const vertex& v) { return (v.flags & (vf_selected | vf_hidden)) == vf_selected; });
}

int poly_all_selected(const poly* p) { return p && selected_corners(p) == p->n ? 1 : 0; }

// Example: a quad with 2 selected corners is partly selected; with 0 or 4 selected corners it is
// not.
int poly_partly_selected(const poly* p) {
  if (!p) return 0;
  int k = selected_corners(p);
  return k > 0 && k < p->n ? 1 : 0;
}

// With require_allv set, every corner must be selected; otherwise any one selected corner is
// enough.
int poly_selected(const poly* p) {
  if (!p) return 0;
  return core_settings.require_allv ? poly_all_selected(p) : (selected_corners(p) > 0 ? 1 : 0);
}

int count_selected_polys() {
  const object* obj = object_list.current_object;
  int count = 0;
  for (const poly* p = obj ? obj->poly : nullptr; p; p = p->next) count += poly_selected(p);
  return count;
}

int line_all_selected(const line* l) { return l && selected_ends(l) == 2 ? 1 : 0; }

int line_half_selected(const line* l) { return l && selected_ends(l) == 1 ? 1 : 0; }

// With require_allv set, both ends must be selected; otherwise one selected end is enough.
int line_selected(const line* l) {
  if (!l) return 0;
  return core_settings.require_allv ? line_all_selected(l) : (selected_ends(l) > 0 ? 1 : 0);
}

int count_selected_lines() {
  const object* obj = object_list.current_object;
  int count = 0;
  for (const line* l = obj ? obj->line : nullptr; l; l = l->next) count += line_selected(l);
  return count;
}
