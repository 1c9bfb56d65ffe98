// Reader and writer of the ".3d" format. The reader works on fixed line
// prefixes; a poly may only name points read before it, so every poly it
// builds refers to existing vertices.
#include "formats/format_3d.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/file_access.h"
#include "formats/file_output.h"
#include "formats/format_3d_recovery.h"
#include "formats/load_messages.h"
#include "formats/load_save.h"
#include "base/number_text.h"
#include "base/text_writer.h"
#include "model/feedback.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "model/vertex_limit.h"

namespace {
// Long enough for a poly of 80 corners with 5-digit indices and for three
// coordinates written in full with "%lf"; longer lines are read in pieces.
constexpr int line_size = 1024;

void write_body(text_writer& out, const object* obj) {
  out.text("#simple 3D file\npoints ").integer(obj->vertices).text("\npolys ").integer(obj->polys);
  out.text("\n\n# points are stored as \"point X Y Z\"\n\n");
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    out.text("point ").fixed(p.x).ch(' ').fixed(p.y).ch(' ').fixed(p.z).ch('\n');
  }
  if (obj->poly) out.text("\n# polygons are stored as \"poly N p1 ... pN color\"\n\n");
  for (const poly* p = obj->poly; p; p = p->next) {
    out.text("poly ").integer(p->n).ch(' ');
    for (int i = 0; i < p->n; ++i) out.integer(vertex_slot(obj, p->vertices[i])).ch(' ');
    out.integer(p->color.red).ch(' ').integer(p->color.green).ch(' ').integer(p->color.blue).ch('\n');
  }
  out.ch('\n');
}

// Reads decimal integers from text into numbers, at most max of them; returns
// how many were read. Out-of-range values saturate (strtol), never overflow.
int read_integers(const char* text, long* numbers, int max) {
  int count = 0;
  while (count < max) {
    char* end;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text) break;
    numbers[count++] = v;
    text = end;
  }
  return count;
}

// A "poly " line: K, K indices of points already read, red, green, blue.
// 0, 2013 for a malformed line or a bad index, 1001 when the poly cannot be made.
status_code read_poly_line(object* obj, const char* rest) {
  long numbers[1 + max_poly_corners + 3];
  int count = read_integers(rest, numbers, 1 + max_poly_corners + 3);
  if (count < 1) return st_bad_face;
  long k = numbers[0];
  if (k < 3 || k > max_poly_corners || count < 1 + k + 3) return st_bad_face;
  vertex* corners[max_poly_corners];
  for (int i = 0; i < k; ++i) {
    long index = numbers[1 + i];
    if (index < 0 || index >= obj->vertices) return st_bad_face;
    corners[i] = &obj->vertex[index];
  }
  rgb color{static_cast<uint8_t>(numbers[1 + k] & 0xff), static_cast<uint8_t>(numbers[2 + k] & 0xff),
            static_cast<uint8_t>(numbers[3 + k] & 0xff)};
  return add_poly(obj, static_cast<int>(k), color, corners, 1) ? st_ok : st_out_of_memory;
}

// A "point " line: three reals (a missing one is 0). 1004 with a console
// line for a coordinate that is not a finite number ("nan", "inf", 1e999).
status_code read_point_line(object* obj, const char* rest, long line_number) {
  double xyz[3] = {0.0, 0.0, 0.0};
  for (double& c : xyz) {
    c = real_and_end(rest, &rest);
    if (!std::isfinite(c)) {
      console_printf("Line %ld: point coordinate is not a finite number.\n", line_number);
      return st_read_error;
    }
  }
  return add_vertex(obj, vec3{xyz[0], xyz[1], xyz[2]}, nullptr, nullptr, 0, 1) ? st_ok : st_out_of_memory;
}

// Reads the lines after the header (which took `line_number` lines).
status_code read_lines(FILE* f, object* obj, long line_number, object_origin* origin) {
  char text[line_size];
  while (read_text_line(text, sizeof text, f)) {
    ++line_number;
    status_code st = st_ok;
    if (std::strncmp(text, "poly ", 5) == 0) {
      st = read_poly_line(obj, text + 5);
    } else if (std::strncmp(text, "point ", 6) == 0) {
      st = read_point_line(obj, text + 6, line_number);
    } else if (std::strncmp(text, recovery_line_prefix, sizeof recovery_line_prefix - 1) == 0) {
      st = read_recovery_line(obj, text + sizeof recovery_line_prefix - 1, origin);
    } else if (text[0] != '\0' && text[0] != '#' && text[0] != '\n') {
      // A piece of an overlong line has no line end of its own.
      bool ended = std::strchr(text, '\n') != nullptr;
      if (load_message_allowed("Don't understand line"))
        console_printf("Don't understand line: %s%s", text, ended ? "" : "\n");
    }
    if (st != st_ok) return st;
  }
  return st_ok;
}

// The point count of a "points %d" line; false when the line is none.
bool points_count(const char* text, long& n) {
  if (std::strncmp(text, "points", 6) != 0) return false;
  char* end;
  n = std::strtol(text + 6, &end, 10);
  return end != text + 6;
}

object* fail(FILE* f, object* obj, status_code st) {
  if (f) std::fclose(f);
  if (obj) delete_object(obj);
  set_load_status(st);
  return nullptr;
}
}  // namespace

status_code write_3d_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  write_body(out.stream, obj);
  return finish_output(out);
}

object* read_3d_file(const char* path, object_origin* origin) {
  FILE* f = nullptr;
  if (status_code st = open_text_file(path, f)) return fail(nullptr, nullptr, st);
  char text[line_size];
  if (!read_text_line(text, sizeof text, f) || std::strncmp(text, "#simple 3D file", 15) != 0)
    return fail(f, nullptr, st_not_3d);
  // Without a points line the layout is not ours; a file that stops after
  // the magic line has nothing in it.
  if (!read_text_line(text, sizeof text, f)) return fail(f, nullptr, st_nothing_in_file);
  long n = 0;
  if (!points_count(text, n)) return fail(f, nullptr, st_not_3d);
  if (n == 0) return fail(f, nullptr, st_nothing_in_file);
  read_text_line(text, sizeof text, f);  // "polys %d": the count is not needed
  // The announced count only sizes the array (it grows as needed), so a
  // negative count gets the smallest array and a huge one the largest.
  long capacity = n < 0 ? 0 : n > max_vertices() - 20 ? max_vertices() : n + 20;
  object* obj = new_object(static_cast<int>(capacity));
  if (!obj) return fail(f, nullptr, st_out_of_memory);
  status_code st = read_lines(f, obj, 3, origin);
  if (st != st_ok) return fail(f, obj, st);
  std::fclose(f);
  feedback.object_moved(obj);
  set_load_status(st_ok);
  return obj;
}
