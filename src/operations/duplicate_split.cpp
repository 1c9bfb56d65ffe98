// Duplicating and splitting the selection in place. Both add journalled copies
// of selected vertices and point each vertex's `twin` at its copy. Copies are
// first held by slot index, because adding a vertex may move the array; the
// twin pointers are set once every copy exists.
#include <algorithm>
#include <vector>

#include "model/core_state.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/selection_ops.h"
#include "model/vertex_limit.h"

namespace {

constexpr int no_copy = -1;

bool is_selected(const vertex* v) { return (v->flags & vf_selected) != 0; }

// A journalled copy of vertex `slot` (position, normal and uv where it has
// them, no other flag). Its slot, or no_copy when the array is full.
int add_vertex_copy(object* obj, int slot) {
  const vertex v = obj->vertex[slot];  // by value: adding may move the array
  const double uv[2] = {v.u, v.v};
  vertex* copy = add_vertex(obj, v.position, &v.normal, uv, v.flags & (vf_has_normal | vf_has_uv), 0);
  return copy ? vertex_slot(obj, copy) : no_copy;
}

// twin = the copy for every slot that has one, else none.
void set_twins(object* obj, const std::vector<int>& copy_of) {
  for (size_t i = 0; i < copy_of.size(); ++i)
    obj->vertex[i].twin = copy_of[i] == no_copy ? nullptr : &obj->vertex[copy_of[i]];
}

vertex* twin_or_self(vertex* v) { return is_selected(v) && v->twin ? v->twin : v; }

// A journalled copy of p in which every selected corner with a twin is
// replaced by it.
poly* add_poly_through_twins(object* obj, const poly* p) {
  poly* copy = copy_poly(p);
  if (!copy) return nullptr;
  for (int i = 0; i < copy->n; ++i) copy->vertices[i] = twin_or_self(copy->vertices[i]);
  link_poly(obj, copy, 0);
  return copy;
}

line* add_line_through_twins(object* obj, const line* l) {
  return add_line(obj, twin_or_self(l->a), twin_or_self(l->b), l->color, 0);
}

bool all_selected_have_twins(const poly* p) {
  for (int i = 0; i < p->n; ++i)
    if (is_selected(p->vertices[i]) && !p->vertices[i]->twin) return false;
  return true;
}

bool ends_have_twins(const line* l) {
  return (!is_selected(l->a) || l->a->twin) && (!is_selected(l->b) || l->b->twin);
}

// Room for the copies: grows the array to (needed) x 5/4, kept within the
// model's limit. False when growing failed.
bool make_room(object* obj, int copies) {
  const int needed = copies + obj->vertices;
  if (needed < obj->vertex_max) return true;
  const int capacity = std::min(needed * 5 / 4, max_vertices());
  if (capacity <= obj->vertex_max) return true;  // at the limit: copies stop when it is full
  return grow_vertex_space(obj, capacity) == st_ok;
}

struct duplicate_counts {
  int verts = 0, polys = 0, lines = 0;
  bool ran_out = false;
};

void copy_selected_vertices(object* obj, int below, duplicate_counts* c) {
  std::vector<int> copy_of(below, no_copy);
  for (int i = 0; i < below; ++i) {
    if (!is_selected(&obj->vertex[i])) continue;
    copy_of[i] = add_vertex_copy(obj, i);
    if (copy_of[i] == no_copy) {
      console_print(" ran out of vertex space!\n");
      c->ran_out = true;
      break;
    }
    ++c->verts;
  }
  set_twins(obj, copy_of);
}

void copy_selected_elements(object* obj, duplicate_counts* c) {
  poly* const first_poly = obj->poly;  // copies go to the head, before it
  for (const poly* p = first_poly; p; p = p->next)
    if (poly_selected(p) && all_selected_have_twins(p) && add_poly_through_twins(obj, p)) ++c->polys;
  line* const first_line = obj->line;
  for (const line* l = first_line; l; l = l->next) {
    if (line_selected(l) && ends_have_twins(l) && add_line_through_twins(obj, l)) ++c->lines;
  }
}

// Each original selected vertex hands its selection to its copy.
void hand_selection_to_copies(object* obj, int below) {
  for (int i = 0; i < below; ++i) {
    vertex* v = &obj->vertex[i];
    if (!is_selected(v) || !v->twin) continue;
    select_vertex(v->twin);
    deselect_vertex(v);
  }
}

// obj when the journal holds the duplication or the user goes on without
// undo (obj still current after the question), else none.
object* room_to_duplicate(object* obj, int selected, int with_polys) {
  if (!obj->undo_active) return obj;
  const int polys = with_polys ? count_selected_polys() : 0;
  const int lines = with_polys ? count_selected_lines() : 0;
  return journal_room(obj, {.add_vertices = selected, .add_polys = polys, .add_lines = lines});
}

// Whether v has a poly that is partly selected or a line with one end selected.
bool on_selection_border(const vertex* v) {
  for (const vertex_ref* r = v->references; r; r = r->next) {
    if (r->kind == ref_poly && poly_partly_selected(static_cast<const poly*>(r->target))) return true;
    if (r->kind == ref_line && line_half_selected(static_cast<const line*>(r->target))) return true;
  }
  return false;
}

void copy_border_vertices(object* obj) {
  const int count = obj->vertices;
  std::vector<int> copy_of(count, no_copy);
  for (int i = 0; i < count; ++i) {
    const vertex* v = &obj->vertex[i];
    if (is_selected(v) && on_selection_border(v)) copy_of[i] = add_vertex_copy(obj, i);
  }
  set_twins(obj, copy_of);
}

void move_border_elements(object* obj) {
  poly* const first_poly = obj->poly;
  for (poly* p = first_poly; p; p = p->next) {
    p->flags &= static_cast<uint16_t>(~pf_delete_mark);
    if (poly_partly_selected(p) && all_selected_have_twins(p) && add_poly_through_twins(obj, p))
      p->flags |= pf_delete_mark;
  }
  line* const first_line = obj->line;
  for (line* l = first_line; l; l = l->next) {
    l->flags &= static_cast<uint16_t>(~lf_delete_mark);
    if (line_half_selected(l) && ends_have_twins(l) && add_line_through_twins(obj, l))
      l->flags |= lf_delete_mark;
  }
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    if (p->flags & pf_delete_mark) remove_poly(obj, p, 0);
    p = next;
  }
  for (line* l = obj->line; l;) {
    line* next = l->next;
    if (l->flags & lf_delete_mark) remove_line(obj, l, 0);
    l = next;
  }
}

}  // namespace

