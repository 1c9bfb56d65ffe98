// The PLG reader: name and counts on one line, then the vertices and the
// polys, each bound to its line. Any error discards the whole object; a line
// short of words fails instead of reading the next line's words.
#include <cstdio>

#include "base/file_access.h"
#include "formats/load_save.h"
#include "base/number_text.h"
#include "formats/plg_format.h"
#include "formats/reader_support.h"
#include "base/word_reader.h"
#include "model/feedback.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {
// The model's own limit: every poly the writer can produce reads back.
constexpr int max_plg_corners = max_poly_corners;

status_code read_vertices(object* obj, int count) {
  for (int i = 0; i < count; ++i) {
    const char* x = next_word(1);
    if (!x) return st_read_error;
    double px = long_prefix(x);
    const char* y = next_word(0);
    if (!y) return st_read_error;
    double py = long_prefix(y);
    const char* z = next_word(0);
    if (!z) return st_read_error;
    double pz = long_prefix(z);
    if (!add_vertex(obj, vec3{px, py, pz}, nullptr, nullptr, 0, 1)) return st_out_of_memory;
  }
  return st_ok;
}

status_code read_poly(object* obj) {
  const char* code = next_word(1);
  if (!code) return st_nff_bad_polygon;
  uint8_t c[3];
  plg_decode_color(code, c);
  const char* kw = next_word(0);
  if (!kw) return st_nff_bad_polygon;
  int k = long_prefix(kw);
  if (k < 3) {
    console_print("A polygon cannot have less than 3 vertices.\n");
    return st_nff_bad_polygon;
  }
  if (k > max_plg_corners) {
    console_printf("A polygon in gim cannot have more than %d vertices.\n", max_plg_corners);
    return st_nff_bad_polygon;
  }
  vertex* corners[max_plg_corners];
  for (int i = 0; i < k; ++i) {
    const char* w = next_word(0);
    if (!w) return st_nff_bad_polygon;
    int index = long_prefix(w);
    if (index < 0 || index >= obj->vertices) return st_missing_vertex;
    corners[i] = &obj->vertex[index];
  }
  return add_poly(obj, k, rgb{c[0], c[1], c[2]}, corners, 1) ? st_ok : st_out_of_memory;
}

status_code read_body(object* obj) {
  const char* name = next_word(1);
  if (!name) return st_read_error;
  set_object_name(obj, name);
  const char* vw = next_word(0);
  if (!vw) return st_read_error;
  int vertices = long_prefix(vw);
  const char* pw = next_word(0);
  if (!pw) return st_read_error;
  int polys = long_prefix(pw);
  if (vertices == 0) return st_nothing_in_file;
  // Negative counts are as unusable as missing ones.
  if (vertices < 0 || polys < 0) return st_read_error;
  if (status_code st = make_room_for_vertices(obj, vertices)) return st;
  if (status_code st = read_vertices(obj, vertices)) return st;
  for (int i = 0; i < polys; ++i) {
    if (status_code st = read_poly(obj)) return st;
  }
  return st_ok;
}
}  // namespace

object* read_plg_file(const char* path) {
  FILE* f = nullptr;
  if (status_code st = open_text_file(path, f)) {
    set_load_status(st);
    return nullptr;
  }
  word_begin(f);
  object* obj = new_object(min_vertex_capacity);
  status_code st = st_out_of_memory;
  if (obj) st = read_body(obj);
  word_reset();
  std::fclose(f);
  if (st != st_ok) {
    if (obj) delete_object(obj);
    set_load_status(st);
    return nullptr;
  }
  set_load_status(st_ok);
  return obj;
}
