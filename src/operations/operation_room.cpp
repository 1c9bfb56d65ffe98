// Vertex array and journal room for operations. The one free slot the model
// keeps at the end of the array counts against the vertex limit.
#include "operations/operation_room.h"

#include <algorithm>
#include <climits>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "model/vertex_limit.h"

namespace {

constexpr long long growth_slack = 100;

int clamp_count(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, INT_MAX)); }

}  // namespace

status_code reserve_vertices(object* obj, long long more) {
  if (!obj) return st_out_of_memory;
  if (more <= 0) return st_ok;
  const long long needed = obj->vertices + more + 1;  // add_vertex keeps one slot free
  if (needed > max_vertices()) {
    console_printf("Object %s currently has %d vertices,\n", obj->name, obj->vertices);
    console_printf(" not enough memory for %lld more vertices!\n", more);
    // Memory was not what ran out: the limit was.
    console_printf(" The vertex limit is the cause: %s.\n", vertex_limit_text().c_str());
    return st_out_of_memory;
  }
  if (needed <= obj->vertex_max) return st_ok;
  return grow_vertex_space(obj, static_cast<int>(std::min<long long>(needed + growth_slack, max_vertices())));
}

int journal_room(object* obj, const journal_estimate& s) {
  // The question waits with every window live: the held-object check decides
  // whether obj may still be touched afterwards.
  const journal_sizes sizes{clamp_count(s.add_vertices), clamp_count(s.add_polys),   clamp_count(s.add_lines),
                            clamp_count(s.remove_vertices), clamp_count(s.remove_polys), clamp_count(s.remove_lines),
                            clamp_count(s.moves)};
  return journal_room(obj, sizes) != nullptr;
}
