// The journal's rings: allocation, the room rule, dropping the oldest
// operation, discarding undone ones, and the walks over records. Invariant:
// the kept operations run from oldest_op to current_op (undone ones on to
// newest_op) and their records follow one another from action_tail by the
// next-record rule.
#include <new>

#include "model/feedback.h"
#include "model/journal_internal.h"
#include "model/lines.h"
#include "model/model_internal.h"
#include "model/polys.h"

namespace {

constexpr int min_action_ring = 2 * act_size_vertex_add;  // the fits test keeps this much spare
constexpr int min_operation_ring = 2;

int element_table_size(const object* obj) { return obj->action_bufsize / act_size_element + 1; }

// Calls fn for every record of operation entry `op` whose kind is a or b.
template <typename Fn>
void walk_records(const object* obj, int op, int kind_a, int kind_b, Fn fn) {
  int position = obj->operation[op].start;
  for (int k = 0; k < obj->operation[op].count; k++) {
    int kind = obj->action[position];
    int size = record_size(kind);
    if (kind == kind_a || kind == kind_b) fn(kind, position);
    position = next_record(obj, position, size);
  }
}

void free_element(int kind, void* element, void*) {
  if (kind == ref_line)
    free_line(static_cast<line*>(element));
  else
    free_poly(static_cast<poly*>(element));
}

int element_kind(int record_kind) {
  return record_kind == act_add_line || record_kind == act_remove_line ? ref_line : ref_poly;
}

}  // namespace

int next_record(const object* obj, int position, int size) {
  int next = position + size;
  return obj->action_bufsize - next >= act_size_vertex_add ? next : 0;
}

int next_op(const object* obj, int op) { return op + 1 >= obj->operation_bufsize ? 0 : op + 1; }

void* record_element(const object* obj, int position) {
  uint32_t index = read_field<uint32_t>(obj, position, rec_element);
  return index < static_cast<uint32_t>(element_table_size(obj)) ? obj->journal_elements[index] : nullptr;
}

bool drop_oldest_operation(object* obj) {
  journal_op& oldest = obj->operation[obj->oldest_op];
  if (oldest.start != obj->action_tail || obj->oldest_op == obj->current_op) return false;
  int position = oldest.start;
  for (int k = 0; k < oldest.count; k++) {
    int kind = obj->action[position];
    int size = record_size(kind);
    if (kind == act_remove_line || kind == act_remove_poly) {
      void* element = record_element(obj, position);
      if (element) free_element(element_kind(kind), element, nullptr);
    }
    position = next_record(obj, position, size);
    obj->action_tail = static_cast<int16_t>(position);
  }
  obj->oldest_op = static_cast<int16_t>(next_op(obj, obj->oldest_op));
  return true;
}

// Records still kept: those of the kept operations and of the one being
// recorded (whose entry is empty between commands).
int records_kept(const object* obj) {
  int count = 0;
  for (int op = obj->oldest_op; op != obj->current_op; op = next_op(obj, op)) count += obj->operation[op].count;
  if (obj->current_op == obj->newest_op) count += obj->operation[obj->current_op].count;
  return count;
}

// With no record kept the ring is empty wherever head and tail stand: start
// it again at 0 (the kept operations are all empty and start there too)
// rather than drop, which could reach the operation being recorded.
void restart_empty_ring(object* obj) {
  obj->action_head = obj->action_tail = 0;
  for (int op = obj->oldest_op;; op = next_op(obj, op)) {
    obj->operation[op].start = 0;
    if (op == obj->current_op) break;
  }
}

bool make_room(object* obj) {
  if (obj->current_op == obj->newest_op && records_kept(obj) == 0) {
    restart_empty_ring(obj);
    return true;
  }
  for (;;) {
    // head = tail also when the ring is full: after a wrap to 0, dropping an
    // empty operation leaves tail at 0 before the records that start there.
    if (obj->action_head == obj->action_tail && records_kept(obj) > 0) {
      if (!drop_oldest_operation(obj)) return false;
      continue;
    }
    if (obj->action_head >= obj->action_tail) {
      if (obj->action_bufsize - obj->action_head >= act_size_vertex_add) return true;
      obj->action_head = 0;
      if (obj->action_tail == 0 && !drop_oldest_operation(obj)) return false;
    }
    if (obj->action_head < obj->action_tail) {
      if (obj->action_tail - obj->action_head > act_size_vertex_add) return true;
      if (!drop_oldest_operation(obj)) return false;
    }
  }
}

void journal_failed(object* obj) {
  feedback.journal_fatal("Bad circular unfo buffer logic, probably overflow.");
  // Records that no longer follow from action_tail cannot be trusted to name
  // what the journal owns: forget them rather than free what they name.
  if (obj->operation[obj->oldest_op].start != obj->action_tail) free_rings(obj);
  set_undo_active(obj, 0);
}

