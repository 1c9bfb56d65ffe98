// The STL reader: binary or text by content, triangles staged with corners
// at the same position merged, then built: a binary file as one object, a
// text file as one object per solid. Triangles whose corners merge into fewer
// than three vertices are dropped with a console line.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "base/file_access.h"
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

// The rest of the current line without surrounding blanks; the cursor stays
// at its line end, so the line is still counted.
std::string rest_of_line(text_cursor& c) {
  size_t end = c.text.find('\n', c.at);
  if (end == std::string::npos) end = c.text.size();
  std::string rest = c.text.substr(c.at, end - c.at);
  c.at = end;
  size_t first = rest.find_first_not_of(" \t\r\f\v");
  if (first == std::string::npos) return "";
  return rest.substr(first, rest.find_last_not_of(" \t\r\f\v") - first + 1);
}

// One solid from after its word "solid" to its "endsolid" line: one staged
// object named by the rest of the "solid" line. Corners merge within a solid.
status_code stage_solid(stl_staging& s, text_cursor& c) {
  s.mesh.objects.push_back(staged_object{rest_of_line(c), {}, {}, {}});
  s.point_of.clear();
  while (next_word(c)) {
    if (c.word == "endsolid") {
      rest_of_line(c);  // the solid's name again, or nothing
      return st_ok;
    }
    if (c.word != "facet") return refuse_at_line(st_read_error, c.line, "'facet' or 'endsolid' expected");
    if (status_code st = stage_facet(s, c)) return st;
  }
  return refuse_at_line(st_hit_eof, c.line, "the file ends before 'endsolid'");
}

// Bytes that are no text (an end-of-file mark, padding) after the last solid.
bool is_trailing_junk(const std::string& word) {
  for (char ch : word)
    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) return false;
  return true;
}

// Every "solid ... endsolid" of the text, from start (after any byte-order
// mark); each becomes an object.
status_code stage_text(stl_staging& s, const std::string& text, size_t start) {
  text_cursor c{text, start, 1, {}};
  if (!expect(c, "solid")) return refuse_at_line(st_read_error, c.line, "neither a binary nor a text STL file");
  for (;;) {
    if (status_code st = stage_solid(s, c)) return st;
    do {
      if (!next_word(c)) return st_ok;
    } while (is_trailing_junk(c.word));
    if (c.word != "solid") return refuse_at_line(st_read_error, c.line, "'solid' or the end of the file expected");
  }
}

// Solids without a name of their own are named by the file: its name alone
// when it holds one solid, else with the solid's number ("part_2").
void name_solids(staged_mesh& mesh, const std::string& stem) {
  for (size_t i = 0; i < mesh.objects.size(); ++i) {
    if (!mesh.objects[i].name.empty()) continue;
    mesh.objects[i].name = mesh.objects.size() == 1 ? stem : stem + "_" + std::to_string(i + 1);
  }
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
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  size_t start = 0;
  status_code st;
  if (stl_is_binary(data, text.size())) {
    s.mesh.objects.push_back(staged_object{file_stem(path), {}, {}, {}});
    st = stage_binary(s, data);
  } else if ((st = text_start(text.data(), text.size(), start)) != st_ok) {
    // UTF-16 text: the reason is kept for the message.
  } else if (size_t first = text.find_first_not_of(" \t\r\n", start);
             text.size() >= stl_header && (first == std::string::npos || text.compare(first, 5, "solid") != 0)) {
    // Not text, and the size disagrees with the count: refuse rather than guess.
    char message[160];
    std::snprintf(message, sizeof message, "binary STL announces %lu triangles but holds %lu bytes after its header",
                  static_cast<unsigned long>(triangle_count(data)), static_cast<unsigned long>(text.size() - stl_header));
    st = refuse_at_byte(st_read_error, 80, message);
  } else {
    st = stage_text(s, text, start);
    name_solids(s.mesh, file_stem(path));
  }
  if (st != st_ok) {
    set_load_status(st);
    return nullptr;
  }
  if (s.dropped)
    console_notice("%ld triangle%s with coinciding corners dropped.\n", s.dropped,
                   s.dropped > 1 ? "s" : "");
  return build_staged_mesh(s.mesh);
}
