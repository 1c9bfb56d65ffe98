// The OBJ reader: stages the whole file line by line (vertices, faces, lines,
// objects, materials), then builds the objects. "o" starts an object; "g"
// and "usemtl" change only the group and colour inside it, unless the file
// has no "o" at all: then each group is an object, as long as no two groups
// share a vertex (else the file is one object). Corner forms v, v/vt, v//vn
// and v/vt/vn; every number is checked against what was read before it.
#include <cmath>
#include <map>

#include "base/file_access.h"
#include "base/os.h"
#include "formats/load_messages.h"
#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "formats/obj_format.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
struct obj_reading {
  staged_mesh mesh;
  std::map<std::string, rgb> materials;
  rgb color = staged_default_color;
  long texture_points = 0;
  long normals = 0;
  long line = 0;
  long ignored = 0;  // lines of kinds this program has no use for
  std::string directory;
  bool has_objects = false;  // the file has "o" lines: only they start objects
};

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// What follows the keyword on its line, without surrounding blanks.
std::string rest_of_line(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  start = text.find_first_of(" \t", start);
  if (start == std::string::npos) return "";
  start = text.find_first_not_of(" \t", start);
  if (start == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

// Position from 0 of an OBJ number (from 1, or negative from the end) among
// count items read so far; -1 when there is no such item.
long resolve_index(const std::string& word, long count) {
  long index;
  if (!parse_long_word(word, index) || index == 0) return -1;
  long position = index > 0 ? index - 1 : count + index;
  return position >= 0 && position < count ? position : -1;
}

// One corner "v", "v/vt", "v//vn" or "v/vt/vn": the point's position from 0.
status_code read_corner(obj_reading& r, const std::string& word, int& point) {
  size_t slash1 = word.find('/');
  size_t slash2 = slash1 == std::string::npos ? std::string::npos : word.find('/', slash1 + 1);
  long v = resolve_index(word.substr(0, slash1), static_cast<long>(r.mesh.points.size()));
  if (v < 0) return refuse_at_line(st_bad_face, r.line, ("corner '" + word + "' names no vertex read before it").c_str());
  if (slash1 != std::string::npos) {
    std::string vt = word.substr(slash1 + 1, slash2 == std::string::npos ? std::string::npos : slash2 - slash1 - 1);
    std::string vn = slash2 == std::string::npos ? "" : word.substr(slash2 + 1);
    bool bad = slash2 != std::string::npos && word.find('/', slash2 + 1) != std::string::npos;
    bad = bad || (!vt.empty() && resolve_index(vt, r.texture_points) < 0);
    bad = bad || (slash2 != std::string::npos && resolve_index(vn, r.normals) < 0);
    bad = bad || (vt.empty() && slash2 == std::string::npos);
    if (bad)
      return refuse_at_line(st_bad_face, r.line, ("corner '" + word + "' has a bad texture or normal number").c_str());
  }
  point = static_cast<int>(v);
  return st_ok;
}

staged_object& current(obj_reading& r) { return r.mesh.objects.back(); }

// "o" starts an object, and so does "g" in a file without "o" lines; while
// the open one holds nothing yet it takes the new name instead, so "o"
// right before "g" makes one object.
void start_object(obj_reading& r, const std::string& name) {
  staged_object& open = current(r);
  if (open.polys.empty() && open.lines.empty() && open.own_points.empty()) {
    if (!name.empty()) open.name = name;
    return;
  }
  std::string chosen = name.empty() ? open.name : name;  // `open` moves with the push
  r.mesh.objects.push_back(staged_object{});
  current(r).name = chosen;
}

status_code read_vertex(obj_reading& r, const std::vector<std::string>& words) {
  vec3 p;
  if (words.size() < 4 || !parse_real_word(words[1], p.x) || !parse_real_word(words[2], p.y) ||
      !parse_real_word(words[3], p.z))
    return refuse_at_line(st_nff_bad_vertex, r.line, "a vertex needs three numbers");
  if (r.mesh.points.size() >= static_cast<size_t>(std::numeric_limits<int>::max() / 2))
    return refuse_at_line(st_bad_vertex_number, r.line, "too many vertices");
  current(r).own_points.push_back(static_cast<int>(r.mesh.points.size()));
  r.mesh.points.push_back(p);
  return st_ok;
}

status_code read_face(obj_reading& r, const std::vector<std::string>& words) {
  if (words.size() < 4) return refuse_at_line(st_nff_bad_polygon, r.line, "a face needs at least 3 corners");
  staged_poly p;
  p.color = r.color;
  for (size_t i = 1; i < words.size(); ++i) {
    int point;
    if (status_code st = read_corner(r, words[i], point)) return st;
    p.corners.push_back(point);
  }
  current(r).polys.push_back(std::move(p));
  return st_ok;
}

// "l": a polyline, one line per pair of neighbouring corners.
status_code read_polyline(obj_reading& r, const std::vector<std::string>& words) {
  if (words.size() < 3) return refuse_at_line(st_nff_bad_polygon, r.line, "a line needs at least 2 vertices");
  std::vector<int> points;
  for (size_t i = 1; i < words.size(); ++i) {
    int point;
    if (status_code st = read_corner(r, words[i], point)) return st;
    points.push_back(point);
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) current(r).lines.push_back({points[i], points[i + 1], r.color});
  return st_ok;
}

uint8_t color_byte(double value) {
  if (!(value > 0.0)) return 0;
  if (value >= 1.0) return 255;
  return static_cast<uint8_t>(std::lround(value * 255.0));
}

// Materials of an .mtl file: "newmtl" names one, its "Kd" gives the colour.
// A missing or faulty file costs only colours, so it is reported, not refused.
std::string material_path(const obj_reading& r, const std::string& file) {
  return file.empty() || file[0] == '/' ? file : r.directory + file;
}

bool is_regular_file(const std::string& path) {
  os_entry entry;
  return os_inspect(path.c_str(), entry) == 0 && entry.kind == os_kind::regular;
}

void read_materials(obj_reading& r, const std::string& file) {
  std::string path = material_path(r, file);
  std::string text;
  if (status_code st = read_whole_text(path.c_str(), text)) {
    // A file that is there but unreadable says why (UTF-16 text, say).
    std::string why = st == st_read_error && !file_problem().empty() ? std::string(" (") + file_problem() + ")" : "";
    // The reason belongs to this file only, not to the OBJ file's outcome.
    clear_file_problem();
    console_printf("Line %ld: material file '%s' not read%s; its colours are left white.\n", r.line,
                   file.c_str(), why.c_str());
    return;
  }
  std::string name;
  long line = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words = split_words(text.substr(start, end - start));
    start = end + 1;
    ++line;
    if (!words.empty() && words.back().back() == '\r') words.back().pop_back();
    if (words.size() >= 2 && words[0] == "newmtl") name = words[1];
    if (words.empty() || words[0] != "Kd") continue;
    double c[3];
    if (words.size() < 4 || !parse_real_word(words[1], c[0]) || !parse_real_word(words[2], c[1]) ||
        !parse_real_word(words[3], c[2])) {
      if (load_message_allowed("bad Kd colour"))
        console_printf("%s line %ld: bad Kd colour ignored.\n", file.c_str(), line);
      continue;
    }
    r.materials[name] = rgb{color_byte(c[0]), color_byte(c[1]), color_byte(c[2])};
  }
}

void use_material(obj_reading& r, const std::string& name) {
  auto found = r.materials.find(name);
  if (found != r.materials.end()) {
    r.color = found->second;
    return;
  }
  r.color = staged_default_color;
  if (load_message_allowed("material has no colour"))
    console_printf("Line %ld: material '%s' has no colour; white is used.\n", r.line, name.c_str());
}

status_code read_statement(obj_reading& r, const std::string& text) {
  std::vector<std::string> words = split_words(text);
  if (words.empty()) return st_ok;
  const std::string& kw = words[0];
  if (kw == "v") return read_vertex(r, words);
  if (kw == "f") return read_face(r, words);
  if (kw == "l") return read_polyline(r, words);
  if (kw == "vt") ++r.texture_points;
  else if (kw == "vn") ++r.normals;
  else if (kw == "o" || (kw == "g" && !r.has_objects)) start_object(r, rest_of_line(text));
  else if (kw == "g") return st_ok;  // a group inside an object: the object stays one
  else if (kw == "usemtl") use_material(r, rest_of_line(text));
  else if (kw == "mtllib") {
    // Names are split at spaces, but a name with spaces (as saving "my
    // model.obj" writes) is read whole when that file is there.
    std::string whole = rest_of_line(text);
    if (words.size() > 2 && is_regular_file(material_path(r, whole)))
      read_materials(r, whole);
    else
      for (size_t i = 1; i < words.size(); ++i) read_materials(r, words[i]);
  } else if (kw != "s") ++r.ignored;
  return st_ok;
}

status_code stage_obj(obj_reading& r, const std::string& text) {
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++r.line;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\0') != std::string::npos) return refuse_at_line(st_read_error, r.line, "not a text line");
    if (status_code st = read_statement(r, line)) return st;
  }
  return st_ok;
}

