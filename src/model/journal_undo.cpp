// Operations: begin_operation/end_operation bracket a command's records;
// undo replays the records of the last operation backwards, redo forwards.
// Between commands entry current_op is empty unless it holds an undone
// operation (current_op != newest_op).
#include <vector>

#include "model/feedback.h"
#include "model/journal_internal.h"
#include "model/lines.h"
#include "model/model_internal.h"
#include "model/polys.h"
#include "model/vertices.h"

// Records each command as one operation entry over a run of action records and replays those
// entries: begin_operation opens the entry at action_head, end_operation moves current_op and
// newest_op past it and opens the next, undo steps current_op back and replays that entry's
// records newest first, and redo replays them oldest first before stepping on. Vertex records are
// turned back by erasing, reinserting or shifting vertices, and line and poly records by linking
// or unlinking the element the record keeps. After each replay, moved vertices get their polys'
// normals recomputed, and a redraw is asked for when the entry had records.
static_assert(sizeof(vec3) == 24, "records hold vec3 as three packed doubles");

// One compute_poly_normal per poly, however many of its corners moved, thanks to the break. Then
// vf_moved is cleared on every in-use slot so the next operation starts with no marks.
void refresh_moved_normals(object* obj) {
  for (poly* p = obj->poly; p; p = p->next) {
    for (int i = 0; i < p->n; i++) {
      if (p->vertices[i] && (p->vertices[i]->flags & vf_moved)) {
        compute_poly_normal(p);
        break;
      }
    }
  }
  for (int i = 0; i < obj->vertices; i++) obj->vertex[i].flags &= static_cast<uint16_t>(~vf_moved);
}

void begin_operation(object* obj) {
  if (!obj || !obj->undo_active) return;
  // A full ring, where the entry after current_op is the oldest, must first drop the oldest
  // operation; if that fails, journal_failed is called and nothing is opened.
  if (next_op(obj, obj->current_op) == obj->oldest_op && !drop_oldest_operation(obj)) {
    journal_failed(obj);
    return;
  }
  // A new command after undos discards the undone operations, so they can no longer be redone.
  if (obj->current_op != obj->newest_op) discard_undone_operations(obj);
  if (!make_room(obj)) {
    journal_failed(obj);
    return;
  }
  // The entry begins at the current write position with no records yet.
  obj->operation[obj->current_op] = journal_op{obj->action_head, 0};
}

// The counters and normal refresh run even with journalling off. With it on, the finished entry is
// closed by moving current_op past it, and a fresh empty entry is opened at action_head.
void end_operation(object* obj) {
  if (!obj) return;
  feedback.progress(1.0);
  refresh_moved_normals(obj);
  obj->unsaved_changes++;
  obj->edit_count++;
  if (!obj->undo_active) return;
  obj->current_op = static_cast<int16_t>(next_op(obj, obj->current_op));
  obj->newest_op = obj->current_op;
  obj->operation[obj->current_op] = journal_op{obj->action_head, 0};
}