void for_each_held_element(object* obj, held_element_fn fn, void* context) {
  if (!obj->action || !obj->operation) return;
  auto call = [&](int kind, int position) {
    void* element = record_element(obj, position);
    if (element) fn(element_kind(kind), element, context);
  };
  for (int op = obj->oldest_op; op != obj->current_op; op = next_op(obj, op))
    walk_records(obj, op, act_remove_line, act_remove_poly, call);
  if (obj->current_op == obj->newest_op) {
    walk_records(obj, obj->current_op, act_remove_line, act_remove_poly, call);  // being recorded
    return;
  }
  for (int op = obj->current_op; op != obj->newest_op; op = next_op(obj, op))
    walk_records(obj, op, act_add_line, act_add_poly, call);
}

void discard_undone_operations(object* obj) {
  for (int op = obj->current_op; op != obj->newest_op; op = next_op(obj, op)) {
    walk_records(obj, op, act_add_line, act_add_poly, [&](int kind, int position) {
      void* element = record_element(obj, position);
      if (element) free_element(element_kind(kind), element, nullptr);
    });
  }
  obj->newest_op = obj->current_op;
  obj->action_head = obj->operation[obj->current_op].start;
  obj->operation[obj->current_op].count = 0;
}

bool allocate_journal(object* obj) {
  if (obj->action_bufsize < min_action_ring ||
      !(obj->action = new (std::nothrow) uint8_t[static_cast<uint16_t>(obj->action_bufsize)]()) ||
      !(obj->journal_elements = new (std::nothrow) void*[element_table_size(obj)]())) {
    delete[] obj->action;
    obj->action = nullptr;
    feedback.alert("no memory for undo (action) buffer\n");
    return false;
  }
  if (obj->operation_bufsize < min_operation_ring ||
      !(obj->operation = new (std::nothrow) journal_op[obj->operation_bufsize]())) {
    feedback.alert("no memory for undo (operation) buffer\n");
    delete[] obj->action;
    delete[] obj->journal_elements;
    obj->action = nullptr;
    obj->journal_elements = nullptr;
    return false;
  }
  return true;
}

void free_journal(object* obj) {
  for_each_held_element(obj, free_element, nullptr);
  free_rings(obj);
}

void free_rings(object* obj) {
  delete[] obj->action;
  delete[] obj->operation;
  delete[] obj->journal_elements;
  obj->action = nullptr;
  obj->operation = nullptr;
  obj->journal_elements = nullptr;
}

void set_undo_active(object* obj, int on) {
  if (!obj) return;
  if (on && !obj->undo_active) {
    if (!allocate_journal(obj)) return;
    obj->undo_active = 1;
    reset_journal(obj);
  } else if (!on && obj->undo_active) {
    free_journal(obj);
    obj->undo_active = 0;
  }
}

void reset_journal(object* obj) {
  if (!obj) return;
  obj->unsaved_changes = 0;
  if (!obj->undo_active || !obj->action) return;
  for_each_held_element(obj, free_element, nullptr);
  obj->action_head = obj->action_tail = 0;
  obj->oldest_op = obj->current_op = obj->newest_op = 0;
  std::memset(obj->action, 0, static_cast<uint16_t>(obj->action_bufsize));
  for (int i = 0; i < obj->operation_bufsize; i++) obj->operation[i] = journal_op{};
  for (int i = 0; i < element_table_size(obj); i++) obj->journal_elements[i] = nullptr;
}

int journal_fits(object* obj, int add_vertices, int add_polys, int add_lines, int remove_vertices,
                 int remove_polys, int remove_lines, int moves) {
  if (!obj || !obj->undo_active) return 1;
  long long sum = 67LL * add_vertices + 5LL * add_polys + 5LL * add_lines + 29LL * remove_vertices +
                  5LL * remove_polys + 5LL * remove_lines + 29LL * moves;
  return sum < obj->action_bufsize - 2 * act_size_vertex_add ? 1 : 0;
}

int record_size(int kind) {
  switch (kind) {
    case act_add_vertex:
      return act_size_vertex_add;
    case act_remove_vertex:
    case act_move_vertex:
      return act_size_vertex;
    case act_add_line:
    case act_remove_line:
    case act_add_poly:
    case act_remove_poly:
      return act_size_element;
    default:
      return 0;
  }
}

int action_size(object* obj, int position) {
  int kind = obj->action[position];
  int size = record_size(kind);
  if (size == 0) console_printf(" BAD! sizeof action type %d mean mangled Undo.\n", kind);
  return size;
}