// Whether any line's first word is "o".
bool has_object_lines(const std::string& text) {
  for (size_t start = 0; start < text.size();) {
    size_t first = text.find_first_not_of(" \t", start);
    if (first != std::string::npos && text.compare(first, 2, "o ") == 0) return true;
    if (first != std::string::npos && text.compare(first, 2, "o\t") == 0) return true;
    size_t end = text.find('\n', start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Whether a point is used by the polys or lines of two staged objects.
bool objects_share_points(const staged_mesh& mesh) {
  std::vector<int> owner(mesh.points.size(), -1);
  auto claim = [&](int point, int object) {
    if (owner[point] >= 0 && owner[point] != object) return true;
    owner[point] = object;
    return false;
  };
  for (size_t k = 0; k < mesh.objects.size(); ++k) {
    const int object = static_cast<int>(k);
    for (const staged_poly& p : mesh.objects[k].polys)
      for (int i : p.corners)
        if (claim(i, object)) return true;
    for (const staged_line& l : mesh.objects[k].lines)
      if (claim(l.a, object) || claim(l.b, object)) return true;
  }
  return false;
}

// Groups that share points are parts of one model (a cube with a group per
// material): they become one object named after the file.
void join_groups(staged_mesh& mesh, const std::string& name) {
  staged_object all{name, {}, {}, {}};
  for (staged_object& so : mesh.objects) {
    all.own_points.insert(all.own_points.end(), so.own_points.begin(), so.own_points.end());
    all.polys.insert(all.polys.end(), so.polys.begin(), so.polys.end());
    all.lines.insert(all.lines.end(), so.lines.begin(), so.lines.end());
  }
  console_printf("%d groups share vertices: read as one object '%s'.\n", static_cast<int>(mesh.objects.size()),
                 name.c_str());
  mesh.objects.assign(1, std::move(all));
}

}  // namespace

std::string obj_material_path(const char* obj_path) {
  std::string path = obj_path ? obj_path : "";
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.erase(dot);
  return path + ".mtl";
}

object* read_obj_file(const char* path) {
  std::string text;
  if (status_code st = read_whole_text(path, text)) {
    set_load_status(st);
    return nullptr;
  }
  obj_reading r;
  std::string whole = path;
  size_t slash = whole.find_last_of('/');
  r.directory = slash == std::string::npos ? "" : whole.substr(0, slash + 1);
  r.mesh.objects.push_back(staged_object{file_stem(path), {}, {}, {}});
  r.has_objects = has_object_lines(text);
  if (status_code st = stage_obj(r, text)) {
    set_load_status(st);
    return nullptr;
  }
  if (!r.has_objects && r.mesh.objects.size() > 1 && objects_share_points(r.mesh)) join_groups(r.mesh, file_stem(path));
  if (r.ignored)
    console_printf("%ld line%s of kinds without use here skipped.\n", r.ignored,
                   r.ignored > 1 ? "s" : "");
  return build_staged_mesh(r.mesh);
}