namespace {

// The vertex in the record's slot, or none when the slot is not in use (the
// record then no longer matches the object and is skipped).
vertex* slot_vertex(object* obj, int position, int offset, int spare) {
  // spare widens the accepted range by one slot so a removed vertex can be put back at the end.
  // With 10 vertices, spare 1 accepts slots 0 to 10 and spare 0 accepts 0 to 9.
  uint32_t slot = read_field<uint32_t>(obj, position, offset);
  return slot < static_cast<uint32_t>(obj->vertices + spare) ? &obj->vertex[slot] : nullptr;
}

// Removal is reported at the old position, then move and addition at the new one. vf_moved makes
// after_replay refresh the normals of the polys that use the vertex.
void shift_vertex(vertex* v, vec3 offset) {
  feedback.vertex_changed(v, change_removed);
  v->position = v->position + offset;
  feedback.vertex_changed(v, change_moved);
  feedback.vertex_changed(v, change_added);
  v->flags |= vf_moved;
}

void undo_vertex_record(object* obj, int kind, int position) {
  if (kind == act_add_vertex) {
    // Undoing an addition erases the last in-use slot, which relies on added vertices being
    // appended and undone newest first; no_undo keeps the replay itself out of the journal.
    if (obj->vertices > 0) erase_vertex_in(obj, &obj->vertex[obj->vertices - 1], 1, 1);
  } else if (kind == act_remove_vertex) {
    vertex* slot = slot_vertex(obj, position, rec_slot_removed, 1);
    if (!slot) return;
    reinsert_vertex_in(obj, slot, read_field<vec3>(obj, position, rec_position));
    feedback.vertex_changed(slot, change_added);
  } else if (vertex* v = slot_vertex(obj, position, rec_slot_moved, 0)) {
    // The recorded offset is negated by subtracting it from a zero vector.
    shift_vertex(v, vec3{} - read_field<vec3>(obj, position, rec_offset));
  }
}

void redo_vertex_record(object* obj, int kind, int position) {
  if (kind == act_add_vertex) {
    vec3 normal = read_field<vec3>(obj, position, rec_normal);
    double uv[2];
    // The uv pair is copied byte by byte because the record's bytes are packed, not aligned for
    // doubles.
    std::memcpy(uv, obj->action + position + rec_uv, sizeof uv);
    uint16_t flags = read_field<uint16_t>(obj, position, rec_flags);
    vertex* v = add_vertex(obj, read_field<vec3>(obj, position, rec_position), &normal, uv, flags, 1);
    if (v) feedback.vertex_changed(v, change_added);
  } else if (kind == act_remove_vertex) {
    if (vertex* v = slot_vertex(obj, position, rec_slot_removed, 0)) erase_vertex_in(obj, v, 1, 1);
  } else if (vertex* v = slot_vertex(obj, position, rec_slot_moved, 0)) {
    shift_vertex(v, read_field<vec3>(obj, position, rec_offset));
  }
}

// Links before reporting the addition, while hide_element reports the removal before unlinking, so
// feedback always sees the element while it is in the object.
void show_element(object* obj, void* element, bool is_line) {
  if (is_line) {
    link_line(obj, static_cast<line*>(element), 1);
    feedback.line_changed(static_cast<line*>(element), change_added);
  } else {
    link_poly(obj, static_cast<poly*>(element), 1);
    feedback.poly_changed(static_cast<poly*>(element), change_added);
  }
}

void hide_element(object* obj, void* element, bool is_line) {
  if (is_line) {
    feedback.line_changed(static_cast<line*>(element), change_removed);
    unlink_line(obj, static_cast<line*>(element));
  } else {
    feedback.poly_changed(static_cast<poly*>(element), change_removed);
    unlink_poly(obj, static_cast<poly*>(element));
  }
}

// Undoes or redoes the record at `position`; gives its kind.
int replay_record(object* obj, int position, bool undoing) {
  int kind = obj->action[position];
  // Line and poly kinds are recognised as the range act_add_line..act_remove_poly, so this relies
  // on their order in the enum.
  if (kind == act_add_vertex || kind == act_remove_vertex || kind == act_move_vertex) {
    if (undoing)
      undo_vertex_record(obj, kind, position);
    else
      redo_vertex_record(obj, kind, position);
  } else if (kind >= act_add_line && kind <= act_remove_poly) {
    void* element = record_element(obj, position);
    bool is_line = kind == act_add_line || kind == act_remove_line;
    bool adds = kind == act_add_line || kind == act_add_poly;
    if (!element) return kind;
    // Undoing an addition or redoing a removal hides the element; redoing an addition or undoing a
    // removal shows it again.
    if (adds == undoing)
      hide_element(obj, element, is_line);
    else
      show_element(obj, element, is_line);
  }
  return kind;
}

// Record positions of operation entry `op`, in order.
std::vector<int> record_positions(object* obj, int op) {
  // Records differ in length, so they can only be found by walking forward from the entry's start;
  // collecting them lets undo visit them backwards.
  std::vector<int> positions;
  int position = obj->operation[op].start;
  for (int k = 0; k < obj->operation[op].count; k++) {
    positions.push_back(position);
    position = next_record(obj, position, action_size(obj, position));
  }
  return positions;
}

void after_replay(object* obj, bool replayed) {
  feedback.object_list_changed(1);
  refresh_moved_normals(obj);
  // Single-element drawing cannot leave a right picture: a moved vertex drags
  // edges it does not redraw, and wiping an element also wipes the pixels it
  // shares with others. A whole redraw is cheap even for the largest objects.
  if (replayed) feedback.object_changed(0);
}

}  // namespace

void undo(object* obj) {
  // current_op at oldest_op means there is no older operation left to undo.
  if (!obj || !obj->undo_active || obj->current_op == obj->oldest_op) return;
  // Steps back with wraparound: with 16 entries, current_op 0 becomes 15.
  obj->current_op = static_cast<int16_t>(obj->current_op == 0 ? obj->operation_bufsize - 1 : obj->current_op - 1);
  // unsaved_changes goes back down, while edit_count still rises, so a save-point copy of
  // edit_count sees the change.
  obj->unsaved_changes--;
  obj->edit_count++;
  std::vector<int> positions = record_positions(obj, obj->current_op);
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) replay_record(obj, *it, true);
  after_replay(obj, !positions.empty());
}

void redo(object* obj) {
  // current_op at newest_op means nothing has been undone.
  if (!obj || !obj->undo_active || obj->current_op == obj->newest_op) return;
  // Redo replays the entry at current_op and then steps forward, the opposite order to undo, which
  // steps back first.
  std::vector<int> positions = record_positions(obj, obj->current_op);
  for (int position : positions) replay_record(obj, position, false);
  obj->current_op = static_cast<int16_t>(next_op(obj, obj->current_op));
  obj->unsaved_changes++;
  obj->edit_count++;
  after_replay(obj, !positions.empty());
}
