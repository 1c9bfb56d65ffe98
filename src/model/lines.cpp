// Line building blocks. A linked line is in its object's list (newest first),
// both ends carry a ref_line node and the object's lines counter includes it.
// A removed line is freed at once or owned by the journal.
#include "model/lines.h"

#include <new>

#include "model/journal.h"
#include "model/vertices.h"

line* new_line(vertex* a, vertex* b, rgb color) {
  if (!a || !b) return nullptr;
  line* l = new (std::nothrow) line;
  if (!l) return nullptr;
  l->a = a;
  l->b = b;
  l->color = color;
  return l;
}

line* add_line(object* obj, vertex* a, vertex* b, rgb color, int no_undo) {
  if (!obj || !a || !b) return nullptr;
  line* l = new_line(a, b, color);
  if (l) link_line(obj, l, no_undo);
  return l;
}

void link_line(object* obj, line* l, int no_undo) {
  if (!obj || !l) return;
  l->prev = nullptr;
  l->next = obj->line;
  if (obj->line) obj->line->prev = l;
  obj->line = l;
  add_vertex_ref(l->a, l, ref_line);
  add_vertex_ref(l->b, l, ref_line);
  if (!no_undo) journal_add_line(obj, l);
  obj->lines++;
}

void unlink_line(object* obj, line* l) {
  if (!obj || !l) return;
  remove_vertex_ref(l->a, l, ref_line);
  remove_vertex_ref(l->b, l, ref_line);
  obj->lines--;
  if (l->prev)
    l->prev->next = l->next;
  else if (obj->line == l)
    obj->line = l->next;
  if (l->next) l->next->prev = l->prev;
  l->next = nullptr;
  l->prev = nullptr;
}

void remove_line(object* obj, line* l, int no_undo) {
  if (!obj || !l) return;
  unlink_line(obj, l);
  if (no_undo || !journal_remove_line(obj, l)) free_line(l);
}

line* copy_line(const line* l) {
  if (!l) return nullptr;
  line* c = new_line(l->a, l->b, l->color);
  if (c) c->flags = l->flags;
  return c;
}

void free_line(line* l) { delete l; }