void duplicate_selection(int with_polys) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const int selected = count_selected();
  if (selected == 0) return;
  if (core_state.copy_made) {
    console_print("Please move the vertices before you duplicate them again.\n");
    return;
  }
  const object_handle held = hold_object(obj);
  obj = room_to_duplicate(obj, selected, with_polys);
  if (!obj) {
    if (held_current_object(held)) console_print("Duplication canceled.\n");
    return;
  }
  if (!make_room(obj, count_selected())) return;  // the selection may have changed while asking
  const int below = obj->vertices;
  duplicate_counts c;
  begin_operation(obj);
  console_print("Duplicate selection:");
  copy_selected_vertices(obj, below, &c);
  if (with_polys) copy_selected_elements(obj, &c);
  print_selection_counts(c.verts, c.polys, c.lines);
  if (!c.ran_out) core_state.copy_made = 1;
  end_operation(obj);
  hand_selection_to_copies(obj, below);
}

namespace {

// At most what splitting records: a copy of each selected border vertex, and
// each border poly and line added through the copies and removed.
journal_sizes split_sizes(object* obj) {
  journal_sizes s;
  for (int i = 0; i < obj->vertices; ++i)
    if (is_selected(&obj->vertex[i]) && on_selection_border(&obj->vertex[i])) ++s.add_vertices;
  for (const poly* p = obj->poly; p; p = p->next)
    if (poly_partly_selected(p)) ++s.add_polys, ++s.remove_polys;
  for (const line* l = obj->line; l; l = l->next)
    if (line_half_selected(l)) ++s.add_lines, ++s.remove_lines;
  return s;
}

}  // namespace

void split_selection() {
  object* obj = object_list.current_object;
  if (!obj || !any_selected()) return;
  obj = journal_room(obj, split_sizes(obj));
  if (!obj) return;
  begin_operation(obj);
  copy_border_vertices(obj);
  move_border_elements(obj);
  end_operation(obj);
}
