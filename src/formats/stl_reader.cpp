// The STL reader: binary or text by content, triangles staged with corners
// at the same position merged, then built as one object. Triangles whose
// corners merge into fewer than three vertices are dropped with a console line.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "formats/stl_format.h"
#include "model/feedback.h"

namespace {
constexpr size_t stl_header = 84;
constexpr size_t stl_triangle = 50;

struct stl_staging {
  staged_mesh mesh;
  std::map<std::tuple<double, double, double>, int> point_of;
  long dropped = 0;
};

int merged_point(stl_staging& s, vec3 p) {
  // -0.0 and 0.0 are the same place.
  if (p.x == 0.0) p.x = 0.0;
  if (p.y == 0.0) p.y = 0.0;
  if (p.z == 0.0) p.z = 0.0;
  auto [it, added] = s.point_of.try_emplace({p.x, p.y, p.z}, static_cast<int>(s.mesh.points.size()));
  if (added) {
    s.mesh.points.push_back(p);
    s.mesh.objects.back().own_points.push_back(it->second);
  }
  return it->second;
}

void add_triangle_corners(stl_staging& s, const vec3 corners[3]) {
  int a = merged_point(s, corners[0]), b = merged_point(s, corners[1]), c = merged_point(s, corners[2]);
  if (a == b || b == c || a == c) {
    ++s.dropped;
    return;
  }
  s.mesh.objects.back().polys.push_back(staged_poly{{a, b, c}, staged_default_color});
}

float little_float(const uint8_t* p) {
  uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint32_t triangle_count(const uint8_t* data) {
  return uint32_t(data[80]) | uint32_t(data[81]) << 8 | uint32_t(data[82]) << 16 | uint32_t(data[83]) << 24;
}

status_code stage_binary(stl_staging& s, const uint8_t* data) {
  uint32_t count = triangle_count(data);
  for (uint32_t t = 0; t < count; ++t) {
    size_t at = stl_header + t * stl_triangle;
    vec3 corners[3];
    for (int c = 0; c < 3; ++c) {
      const uint8_t* p = data + at + 12 + 12 * c;
      corners[c] = vec3{little_float(p), little_float(p + 4), little_float(p + 8)};
      if (!std::isfinite(corners[c].x) || !std::isfinite(corners[c].y) || !std::isfinite(corners[c].z))
        return refuse_at_byte(st_nff_bad_vertex, static_cast<long>(at + 12 + 12 * c), "corner is not a number");
    }
    add_triangle_corners(s, corners);
  }
  return st_ok;
}

struct text_cursor {
  const std::string& text;
  size_t at = 0;
  long line = 1;
  std::string word;
};

// The next blank-separated word, counting lines; false at the end.
bool next_word(text_cursor& c) {
  while (c.at < c.text.size() && std::isspace(static_cast<unsigned char>(c.text[c.at]))) {
    if (c.text[c.at] == '\n') ++c.line;
    ++c.at;
  }
  size_t start = c.at;
  while (c.at < c.text.size() && !std::isspace(static_cast<unsigned char>(c.text[c.at]))) ++c.at;
  c.word.assign(c.text, start, c.at - start);
  return c.at > start;
}

bool expect(text_cursor& c, const char* word) { return next_word(c) && c.word == word; }

// "facet normal n n n outer loop vertex x y z (3 times) endloop endfacet";
// the normal is not kept.
status_code stage_facet(stl_staging& s, text_cursor& c) {
  vec3 corners[3];
  double ignored;
  if (!expect(c, "normal")) return refuse_at_line(st_read_error, c.line, "'facet normal' expected");
  for (int i = 0; i < 3; ++i)
    if (!next_word(c) || !parse_real_word(c.word, ignored))
      return refuse_at_line(st_read_error, c.line, "bad facet normal");
  if (!expect(c, "outer") || !expect(c, "loop")) return refuse_at_line(st_read_error, c.line, "'outer loop' expected");
  for (vec3& corner : corners) {
    if (!expect(c, "vertex")) return refuse_at_line(st_nff_bad_polygon, c.line, "'vertex' expected (three per facet)");
    double* xyz[3] = {&corner.x, &corner.y, &corner.z};
    for (double* v : xyz)
      if (!next_word(c) || !parse_real_word(c.word, *v))
        return refuse_at_line(st_nff_bad_vertex, c.line, "a vertex needs three numbers");
  }
  if (!expect(c, "endloop") || !expect(c, "endfacet"))
    return refuse_at_line(st_nff_bad_polygon, c.line, "'endloop endfacet' expected");
  add_triangle_corners(s, corners);
  return st_ok;
}

status_code stage_text(stl_staging& s, const std::string& text) {
  text_cursor c{text, 0, 1, {}};
  if (!expect(c, "solid")) return refuse_at_line(st_read_error, c.line, "neither a binary nor a text STL file");
  // The name is the rest of the first line.
  size_t end = text.find('\n', c.at);
  std::string name = text.substr(c.at, end == std::string::npos ? std::string::npos : end - c.at);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
  if (!name.empty()) s.mesh.objects.back().name = name;
  c.at = end == std::string::npos ? text.size() : end;
  while (next_word(c)) {
    if (c.word == "endsolid") return st_ok;
    if (c.word != "facet") return refuse_at_line(st_read_error, c.line, "'facet' or 'endsolid' expected");
    if (status_code st = stage_facet(s, c)) return st;
  }
  return refuse_at_line(st_hit_eof, c.line, "the file ends before 'endsolid'");
}
}  // namespace

bool stl_is_binary(const uint8_t* data, size_t size) {
  if (size < stl_header) return false;
  return (size - stl_header) % stl_triangle == 0 && (size - stl_header) / stl_triangle == triangle_count(data);
}

object* read_stl_file(const char* path) {
  std::string text;
  if (status_code st = read_whole_file(path, text)) {
    set_load_status(st);
    return nullptr;
  }
  stl_staging s;
  s.mesh.objects.push_back(staged_object{file_stem(path), {}, {}, {}});
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  status_code st;
  if (stl_is_binary(data, text.size())) {
    st = stage_binary(s, data);
  } else if (size_t first = text.find_first_not_of(" \t\r\n");
             text.size() >= stl_header && (first == std::string::npos || text.compare(first, 5, "solid") != 0)) {
    // Not text, and the size disagrees with the count: refuse rather than guess.
    char message[160];
    std::snprintf(message, sizeof message, "binary STL announces %lu triangles but holds %lu bytes after its header",
                  static_cast<unsigned long>(triangle_count(data)), static_cast<unsigned long>(text.size() - stl_header));
    st = refuse_at_byte(st_read_error, 80, message);
  } else {
    st = stage_text(s, text);
  }
  if (st != st_ok) {
    set_load_status(st);
    return nullptr;
  }
  if (s.dropped)
    console_printf("%ld triangle%s with coinciding corners dropped.\n", s.dropped,
                   s.dropped > 1 ? "s" : "");
  return build_staged_mesh(s.mesh);
}
