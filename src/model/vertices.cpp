// Vertex building blocks. Slots 0..vertices-1 are in use without gaps and at
// least one slot stays free (add_vertex grows before the last is taken); a
// slot that falls out of use is cleared so no stale reference list survives.
#include "model/vertices.h"

#include <new>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/model_internal.h"
#include "model/selection.h"

vertex* add_vertex(object* obj, vec3 position, const vec3* normal, const double* uv, uint16_t flags,
                   int no_undo) {
  // A new vertex is refused when there is no object or when the array cannot grow; either way
  // nullptr comes back and nothing is journalled.
  if (!obj) return nullptr;
  // The array grows by half before the last free slot is filled, so one slot always stays spare.
  // For example, with vertex_max 10 and 9 vertices it grows to 15 before slot 9 is used.
  if (obj->vertices + 1 >= obj->vertex_max &&
      grow_vertex_space(obj, static_cast<uint16_t>(obj->vertex_max * 3 / 2)) != st_ok)
    return nullptr;
  // A has-normal or has-uv flag survives only when its pointer was given, and every other flag is
  // dropped. The setters below set these flags again on the cleared record.
  flags &= static_cast<uint16_t>((normal ? vf_has_normal : 0) | (uv ? vf_has_uv : 0));
  if (!no_undo) journal_add_vertex(obj, position, normal, uv, flags);
  vertex* v = &obj->vertex[obj->vertices];
  *v = vertex{};
  v->position = position;
  if (flags & vf_has_normal) set_vertex_normal(v, *normal);
  if (flags & vf_has_uv) set_vertex_uv(v, uv[0], uv[1]);
  feedback.vertex_changed(v, change_moved);
  // The count goes up last, so the slot joins the in-use range only once it is filled.
  obj->vertices++;
  return v;
}

vertex* add_current_vertex(vec3 position) {
  return add_vertex(object_list.current_object, position, nullptr, nullptr, 0, 0);
}

vertex* add_current_vertex(double x, double y, double z) { return add_current_vertex(vec3{x, y, z}); }

namespace {

// Points the user named by r at `to` wherever it used `from` (a poly: its
// first such corner; a line: each such end).
void redirect_user(const vertex_ref* r, vertex* from, vertex* to) {
  if (r->kind == ref_poly) {
    poly* p = static_cast<poly*>(r->target);
    for (int i = 0; i < p->n; i++) {
      if (p->vertices[i] == from) {
        p->vertices[i] = to;
        break;
      }
    }
  } else if (r->kind == ref_line) {
    line* l = static_cast<line*>(r->target);
    if (l->a == from) l->a = to;
    if (l->b == from) l->b = to;
  }
}

// Moves the vertex record in `from` to `to`, taking its users along.
void move_slot(vertex* from, vertex* to) {
  // Each user is redirected by comparing its stored pointer with `from`, so this must happen
  // before the copy. The copy then hands the reference list itself over to `to`.
  for (const vertex_ref* r = from->references; r; r = r->next) redirect_user(r, from, to);
  *to = *from;
}

bool in_use(const object* obj, const vertex* v) {
  int slot = vertex_slot(obj, v);
  // A slot at or past the count, such as the spare slot, is not in use.
  return slot >= 0 && slot < obj->vertices;
}

}  // namespace

void remove_vertex(object* obj, vertex* v, int no_undo) {
  if (!obj || !v || !in_use(obj, v)) return;
  // The removal is refused while users remain, so no poly or line is left pointing at a cleared
  // slot.
  if (v->references) {
    console_printf("Can't remove vertex %p, it is still referenced\n", static_cast<void*>(v));
    return;
  }
  if (!no_undo) journal_remove_vertex(obj, v);
  feedback.vertex_changed(v, change_released);
  // The last vertex fills the gap. For example, with 5 vertices, removing slot 1 moves slot 4 into
  // slot 1, clears slot 4 (which would otherwise share slot 1's list) and leaves 4.
  vertex* last = &obj->vertex[obj->vertices - 1];
  if (v != last) move_slot(last, v);
  *last = vertex{};
  obj->vertices--;
}

void erase_vertex_in(object* obj, vertex* v, int force, int no_undo) {
  if (!obj || !v) return;
  // The vertex is deselected even when the erase is refused below.
  deselect_vertex(v);
  if (!force && v->references) return;
  feedback.vertex_changed(v, change_removed);
  remove_vertex(obj, v, no_undo);
}

void erase_vertex(vertex* v, int force, int no_undo) {
  erase_vertex_in(object_list.current_object, v, force, no_undo);
}

void reinsert_vertex_in(object* obj, vertex* slot, vec3 position) {
  // This needs the spare slot, which add_vertex always leaves free.
  if (!obj || obj->vertices >= obj->vertex_max) return;
  int index = vertex_slot(obj, slot);
  if (index < 0 || index > obj->vertices) return;
  // This reverses remove_vertex. For example, with 4 vertices and slot 1, the record in slot 1
  // goes to slot 4 with its users, slot 1 becomes fresh and the count is 5. When the slot is the
  // spare itself, nothing moves.
  vertex* spare = &obj->vertex[obj->vertices];
  if (slot != spare) {
    move_slot(slot, spare);
    feedback.vertex_changed(spare, change_moved);
  }
  *slot = vertex{};
  slot->position = position;
  feedback.vertex_changed(slot, change_moved);
  obj->vertices++;
}

void reinsert_vertex(vertex* slot, vec3 position) {
  reinsert_vertex_in(object_list.current_object, slot, position);
}

void move_vertex(vertex* v, vec3 offset) {
  if (!v) return;
  // The offset is journalled against the current object, so undo can move the vertex back.
  journal_move_vertex(object_list.current_object, v, offset);
  v->position = v->position + offset;
  feedback.vertex_changed(v, change_moved);
}

void place_vertex(vertex* v, vec3 position) {
  if (!v) return;
  // The jump is journalled as an offset, so undo treats it like a move.
  journal_move_vertex(object_list.current_object, v, position - v->position);
  v->position = position;
  feedback.vertex_changed(v, change_moved);
}

void set_vertex_normal(vertex* v, vec3 normal) {
  if (!v) return;
  v->normal = normal;
  v->flags |= vf_has_normal;
}

void set_vertex_uv(vertex* v, double u, double w) {
  if (!v) return;
  v->u = u;
  v->v = w;
  v->flags |= vf_has_uv;
}

vertex_ref* add_vertex_ref(vertex* v, void* target, int kind) {
  if (!v || !target || (kind != ref_poly && kind != ref_line)) return nullptr;
  vertex_ref* r = new (std::nothrow) vertex_ref;
  if (!r) return nullptr;
  r->target = target;
  r->kind = static_cast<int16_t>(kind);
  // New references go to the head of the list, so the list runs newest first.
  r->next = v->references;
  v->references = r;
  return r;
}

void remove_vertex_ref(vertex* v, const void* target, int kind) {
  if (!v) return;
  // Walking the links themselves lets the head be unlinked like any other node. Only the first
  // matching reference is removed, so a duplicate needs a second call.
  for (vertex_ref** link = &v->references; *link; link = &(*link)->next) {
    vertex_ref* r = *link;
    if (r->kind == kind && r->target == target) {
      *link = r->next;
      delete r;
      return;
    }
  }
}
