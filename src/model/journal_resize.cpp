// Growing an object's action ring while it keeps its records. With undo_grow
// on, any object's ring grows to the operation within undo_budget; without
// it, only an object past the classic 762 slots gets a ring sized for its
// operations (one move of 65,000 vertices alone needs 1.9 MB, far beyond the
// 16-bit action_buf setting). Invariant kept: the kept and undone records
// follow one another from action_tail by the next-record rule, and every
// element record names the journal_elements entry of its own position.
#include <climits>
#include <new>
#include <vector>

#include "model/core_settings.h"
#include "model/journal_internal.h"
#include "model/vertex_limit.h"

namespace {

bool is_element_record(int kind) { return kind >= act_add_line && kind <= act_remove_poly; }

struct new_ring {
  uint8_t* bytes = nullptr;
  void** elements = nullptr;
  int size = 0;
};

// Copies the records of every operation entry from oldest_op to newest_op, in
// order, to the start of the new ring; gives each entry's new start, or an
// empty list when a record is damaged.
std::vector<int> copy_records(const object* obj, new_ring& ring, int& end) {
  std::vector<int> starts;
  int to = 0;
  for (int op = obj->oldest_op;; op = next_op(obj, op)) {
    starts.push_back(to);
    int from = obj->operation[op].start;
    for (int k = 0; k < obj->operation[op].count; k++) {
      int kind = obj->action[from];
      int size = record_size(kind);
      if (size == 0 || to + size > ring.size) return {};
      std::memcpy(ring.bytes + to, obj->action + from, size);
      if (is_element_record(kind)) {
        uint32_t index = static_cast<uint32_t>(to / act_size_element);
        ring.elements[index] = record_element(obj, from);
        std::memcpy(ring.bytes + to + rec_element, &index, sizeof index);
      }
      to += size;
      from = next_record(obj, from, size);
    }
    if (op == obj->newest_op) break;
  }
  end = to;
  return starts;
}

// The ring's bytes and its element table (one pointer per smallest record)
// within the budget; the budget binds only when the ring grows by setting.
bool within_undo_budget(long long ring_bytes) {
  if (!core_settings.undo_grow) return true;
  const long long table = (ring_bytes / act_size_element + 1) * static_cast<long long>(sizeof(void*));
  return ring_bytes + table <= static_cast<long long>(core_settings.undo_budget) * 1024 * 1024;
}

}  // namespace

bool grow_action_ring(object* obj, long long needed) {
  if (!obj->action || !obj->operation) return false;
  // Room for this operation and one more like it beside what is kept.
  long long wanted = 2 * needed + 4LL * act_size_vertex_add;
  if (wanted <= obj->action_bufsize) return false;
  if (wanted < obj->action_bufsize + 4LL * act_size_vertex_add) wanted = obj->action_bufsize + 4LL * act_size_vertex_add;
  if (wanted > INT_MAX / 2 || !within_undo_budget(wanted)) return false;
  new_ring ring;
  ring.size = static_cast<int>(wanted);
  ring.bytes = new (std::nothrow) uint8_t[ring.size]();
  ring.elements = new (std::nothrow) void*[ring.size / act_size_element + 1]();
  int end = 0;
  std::vector<int> starts;
  if (ring.bytes && ring.elements) starts = copy_records(obj, ring, end);
  if (starts.empty()) {
    delete[] ring.bytes;
    delete[] ring.elements;
    return false;
  }
  int i = 0;
  for (int op = obj->oldest_op;; op = next_op(obj, op)) {
    obj->operation[op].start = starts[i++];
    if (op == obj->newest_op) break;
  }
  delete[] obj->action;
  delete[] obj->journal_elements;
  obj->action = ring.bytes;
  obj->journal_elements = ring.elements;
  obj->action_bufsize = ring.size;
  obj->action_tail = 0;
  obj->action_head = end;
  return true;
}

bool ring_grows_with(const object* obj, int add_vertices) {
  if (core_settings.undo_grow) return true;
  if (max_vertices() <= default_max_vertices) return false;  // the classic rings, exactly
  return obj->vertex_max > default_max_vertices || obj->vertices + static_cast<long long>(add_vertices) > default_max_vertices;
}
