// The GEO reader: one object of vertices, polys (two-vertex polys become
// lines) and detail blocks, of which only two-vertex details are kept (as
// lines). Any error but a too-short poly discards the whole object; every
// vertex index is checked against the object before it is used.
#include <cstdio>
#include <cstring>

#include "formats/geo_format.h"
#include "formats/line_scanner.h"
#include "formats/load_save.h"
#include "formats/reader_support.h"
#include "model/feedback.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "base/number_text.h"

namespace {
// The model's own limit: every poly the writer can produce reads back.
constexpr int max_geo_corners = max_poly_corners;

rgb palette_rgb(int number) {
  uint8_t c[3];
  geo_palette_color(number, c);
  return rgb{c[0], c[1], c[2]};
}

void report_too_many() {
  char message[80];
  std::snprintf(message, sizeof message, "A polygon in gim cannot have more than %d vertices.\n", max_geo_corners);
  scan_error(message);
}

// Reads k indices into corners (room for max_geo_corners); 2013 when one is
// missing, invalid or names no vertex of the object.
status_code read_indices(object* obj, int k, vertex** corners) {
  for (int i = 0; i < k; ++i) {
    int32_t index;
    if (!scan_integer("Vertex index", 10, index)) return st_bad_face;
    if (index < 0 || index >= obj->vertices) return st_bad_face;
    corners[i] = &obj->vertex[index];
  }
  return st_ok;
}

status_code read_details(object* obj) {
  scan_skip_line();
  int16_t details;
  if (!scan_integer("Number of Details", 16, details)) return st_bad_face;
  for (int d = 0; d < details; ++d) {
    scan_skip_line();
    int16_t k, color;
    if (!scan_integer("Number of Vertices", 10, k)) return st_bad_face;
    if (k > max_geo_corners) {
      report_too_many();
      return st_bad_face;
    }
    vertex* corners[max_geo_corners];
    if (status_code st = read_indices(obj, k < 0 ? 0 : k, corners)) return st;
    if (!scan_integer("Detail Color", 10, color)) return st_bad_face;
    if (k == 2 && !add_line(obj, corners[0], corners[1], palette_rgb(color), 1)) return st_out_of_memory;
  }
  return st_ok;
}

// One poly line: 0 to go on, 1006 at the end of the file, else a failure.
status_code read_poly_line(object* obj) {
  scan_skip_line();
  const char* first = scan_token();
  if (!first) return st_hit_eof;
  int k = short_prefix(first);
  if (k < 2) {
    scan_error("Ignoring polygon with less than 2 vertices.\n");
    return st_ok;
  }
  if (k > max_geo_corners) {
    report_too_many();
    return st_bad_face;
  }
  vertex* corners[max_geo_corners];
  if (status_code st = read_indices(obj, k, corners)) return st;
  int16_t number;
  if (!scan_integer("Color", 16, number)) return st_bad_face;
  rgb color = palette_rgb(number);
  if (k == 2) {
    if (!add_line(obj, corners[0], corners[1], color, 1)) return st_out_of_memory;
  } else {
    poly* p = add_poly(obj, k, color, corners, 1);
    if (!p || !(p->attributes = new_poly_attributes(nullptr, ""))) return st_out_of_memory;
  }
  if (number < 0) return read_details(obj);
  return st_ok;
}

status_code read_body(object* obj) {
  scan_skip_line();
  int32_t count;
  if (!scan_integer("Number of vertices", 10, count)) return st_no_mem_polygons;
  if (count < 0) {
    scan_value_error("Number of vertices", "invalid");
    return st_no_mem_polygons;
  }
  if (status_code st = make_room_for_vertices(obj, count)) return st;
  for (int i = 0; i < count; ++i) {
    scan_skip_line();
    double p[3];
    if (!scan_real3("Vertex coordinate", p)) return st_no_mem_polygons;
    if (!add_vertex(obj, vec3{p[0], p[1], p[2]}, nullptr, nullptr, 0, 1)) return st_out_of_memory;
  }
  status_code st;
  while ((st = read_poly_line(obj)) == st_ok) {
  }
  if (st == st_hit_eof) return st_ok;
  return st;
}

object* read_object(status_code& st) {
  object* obj = new_object(min_vertex_capacity);
  if (!obj) {
    st = st_out_of_memory;
    return nullptr;
  }
  st = read_body(obj);
  if (st != st_ok) {
    delete_object(obj);
    return nullptr;
  }
  return obj;
}
}  // namespace

object* read_geo_file(const char* path) {
  if (status_code st = scan_open_file(path)) {
    set_load_status(st);
    return nullptr;
  }
  status_code st = st_ok;
  object* obj = nullptr;
  const char* magic = scan_next_token();
  if (!magic) {
    st = st_nothing_in_file;
  } else if (std::strcmp(magic, "3DG1") != 0) {
    console_printf("File %s: '%s' is not the magic string ('%s')\n", path, magic, "3DG1");
    st = st_not_geo;
  } else {
    obj = read_object(st);
    if (!obj) console_printf("GEO File '%s' has no objects.\n", path);
  }
  scan_close();
  set_load_status(st);
  return obj;
}
