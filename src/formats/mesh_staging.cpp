// Staged meshes of the OBJ, STL and PLY readers and the objects built from
// them. Every index was checked against the point list while staging; the
// build checks what only the model knows: its vertex and poly limits.
#include "formats/mesh_staging.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/file_access.h"
#include "formats/load_messages.h"
#include "formats/load_save.h"
#include "formats/reader_support.h"
#include "model/feedback.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/poly_split.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {
// Polys and lines one object may hold: the classic 32767, or four per vertex
// slot when max_vertices is raised (a closed triangle mesh has two).
int max_elements() { return std::max(static_cast<int>(std::numeric_limits<int16_t>::max()), 4 * max_vertices()); }

// The corner lists of one staged poly as the model holds it: the poly
// itself, or the pieces of at most max_poly_corners corners it splits into.
std::vector<std::vector<int>> model_polys(const staged_mesh& mesh, const staged_poly& p) {
  if (static_cast<int>(p.corners.size()) <= max_poly_corners) return {p.corners};
  std::vector<vec3> corners;
  for (int i : p.corners) corners.push_back(mesh.points[i]);
  std::vector<std::vector<std::uint32_t>> pieces;
  split_poly(corners, max_poly_corners, pieces);
  std::vector<std::vector<int>> out;
  for (const auto& piece : pieces) {
    out.emplace_back();
    for (std::uint32_t i : piece) out.back().push_back(p.corners[i]);
  }
  return out;
}

// The file points the object holds, ascending (declaration order survives a
// round trip): those its polys and lines use, and those declared while it was
// open that nothing in the file uses.
std::vector<int> points_of(const staged_mesh& mesh, const staged_object& so, const std::vector<char>& used_anywhere) {
  std::vector<char> mine(mesh.points.size(), 0);
  for (int i : so.own_points)
    if (!used_anywhere[i]) mine[i] = 1;
  for (const staged_poly& p : so.polys)
    for (int i : p.corners) mine[i] = 1;
  for (const staged_line& l : so.lines) mine[l.a] = mine[l.b] = 1;
  std::vector<int> points;
  for (size_t i = 0; i < mine.size(); ++i)
    if (mine[i]) points.push_back(static_cast<int>(i));
  return points;
}

std::vector<char> used_points(const staged_mesh& mesh) {
  std::vector<char> used(mesh.points.size(), 0);
  for (const staged_object& so : mesh.objects) {
    for (const staged_poly& p : so.polys)
      for (int i : p.corners) used[i] = 1;
    for (const staged_line& l : so.lines) used[l.a] = used[l.b] = 1;
  }
  return used;
}

status_code add_model_poly(object* obj, const std::vector<int>& points, rgb color, const std::vector<int>& slots) {
  vertex* corners[max_poly_corners];
  int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) corners[i] = &obj->vertex[slots[points[i]]];
  return add_poly(obj, n, color, corners, 1) ? st_ok : st_out_of_memory;
}

status_code build_one(object* obj, const staged_mesh& mesh, const staged_object& so, const std::vector<int>& points) {
  int count = static_cast<int>(points.size());
  if (count > max_vertices_per_object()) {
    console_printf("Object '%s' has %d vertices (%s).\n", so.name.c_str(), count,
                   vertex_limit_text().c_str());
    return st_bad_vertex_number;
  }
  // Large polys are split before anything is built: the pieces count against the limit.
  std::vector<std::vector<std::vector<int>>> polys_built;
  long polys = 0, split = 0;
  for (const staged_poly& p : so.polys) {
    polys_built.push_back(model_polys(mesh, p));
    polys += static_cast<long>(polys_built.back().size());
    if (p.corners.size() > static_cast<size_t>(max_poly_corners)) ++split;
  }
  if (polys > max_elements() || static_cast<long>(so.lines.size()) > max_elements()) {
    console_printf("Object '%s' has %ld polys and %ld lines (an object holds at most %d of each).\n",
                   so.name.c_str(), polys, static_cast<long>(so.lines.size()), max_elements());
    return st_no_mem_polygons;
  }
  if (status_code st = make_room_for_vertices(obj, count)) return st;
  set_object_name(obj, so.name.c_str());
  // Every vertex goes in before any poly: pointers into the array move while it grows.
  std::vector<int> slots(mesh.points.size(), -1);
  for (int i : points) {
    if (!add_vertex(obj, mesh.points[i], nullptr, nullptr, 0, 1)) return st_out_of_memory;
    slots[i] = obj->vertices - 1;
  }
  for (size_t i = 0; i < so.polys.size(); ++i)
    for (const std::vector<int>& corners : polys_built[i])
      if (status_code st = add_model_poly(obj, corners, so.polys[i].color, slots)) return st;
  for (const staged_line& l : so.lines)
    if (!add_line(obj, &obj->vertex[slots[l.a]], &obj->vertex[slots[l.b]], l.color, 1)) return st_out_of_memory;
  if (split)
    console_notice("Object '%s': %ld face%s of more than %d corners split into %ld polys of at most %d.\n",
                   so.name.c_str(), split, split > 1 ? "s" : "", max_poly_corners,
                   polys - static_cast<long>(so.polys.size()) + split, max_poly_corners);
  return st_ok;
}
}  // namespace

object* build_staged_mesh(const staged_mesh& mesh) {
  std::vector<char> used = used_points(mesh);
  std::vector<object*> built;
  status_code st = st_ok;
  for (const staged_object& so : mesh.objects) {
    // An object whose points all went to others, with nothing of its own, is no object.
    std::vector<int> points = points_of(mesh, so, used);
    if (points.empty()) continue;
    object* obj = new_object(min_vertex_capacity);
    if (!obj) {
      st = st_out_of_memory;
      break;
    }
    built.push_back(obj);
    st = build_one(obj, mesh, so, points);
    if (st != st_ok) break;
  }
  if (st == st_ok && built.empty()) st = st_nothing_in_file;
  if (st != st_ok) {
    for (object* obj : built) delete_object(obj);
    set_load_status(st);
    return nullptr;
  }
  set_load_status(st_ok);
  return built.back();
}

status_code refuse_at_line(status_code code, long line, const char* message) {
  if (load_message_allowed(message)) console_printf("Line %ld: %s\n", line, message);
  return code;
}

status_code refuse_at_byte(status_code code, long offset, const char* message) {
  if (load_message_allowed(message)) console_printf("Byte %ld: %s\n", offset, message);
  return code;
}

status_code read_whole_file(const char* path, std::string& text) {
  text.clear();
  // Only regular files: a device or a pipe could block or never end.
  FILE* f = open_text_input(path);
  if (!f) {
    console_printf("Can't open file '%s' for input\n", path ? path : "");
    return st_cant_open;
  }
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return failed ? st_read_error : st_ok;
}

status_code read_whole_text(const char* path, std::string& text) {
  if (status_code st = read_whole_file(path, text)) return st;
  size_t start = 0;
  if (status_code st = text_start(text.data(), text.size(), start)) return st;
  text.erase(0, start);
  return st_ok;
}

bool parse_real_word(const std::string& word, double& value) {
  if (word.empty()) return false;
  char* end;
  errno = 0;
  value = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(value);
}

bool parse_long_word(const std::string& word, long& value) {
  if (word.empty()) return false;
  char* end;
  errno = 0;
  value = std::strtol(word.c_str(), &end, 10);
  return end == word.c_str() + word.size() && errno == 0;
}

std::string file_stem(const char* path) {
  std::string base = path ? path : "";
  base.erase(0, base.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base;
}
