// The vertex-array limit and its message text.
#include "model/vertex_limit.h"

#include <cstdio>

namespace {
int limit = default_max_vertices;
}

int max_vertices() { return limit; }

int max_vertices_per_object() { return limit - 1; }

void set_max_vertices(long value) {
  limit = static_cast<int>(value < min_max_vertices ? min_max_vertices : value > max_max_vertices ? max_max_vertices
                                                                                                   : value);
}

const char* vertex_limit_text() {
  static char text[96];
  if (limit < max_max_vertices)
    std::snprintf(text, sizeof text, "an object holds at most %d; raise max_vertices in gim.opt, up to %d",
                  max_vertices_per_object(), max_max_vertices);
  else
    std::snprintf(text, sizeof text, "an object holds at most %d", max_vertices_per_object());
  return text;
}
