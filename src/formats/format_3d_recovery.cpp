// Recovery files: an object written whole as a ".3d" file. The classic lines
// carry points and polys; "#gimblet " lines carry the rest (name, origin,
// flags, lines). Points are written exactly, and polys and lines from the
// list's tail so that reading (which puts each new one at the head) gives
// the lists back in the same order.
#include "formats/format_3d_recovery.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/number_text.h"
#include "base/text_writer.h"
#include "formats/file_output.h"
#include "model/lines.h"
#include "model/object.h"

namespace {
// Flags worth keeping: what the user set, not an operation's scratch marks.
constexpr uint16_t kept_vertex_flags = vf_selected | vf_hidden;
constexpr uint16_t kept_poly_flags = pf_both_sides | pf_hidden;
constexpr uint16_t kept_line_flags = lf_hidden;
// Longer text would not fit the reader's line and is left out.
constexpr size_t longest_text = 900;

// Text as one line: line ends become blanks.
std::string one_line(const std::string& text) {
  std::string out = text.substr(0, longest_text);
  for (char& c : out)
    if (c == '\n' || c == '\r') c = ' ';
  return out;
}

void write_header(text_writer& out, const object* obj, const object_origin& origin) {
  out.text("#simple 3D file\npoints ").integer(obj->vertices).text("\npolys ").integer(obj->polys).ch('\n');
  out.text(recovery_line_prefix).text("name ").text(one_line(obj->name).c_str()).ch('\n');
  out.text(recovery_line_prefix).format("saved %lld\n", static_cast<long long>(origin.saved_at));
  if (origin.type != 0 && origin.path.size() <= longest_text)
    out.text(recovery_line_prefix).text("source ").integer(origin.type).ch(' ').text(one_line(origin.path).c_str()).ch('\n');
}

void write_points(text_writer& out, const object* obj) {
  out.text("\n# points are stored as \"point X Y Z\"\n\n");
  for (int i = 0; i < obj->vertices; ++i) {
    const vertex& v = obj->vertex[i];
    out.text("point ").exact(v.position.x).ch(' ').exact(v.position.y).ch(' ').exact(v.position.z).ch('\n');
    if (uint16_t kept = v.flags & kept_vertex_flags) out.text(recovery_line_prefix).text("vflags ").integer(kept).ch('\n');
  }
}

void write_polys(text_writer& out, const object* obj) {
  const poly* tail = obj->poly;
  while (tail && tail->next) tail = tail->next;
  if (tail) out.text("\n# polygons are stored as \"poly N p1 ... pN color\"\n\n");
  for (const poly* p = tail; p; p = p->prev) {
    out.text("poly ").integer(p->n).ch(' ');
    for (int i = 0; i < p->n; ++i) out.integer(vertex_slot(obj, p->vertices[i])).ch(' ');
    out.integer(p->color.red).ch(' ').integer(p->color.green).ch(' ').integer(p->color.blue).ch('\n');
    const uint16_t kept = p->flags & kept_poly_flags;
    if (kept || p->id) out.text(recovery_line_prefix).text("pflags ").integer(kept).ch(' ').integer(p->id).ch('\n');
  }
}

void write_lines(text_writer& out, const object* obj) {
  const line* tail = obj->line;
  while (tail && tail->next) tail = tail->next;
  for (const line* l = tail; l; l = l->prev) {
    out.text(recovery_line_prefix).text("line ").integer(vertex_slot(obj, l->a)).ch(' ').integer(vertex_slot(obj, l->b));
    out.ch(' ').integer(l->color.red).ch(' ').integer(l->color.green).ch(' ').integer(l->color.blue);
    out.ch(' ').integer(l->flags & kept_line_flags).ch('\n');
  }
}

// The rest of a line without its line end.
std::string rest_of_line(const char* text) {
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

bool word_is(const char*& text, const char* word) {
  const size_t n = std::strlen(word);
  if (std::strncmp(text, word, n) != 0 || (text[n] != ' ' && text[n] != '\n' && text[n] != '\0')) return false;
  text += text[n] == ' ' ? n + 1 : n;
  return true;
}

long next_long(const char*& text) {
  char* end;
  long v = std::strtol(text, &end, 10);
  text = end;
  return v;
}

status_code read_line_element(object* obj, const char* text) {
  long a = next_long(text), b = next_long(text);
  long r = next_long(text), g = next_long(text), bl = next_long(text), flags = next_long(text);
  if (a < 0 || b < 0 || a >= obj->vertices || b >= obj->vertices) return st_bad_face;
  rgb color{static_cast<uint8_t>(r & 0xff), static_cast<uint8_t>(g & 0xff), static_cast<uint8_t>(bl & 0xff)};
  line* l = add_line(obj, &obj->vertex[a], &obj->vertex[b], color, 1);
  if (!l) return st_out_of_memory;
  l->flags = static_cast<uint16_t>(flags & kept_line_flags);
  return st_ok;
}
}  // namespace

status_code write_3d_recovery(const object* obj, const char* path, const object_origin& origin) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  out.durable = false;  // a sync would stall the editor; see output_file
  if (open_output(out, path) != st_ok) return st_cant_open;
  write_header(out.stream, obj, origin);
  write_points(out.stream, obj);
  write_polys(out.stream, obj);
  write_lines(out.stream, obj);
  out.stream.ch('\n');
  return finish_output(out);
}

status_code read_recovery_line(object* obj, const char* rest, object_origin* origin) {
  if (word_is(rest, "name")) {
    set_object_name(obj, rest_of_line(rest).c_str());
  } else if (word_is(rest, "vflags")) {
    if (obj->vertices > 0) obj->vertex[obj->vertices - 1].flags |= static_cast<uint16_t>(next_long(rest) & kept_vertex_flags);
  } else if (word_is(rest, "pflags")) {
    if (!obj->poly) return st_bad_face;
    obj->poly->flags |= static_cast<uint16_t>(next_long(rest) & kept_poly_flags);
    obj->poly->id = static_cast<uint16_t>(next_long(rest));
  } else if (word_is(rest, "line")) {
    return read_line_element(obj, rest);
  } else if (origin && word_is(rest, "saved")) {
    origin->saved_at = std::strtoll(rest, nullptr, 10);
  } else if (origin && word_is(rest, "source")) {
    origin->type = static_cast<int>(next_long(rest));
    if (*rest == ' ') ++rest;
    origin->path = rest_of_line(rest);
  }
  return st_ok;
}
