// Vertex-array sizing shared by the NFF, GEO and PLG readers.
#include "formats/reader_support.h"

#include <string>

#include "base/file_access.h"
#include "model/feedback.h"
#include "model/vertex_limit.h"


void note_too_many_vertices(long count) {
  set_file_problem(("too many vertices: " + std::to_string(count) + " (" + vertex_limit_text() + ")").c_str());
}

status_code make_room_for_vertices(object* obj, int count) {
  if (count > max_vertices_per_object()) {
    console_printf("Too many vertices: %d (%s).\n", count, vertex_limit_text().c_str());
    note_too_many_vertices(count);
    return st_bad_vertex_number;
  }
  if (count < obj->vertex_max) return st_ok;
  // The 6/5 headroom is computed wide and capped, so counts near the limit
  // still get an array that holds them.
  int wanted = count * 6 / 5;
  if (wanted > max_vertices()) wanted = max_vertices();
  // A fresh object (readers make it with the smallest array) is sized at
  // once from the announced count.
  status_code st = obj->vertices == 0 ? size_empty_vertex_space(obj, wanted) : grow_vertex_space(obj, wanted);
  return st == st_ok ? st_ok : st_bad_vertex_number;
}
