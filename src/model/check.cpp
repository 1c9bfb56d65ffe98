// The integrity checker: walks the current object's line list, poly list and
// vertex reference lists and reports every mismatch on the console. It only
// reads, and it follows a corner or end into the vertex array only when that
// pointer lies on a slot of the array; a list that runs in a circle ends its
// pass instead of being walked forever.
#include "model/check.h"

#include <cstdint>

#include "model/feedback.h"
#include "model/object.h"

namespace {

const char* const heinous = "Warning! Most heinous internal structures! Report as bug!\n";

// Slot number of v in obj's array (may be negative or past the end), and
// whether v is a slot of the allocated array at all.
struct slot_info {
  long slot;
  bool readable;
};

slot_info locate(const object* obj, const vertex* v) {
  auto offset = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(v) - reinterpret_cast<uintptr_t>(obj->vertex));
  long slot = static_cast<long>(offset / static_cast<intptr_t>(sizeof(vertex)));
  bool aligned = offset % static_cast<intptr_t>(sizeof(vertex)) == 0;
  return {slot, v && aligned && slot >= 0 && slot < obj->vertex_max};
}

bool refers_to(const vertex* v, const void* target, int kind) {
  for (const vertex_ref* r = v->references; r; r = r->next)
    if (r->kind == kind && r->target == target) return true;
  return false;
}

// The end check of a line or the corner check of a poly.
void check_user(const object* obj, const void* user, const vertex* v, int kind) {
  const char* what = kind == ref_line ? "line" : "poly";
  slot_info at = locate(obj, v);
  if (at.slot < 0 || at.slot >= obj->vertices)
    console_printf("Mucho problemo! %s %p refs vertex %p (#%ld), only %d verts in the object.\n",
                   what, user, static_cast<const void*>(v), at.slot, obj->vertices);
  if (!at.readable || refers_to(v, user, kind)) return;
  if (kind == ref_line)
    console_printf("Damn it! line %p refs vertex %p, but the vert doesn't ref the line!\n", user,
                   static_cast<const void*>(v));
  else
    console_printf("Egad! poly %p refs vertex %p, but the vert doesn't ref the poly!\n", user,
                   static_cast<const void*>(v));
}

void check_ends(const object* obj, const line* l) {
  check_user(obj, l, l->a, ref_line);
  check_user(obj, l, l->b, ref_line);
}

void check_ends(const object* obj, const poly* p) {
  for (int i = 0; i < p->n; i++) check_user(obj, p, p->vertices[i], ref_poly);
}

// Walks a list of lines or polys. A trailing pointer that follows at half
// speed meets the walk when the list runs in a circle.
template <typename T>
int check_list(const object* obj, const T* head, const char* bad_prev) {
  int count = 0;
  const T* before = nullptr;
  const T* trail = head;
  for (const T* e = head; e; before = e, e = e->next) {
    if (e != head && e->prev != before) console_print(bad_prev);
    if (e->next == e || (count > 0 && e == trail)) {
      console_print(heinous);
      break;
    }
    check_ends(obj, e);
    count++;
    if (count % 2 == 0) trail = trail->next;
  }
  return count;
}

bool poly_has_corner(const poly* p, const vertex* v) {
  for (int i = 0; i < p->n; i++)
    if (p->vertices[i] == v) return true;
  return false;
}

void check_references(const object* obj) {
  for (int i = 0; i < obj->vertices; i++) {
    const vertex* v = &obj->vertex[i];
    for (const vertex_ref* r = v->references; r; r = r->next) {
      if (r->kind == ref_poly && !poly_has_corner(static_cast<const poly*>(r->target), v))
        console_print("Warning! Seriously screwed internal structures! Report as bug!\n");
      if (r->kind == ref_line) {
        const line* l = static_cast<const line*>(r->target);
        if (l->a != v && l->b != v)
          console_print("Warning! Internal structures from hell! Report as bug!\n");
      }
    }
  }
}

}  // namespace

void check_object() {
  const object* obj = object_list.current_object;
  if (!obj) return;
  int lines = check_list(obj, obj->line, "Warning! Most non-triumphant internal structures! Report as bug!\n");
  if (lines != obj->lines)
    console_print("Warning! Very foul internal structures are bad! Report as bug!\n");
  int polys = check_list(obj, obj->poly, "Ohmigod! Internal structures bite! Report as bug!\n");
  if (polys != obj->polys)
    console_print("Yow! Completely unsatisfactory internal structures! Report as insect!\n");
  check_references(obj);
}
