// The program-wide object list: creating, deleting, naming, finding and
// switching objects. Objects are appended in creation order; list_top always
// names an object of the list (or none when the list is empty).
#include <cstdio>
#include <cstring>
#include <new>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/lines.h"
#include "model/model_internal.h"
#include "model/polys.h"
#include "base/text_cut.h"


namespace {

// Frees everything the object owns, then the record. The object must already
// be out of the list.
void free_object(object* obj) {
  // The journal goes first, since it frees the lines and polys only it holds; then the linked
  // polys and lines, then each in-use vertex's reference nodes. The null check on the array covers
  // a record whose vertex allocation failed.
  free_journal(obj);
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    free_poly(p);
    p = next;
  }
  for (line* l = obj->line; l;) {
    line* next = l->next;
    free_line(l);
    l = next;
  }
  for (int i = 0; obj->vertex && i < obj->vertices; i++) {
    for (vertex_ref* r = obj->vertex[i].references; r;) {
      vertex_ref* next = r->next;
      delete r;
      r = next;
    }
  }
  delete[] obj->vertex;
  delete obj;
}

// The first object also becomes list_top. last_object lets the append skip walking the list.
void append_object(object* obj) {
  object_list_record& ol = object_list;
  if (!ol.first_object) {
    ol.first_object = obj;
    ol.list_top = obj;
  } else {
    ol.last_object->next = obj;
  }
  ol.last_object = obj;
  ol.object_count++;
}

// Takes obj out of the list, keeping list_top on a listed object. Returns
// false when obj was not in the list.
bool unlink_object(object* obj) {
  object_list_record& ol = object_list;
  if (ol.first_object == obj) {
    // Removing the head moves list_top to its successor, and removing the only object also clears
    // last_object.
    if (ol.list_top == obj) ol.list_top = obj->next;
    ol.first_object = obj->next;
    if (ol.last_object == obj) ol.last_object = nullptr;
    ol.object_count--;
    return true;
  }
  object* pred = ol.first_object;
  while (pred && pred->next != obj) pred = pred->next;
  if (!pred) return false;
  // Elsewhere list_top falls back to the predecessor, so it stays on a listed object.
  if (ol.list_top == obj) ol.list_top = pred;
  pred->next = obj->next;
  if (ol.last_object == obj) ol.last_object = pred;
  ol.object_count--;
  return true;
}

}  // namespace

// Frees the records directly, without unlinking, console lines or feedback, then resets every
// field of the list record.
void reset_object_list() {
  for (object* obj = object_list.first_object; obj;) {
    object* next = obj->next;
    free_object(obj);
    obj = next;
  }
  object_list = object_list_record{};
}

object* new_object(int capacity) {
  // Small requests are raised to the minimum: a capacity of 5 becomes 20.
  if (capacity < min_vertex_capacity) capacity = min_vertex_capacity;
  object* obj = new (std::nothrow) object;
  if (!obj) return nullptr;
  set_object_name(obj, "newobject");
  obj->serial = ++object_list.last_serial;
  obj->vertex_max = static_cast<uint16_t>(capacity);
  obj->action_bufsize = core_settings.action_buf;
  obj->operation_bufsize = core_settings.operation_buf;
  obj->vertex = allocate_vertex_array(capacity);
  // The record is not yet listed, so delete_object finds nothing to unlink and just frees it.
  if (!obj->vertex) {
    feedback.alert("not enough memory for vertex data.");
    delete_object(obj);
    return nullptr;
  }
  // If the journal cannot be allocated, the object is still created, with undo off.
  if (core_settings.default_undo && allocate_journal(obj)) obj->undo_active = 1;
  reset_journal(obj);
  append_object(obj);
  return obj;
}

void delete_object(object* obj) {
  if (!obj) return;
  object_list_record& ol = object_list;
  console_printf("Deleting object '%s'\n", obj->name);
  // Before the current object is freed, the next object, or the first when it is last, becomes
  // current. When it is the only object, current_object is left unchanged.
  if (obj == ol.current_object && (ol.first_object != obj || obj->next))
    set_current_object(obj->next ? obj->next : ol.first_object);
  unlink_object(obj);
  free_object(obj);
  feedback.object_list_changed(0);
}

void delete_current_object() {
  object_list_record& ol = object_list;
  object* cur = ol.current_object;
  // The only object is never deleted this way, so current_object stays set.
  if (!cur || (ol.first_object == cur && !cur->next)) return;
  set_current_object(cur->next ? cur->next : ol.first_object);
  delete_object(cur);
}

void delete_all_objects() {
  // Clearing current first means delete_object skips switching for each object; next is saved
  // because each record is freed.
  object_list.current_object = nullptr;
  object_list.current_vertices = nullptr;
  for (object* obj = object_list.first_object; obj;) {
    object* next = obj->next;
    delete_object(obj);
    obj = next;
  }
}

void set_object_name(object* obj, const char* name) {
  if (!obj || !name) return;
  copy_text_cut(obj->name, sizeof obj->name, name);  // never half a UTF-8 character
}

const char* object_name(const object* obj) { return obj ? obj->name : "(nullobj)"; }

object* find_object(const char* name) {
  if (!name) return nullptr;
  // With repeated names, the first match in list order is returned.
  for (object* obj = object_list.first_object; obj; obj = obj->next)
    if (std::strcmp(obj->name, name) == 0) return obj;
  return nullptr;
}

object_handle hold_object(object* obj) { return obj ? object_handle{obj, obj->serial} : object_handle{}; }

object* held_object(object_handle held) {
  if (!held.obj) return nullptr;
  // Walk the list rather than touch held.obj: it may have been freed.
  for (object* obj = object_list.first_object; obj; obj = obj->next)
    if (obj == held.obj && obj->serial == held.serial) return obj;
  return nullptr;
}

object* held_current_object(object_handle held) {
  object* obj = held_object(held);
  return obj && obj == object_list.current_object ? obj : nullptr;
}

void set_current_object(object* obj) {
  // The console line is printed even for none, which then changes nothing.
  console_printf("Current object is now '%s'\n", object_name(obj));
  if (!obj) return;
  object_list.current_vertices = obj->vertex;
  object_list.current_object = obj;
  feedback.object_list_changed(0);
  feedback.current_object_changed();
}

void empty_object(object* obj) {
  if (!obj) return;
  while (obj->poly) remove_poly(obj, obj->poly, 1);
  while (obj->line) remove_line(obj, obj->line, 1);
  obj->vertices = 0;
  set_object_name(obj, "untitled");
}
