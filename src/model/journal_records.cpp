// Writing action records: each journal_* call makes room, writes one packed
// record at action_head and counts it in the operation being recorded.
// Vertices are recorded by slot, lines and polys through journal_elements.
#include "model/journal_internal.h"

namespace {

// Makes room and writes the kind byte; none while journalling is off or when
// the ring failed.
bool open_record(object* obj, uint8_t kind) {
  if (!obj || !obj->undo_active || !obj->action) return false;
  if (!make_room(obj)) {
    journal_failed(obj);
    return false;
  }
  obj->action[obj->action_head] = kind;
  return true;
}

void close_record(object* obj, int size) {
  obj->action_head += size;
  obj->operation[obj->current_op].count++;
}

int record_element_record(object* obj, uint8_t kind, void* element) {
  if (!open_record(obj, kind)) return 0;
  uint32_t index = static_cast<uint32_t>(obj->action_head / act_size_element);
  obj->journal_elements[index] = element;
  write_field(obj, rec_element, index);
  close_record(obj, act_size_element);
  return 1;
}

uint32_t slot_of(const object* obj, const vertex* v) { return static_cast<uint32_t>(vertex_slot(obj, v)); }

}  // namespace

void journal_add_vertex(object* obj, vec3 position, const vec3* normal, const double* uv, uint16_t flags) {
  if (!open_record(obj, act_add_vertex)) return;
  vec3 n = normal ? *normal : vec3{};
  double texture[2] = {uv ? uv[0] : 0.0, uv ? uv[1] : 0.0};
  write_field(obj, rec_position, position);
  write_field(obj, rec_normal, n);
  write_field(obj, rec_uv, texture);
  write_field(obj, rec_flags, flags);
  close_record(obj, act_size_vertex_add);
}

void journal_remove_vertex(object* obj, vertex* v) {
  if (!v || !open_record(obj, act_remove_vertex)) return;
  write_field(obj, rec_position, v->position);
  write_field(obj, rec_slot_removed, slot_of(obj, v));
  close_record(obj, act_size_vertex);
}

void journal_add_line(object* obj, line* l) { record_element_record(obj, act_add_line, l); }

int journal_remove_line(object* obj, line* l) { return record_element_record(obj, act_remove_line, l); }

void journal_add_poly(object* obj, poly* p) { record_element_record(obj, act_add_poly, p); }

int journal_remove_poly(object* obj, poly* p) { return record_element_record(obj, act_remove_poly, p); }

void journal_move_vertex(object* obj, vertex* v, vec3 offset) {
  if (!v) return;
  v->flags |= vf_moved;
  if (!open_record(obj, act_move_vertex)) return;
  write_field(obj, rec_slot_moved, slot_of(obj, v));
  write_field(obj, rec_offset, offset);
  close_record(obj, act_size_vertex);
}
