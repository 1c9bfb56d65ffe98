// The object record and the program-wide object list. Each object owns its
// vertex array (vertex_max slots, the first `vertices` in use, always at least
// one free), its poly and line lists and its journal rings. The object list
// owns the objects; from start-up to shut-down current_object is never none.
#pragma once
#include <cstdint>

#include "model/mesh.h"
#include "base/status.h"

constexpr int object_name_max = 79;

// One entry of the operation ring: where an operation's action records start
// in the action ring and how many there are.
struct journal_op {
  int32_t start = 0;
  int32_t count = 0;  // a move of every vertex of a large object passes 32767
};

struct object {
  struct vertex* vertex = nullptr;  // vertex_max slots
  struct poly* poly = nullptr;      // head of the poly list, newest first
  struct line* line = nullptr;      // head of the line list, newest first
  char name[object_name_max + 1] = {};
  uint16_t vertex_max = 0;
  uint16_t vertices = 0;
  // 32-bit: a closed mesh of 65535 vertices has about twice as many triangles.
  int32_t polys = 0;
  int32_t lines = 0;
  int32_t triangles = 0;
  int32_t quads = 0;
  int32_t action_bufsize = 0;     // bytes of the action ring; grows past action_buf for large objects
  int16_t operation_bufsize = 0;  // entries of the operation ring
  journal_op* operation = nullptr;
  uint8_t* action = nullptr;
  object* next = nullptr;
  int32_t action_head = 0;
  int32_t action_tail = 0;
  int16_t oldest_op = 0;
  int16_t current_op = 0;
  int16_t newest_op = 0;
  int16_t unsaved_changes = 0;
  // Counts every operation ended, undone or redone: unlike unsaved_changes it
  // never returns to an earlier value, so a copy taken at a save point
  // tells whether the object changed since.
  uint32_t edit_count = 0;
  uint8_t undo_active = 0;
  // The lines and polys named by line/poly action records: a record starting
  // at ring byte p keeps its element in entry p / 5 (records are at least 5
  // bytes long, so live records never share an entry). Allocated with the rings.
  void** journal_elements = nullptr;
  // Unique over the run (never reused, unlike the record's address), so an
  // object held across a wait for the user can be found again or missed.
  uint32_t serial = 0;
};

// Names an object across a wait for the user: while a requester waits every
// window stays live, and the object may be deleted meanwhile.
struct object_handle {
  object* obj = nullptr;
  uint32_t serial = 0;
};

// Program-wide object list state.
struct object_list_record {
  object* first_object = nullptr;
  object* last_object = nullptr;  // the tail, so appending never walks the list
  object* current_object = nullptr;
  int32_t object_count = 0;       // a file may hold more than 32767 objects
  object* list_top = nullptr;  // first object shown in the object list window
  // Shortcut to current_object->vertex, refreshed on every switch and every
  // move of the current object's array.
  vertex* current_vertices = nullptr;
  uint32_t last_serial = 0;  // serial of the newest object
};

// The list in the core's state (core_state.objects).
extern object_list_record& object_list;

// Frees every object silently and returns the list to its start-up state.
void reset_object_list();

// Creates an object with room for `capacity` vertices (at least 20) and
// appends it to the list; it does not become current. None on failure.
object* new_object(int capacity);
void delete_object(object* obj);
void delete_current_object();
void delete_all_objects();
// Moves the vertex array to a block of new_capacity slots, carrying every
// poly corner and line end to the same slot. 0, or 1001 with nothing changed.
status_code grow_vertex_space(object* obj, int new_capacity);
// Gives an object that has no vertices yet an array of `capacity` slots, as
// if it had been created with it (no console line). 0, or 1001 with nothing
// changed.
status_code size_empty_vertex_space(object* obj, int capacity);
void set_object_name(object* obj, const char* name);
const char* object_name(const object* obj);
object* find_object(const char* name);
object_handle hold_object(object* obj);
// The held object while it is still in the list, else none.
object* held_object(object_handle held);
// The held object while it is still the current one, else none.
object* held_current_object(object_handle held);
void set_current_object(object* obj);
void empty_object(object* obj);

// Slot index of a vertex of obj's array (out of range for any other pointer).
inline int vertex_slot(const object* obj, const vertex* v) {
  auto offset = reinterpret_cast<intptr_t>(v) - reinterpret_cast<intptr_t>(obj->vertex);
  return static_cast<int>(offset / static_cast<intptr_t>(sizeof(struct vertex)));
}
