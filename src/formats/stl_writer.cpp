// The STL writer: every poly as a fan of triangles from its first corner,
// with the fan's normal; binary (little endian, whatever the machine) or text.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "formats/file_output.h"
#include "formats/stl_format.h"
#include "formats/write_losses.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
struct triangle {
  vec3 normal, a, b, c;
};

// Collects the chain first so it can be walked from its last poly back to its first; the
// triangles, and so the file, list the polys in the reverse of the chain's order.
std::vector<triangle> fan_triangles(const object* obj) {
  std::vector<const poly*> polys;
  for (const poly* p = obj->poly; p; p = p->next) polys.push_back(p);
  std::vector<triangle> triangles;
  for (auto it = polys.rbegin(); it != polys.rend(); ++it) {
    const poly* p = *it;
    // A poly of n corners gives n - 2 triangles, each sharing corner 0: a pentagon gives (0,1,2),
    // (0,2,3) and (0,3,4), and a poly of fewer than three corners gives none.
    for (int i = 1; i + 1 < p->n; ++i) {
      triangle t{{}, p->vertices[0]->position, p->vertices[i]->position, p->vertices[i + 1]->position};
      // Each triangle gets the unit normal of its own corners, taken from the cross product of its
      // two edges out of corner a.
      vec3 n = cross(t.b - t.a, t.c - t.a);
      double length = std::sqrt(dot(n, n));
      // A triangle whose corners lie on one line has a zero cross product and keeps the zero
      // normal it was built with, rather than dividing by zero.
      if (length > 0.0) t.normal = n / length;
      triangles.push_back(t);
    }
  }
  return triangles;
}

void put_float(text_writer& f, double value) {
  // Rounds the value to a float and writes its bits least significant byte first by shifting, so
  // the bytes come out little endian on any machine.
  float v = static_cast<float>(value);
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  f.bytes(bytes, 4);
}

void write_binary(text_writer& f, const object* obj, const std::vector<triangle>& triangles) {
  // The name as far as it fits; the header needs no terminator.
  char header[80] = {};
  std::string text = std::string("Gimblet binary STL: ") + obj->name;
  std::memcpy(header, text.data(), std::min(text.size(), sizeof header));
  f.bytes(header, sizeof header);
  // After the header and this count, each triangle takes 50 bytes: twelve floats (normal and three
  // corners) and the two-byte attribute field. Two triangles make a file of 80 + 4 + 100 = 184
  // bytes.
  uint32_t count = static_cast<uint32_t>(triangles.size());
  const unsigned char count_bytes[4] = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                                        static_cast<unsigned char>(count >> 16),
                                        static_cast<unsigned char>(count >> 24)};
  f.bytes(count_bytes, 4);
  for (const triangle& t : triangles) {
    for (const vec3& v : {t.normal, t.a, t.b, t.c}) put_float(f, v.x), put_float(f, v.y), put_float(f, v.z);
    // The two-byte attribute count, always zero here.
    f.ch(0).ch(0);
  }
}

void write_text(text_writer& f, const object* obj, const std::vector<triangle>& triangles) {
  f.format("solid %s\n", obj->name);
  for (const triangle& t : triangles) {
    // %.9g gives nine significant digits, enough for a float to be read back unchanged.
    f.format("  facet normal %.9g %.9g %.9g\n    outer loop\n", t.normal.x, t.normal.y, t.normal.z);
    for (const vec3& v : {t.a, t.b, t.c}) f.format("      vertex %.9g %.9g %.9g\n", v.x, v.y, v.z);
    f.text("    endloop\n  endfacet\n");
  }
  // The end line repeats the name written after solid.
  f.format("endsolid %s\n", obj->name);
}
}  // namespace

status_code write_stl_file(const object* obj, const char* path, int ascii) {
  // A missing object, or one without vertices, fails before any notice is given or file made.
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  // STL keeps neither lines nor stray vertices, so each is noticed; an object with no polys stops
  // here with a nonzero status and no file is opened.
  if (status_code st = note_write_losses(obj, {"STL", false, false})) return st;
  output_file out;
  // Text mode for the ASCII form, bytes for the binary one; any failure to open gives
  // st_cant_open, whatever open_output returned.
  if (open_output(out, path, ascii ? output_kind::text : output_kind::bytes) != st_ok) return st_cant_open;
  console_printf("Writing object '%s'\n", obj->name);
  std::vector<triangle> triangles = fan_triangles(obj);
  if (ascii)
    write_text(out.stream, obj, triangles);
  else
    write_binary(out.stream, obj, triangles);
  // The result is whatever finish_output reports for the written stream.
  return finish_output(out);
}
