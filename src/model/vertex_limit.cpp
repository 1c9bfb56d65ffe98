// The vertex-array limit, kept in the core's state, and its message text.
#include "model/vertex_limit.h"

#include "model/core_state.h"

int max_vertices() { return core_state.max_vertices; }

// One slot always stays free, so the default of 762 lets an object hold 761 vertices.
int max_vertices_per_object() { return core_state.max_vertices - 1; }

// The value is clamped while still a long, before the cast, so any input lands in range: 10 gives
// 20, and 100000 gives 65535.
void set_max_vertices(long value) {
  core_state.max_vertices =
      static_cast<int>(value < min_max_vertices ? min_max_vertices : value > max_max_vertices ? max_max_vertices : value);
}

std::string vertex_limit_text() {
  std::string text = "an object holds at most " + std::to_string(max_vertices_per_object());
  if (max_vertices() < max_max_vertices)
    text += std::string("; ") + core_state.vertex_limit_hint + ", up to " + std::to_string(max_max_vertices);
  return text;
}

void set_vertex_limit_hint(const char* hint) { core_state.vertex_limit_hint = hint; }
