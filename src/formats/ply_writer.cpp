// The PLY writer: vertices in slot order as doubles, polys in the order they
// were made with their colours as bytes, lines as an "edge" element.
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "base/float_chars.h"
#include "formats/file_output.h"
#include "formats/ply_format.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
// Raw values in the file's byte order (little endian) or as text words.
struct ply_out {
  // In binary mode, each value reaches the stream as raw bytes through ch.
  text_writer& f;
  bool ascii;
  // Stays true until the first value of a line, so words are separated by one space and no line
  // starts with one.
  bool line_start = true;
  void separate() {
    if (!line_start) f.ch(' ');
    line_start = false;
  }
  // Writes the least significant byte first, the file's little-endian order: 258 written as 2
  // bytes gives 02 01.
  void bytes(uint64_t bits, int size) const {
    for (int i = 0; i < size; ++i) f.ch(static_cast<char>(bits >> (8 * i) & 255));
  }
  void real(double v) {
    if (ascii) {
      char buffer[32];
      auto result = float_to_chars(buffer, buffer + sizeof buffer, v);
      separate();
      f.bytes(buffer, static_cast<size_t>(result.ptr - buffer));
      return;
    }
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    bytes(bits, 8);
  }
  // In text, the size is ignored and the number is printed in decimal. In binary, only the low
  // `size` bytes are written.
  void integer(long v, int size) {
    if (!ascii) return bytes(static_cast<uint64_t>(v), size);
    separate();
    f.format("%ld", v);
  }
  // Binary data has no line ends, so end only resets the separator state there.
  void end() {
    if (ascii) f.ch('\n');
    line_start = true;
  }
};

// The colour bytes follow the face list in every face element. The edge element appears only when
// the object has lines, matching what write_body emits.
void write_header(text_writer& f, const object* obj, bool ascii) {
  f.format("ply\nformat %s 1.0\ncomment Gimblet object %s\n", ascii ? "ascii" : "binary_little_endian", obj->name);
  f.format("element vertex %d\nproperty double x\nproperty double y\nproperty double z\n", obj->vertices);
  f.format("element face %d\nproperty list uchar int vertex_indices\n", obj->polys);
  f.text("property uchar red\nproperty uchar green\nproperty uchar blue\n");
  if (obj->lines) f.format("element edge %d\nproperty int vertex1\nproperty int vertex2\n", obj->lines);
  f.text("end_header\n");
}

void write_body(ply_out out, const object* obj) {
  // Vertex i of the array becomes element i, written as three doubles.
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    out.real(p.x), out.real(p.y), out.real(p.z), out.end();
  }
  std::vector<const poly*> polys;
  for (const poly* p = obj->poly; p; p = p->next) polys.push_back(p);
  // The poly list is walked backwards, so its head is written last.
  for (auto it = polys.rbegin(); it != polys.rend(); ++it) {
    const poly* p = *it;
    out.integer(p->n, 1);  // at most 80 corners: fits the uchar count
    for (int i = 0; i < p->n; ++i) out.integer(vertex_slot(obj, p->vertices[i]), 4);
    out.integer(p->color.red, 1), out.integer(p->color.green, 1), out.integer(p->color.blue, 1), out.end();
  }
  std::vector<const line*> lines;
  for (const line* l = obj->line; l; l = l->next) lines.push_back(l);
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    out.integer(vertex_slot(obj, (*it)->a), 4), out.integer(vertex_slot(obj, (*it)->b), 4), out.end();
}
}  // namespace

status_code write_ply_file(const object* obj, const char* path, int ascii) {
  // Null and vertexless objects are refused before any file is opened.
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  // The ascii flag selects a text output, otherwise bytes, to agree with the header's format line.
  if (open_output(out, path, ascii ? output_kind::text : output_kind::bytes) != st_ok) return st_cant_open;
  console_printf("Writing object '%s'\n", obj->name);
  write_header(out.stream, obj, ascii != 0);
  write_body(ply_out{out.stream, ascii != 0}, obj);
  return finish_output(out);
}
