// Journal-private ring helpers shared by the journal's files. Records are
// packed bytes: the kind byte, then fields copied in with memcpy at fixed
// offsets; element records keep their element in journal_elements.
#pragma once
#include <cstdint>
#include <cstring>

#include "model/journal.h"

// Field offsets within records.
constexpr int rec_position = 1;   // kinds 1, 2: three doubles
constexpr int rec_normal = 25;    // kind 1: three doubles
constexpr int rec_uv = 49;        // kind 1: two doubles
constexpr int rec_flags = 65;     // kind 1: 16-bit
constexpr int rec_slot_removed = 25;  // kind 2: 32-bit slot
constexpr int rec_slot_moved = 1;     // kind 7: 32-bit slot
constexpr int rec_offset = 5;         // kind 7: three doubles
constexpr int rec_element = 1;        // kinds 3..6: 32-bit element index

template <typename T>
T read_field(const object* obj, int position, int offset) {
  T value;
  std::memcpy(&value, obj->action + position + offset, sizeof value);
  return value;
}

template <typename T>
void write_field(object* obj, int offset, const T& value) {
  std::memcpy(obj->action + obj->action_head + offset, &value, sizeof value);
}

// Size of a record of that kind; 0 for an unknown kind (no message).
int record_size(int kind);
// Start of the record after the one at `position` of `size` bytes.
int next_record(const object* obj, int position, int size);
int next_op(const object* obj, int op);
// The line or poly of the element record at `position` (none when damaged).
void* record_element(const object* obj, int position);
// Number of records in the kept operations and the one being recorded.
int records_kept(const object* obj);
// Frees old room until one largest record fits at action_head; false when the
// ring logic failed (the caller then calls journal_failed).
bool make_room(object* obj);
bool drop_oldest_operation(object* obj);
// The fatal ring error: asks the program to quit and switches journalling
// off for the object, freeing what the journal held.
void journal_failed(object* obj);
// Frees the rings without the lines and polys they hold.
void free_rings(object* obj);
// The action ring grown to fit an operation of `needed` bytes, keeping every
// record; false when it was not grown (large enough, past the undo budget, or
// no memory). ring_grows_with says whether the object's ring may grow at all:
// always with undo_grow, else only past the classic vertex limit.
bool grow_action_ring(object* obj, long long needed);
bool ring_grows_with(const object* obj, int add_vertices);
// Forgets the undone operations, freeing the lines and polys they added.
void discard_undone_operations(object* obj);
