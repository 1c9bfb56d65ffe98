// The glTF reader: each mesh the scene places becomes one staged object,
// its positions through the node's transforms into the editor's axes, its
// primitives' triangles and lines on welded points; then the staged mesh is
// built as the other readers' are. A file that does not hold together is
// refused whole, with the JSON path of the first fault on the console and
// as the file's problem.
#include <cmath>
#include <map>
#include <new>
#include <string>

#include "base/file_access.h"
#include "formats/gltf_document.h"
#include "formats/gltf_format.h"
#include "formats/gltf_materials.h"
#include "formats/gltf_scene.h"
#include "formats/gltf_weld.h"
#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "model/core_settings.h"
#include "model/feedback.h"

namespace {
// Values 0 to 6 follow glTF's numbering of primitive modes. mode_triangles is 4, the default when
// mode is absent.
enum : int { mode_points, mode_lines, mode_line_loop, mode_line_strip, mode_triangles, mode_strip, mode_fan };
constexpr int float_type = 5126;

// What one primitive's faces are coloured from. base stays white when there is no material.
struct colour_source {
  double base[3] = {1, 1, 1};
  bool both_sides = false;
  gltf_accessor vertex_colours;  // count 0 when the primitive has none
  rgb plain;                     // the base colour alone, as sRGB bytes
};

struct reading {
  gltf_document doc;
  staged_mesh mesh;
  int axes = 1;
  long points_primitives = 0, dropped_triangles = 0, dropped_lines = 0;
  bool morph_targets = false;
  size_t placed = 0;  // corners and elements so far
};

// Corners and elements a file may place in all: a mesh placed by many
// nodes is read once per node, so a small file could otherwise ask for
// work and memory without end.
constexpr size_t placed_most = size_t(1) << 24;

// The subtraction cannot wrap because placed never exceeds placed_most. A call that would pass the
// limit fails before adding anything.
void spend(reading& r, size_t amount, const std::string& path) {
  if (amount > placed_most - r.placed) gltf_fail(path, "the scene places more than 16,777,216 corners and elements");
  r.placed += amount;
}

// One placed mesh being read into one staged object.
struct instance_reading {
  reading& r;
  const mesh_instance& where;
  point_welder welder;
  std::map<size_t, std::vector<int>> points_of_accessor;  // shared POSITION accessors weld once
  std::vector<welded_triangle> triangles;
};

// Turns a POSITION accessor into point numbers, one per element, each placed by the instance's
// transform, mapped to the editor's axes and handed to the welder. The result is cached per
// accessor index, so it is read and charged once per instance.
const std::vector<int>& positions(instance_reading& ir, const json& value, const std::string& path) {
  const size_t index = gltf_index(value, path, gltf_array(ir.r.doc.doc, "accessors", "").size(), "accessors");
  auto found = ir.points_of_accessor.find(index);
  if (found != ir.points_of_accessor.end()) return found->second;
  const json& acc = ir.r.doc.doc["accessors"][index];
  // This is checked before read_accessor so that a non-float position names the extension it
  // needs.
  if (acc.is_object() && acc.contains("componentType") && acc["componentType"] != float_type)
    gltf_fail(path, "positions that are not floats need KHR_mesh_quantization, which is not read", st_gltf_unsupported);
  const gltf_accessor a = read_accessor(ir.r.doc, value, path, {float_type}, {3});
  spend(ir.r, a.count, path);
  ir.welder.reserve(a.count);
  std::vector<int> points(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    const vec3 p = transform_point(ir.where.to_world, {a.get(i, 0), a.get(i, 1), a.get(i, 2)});
    // A finite position can still overflow once transformed, so the check comes after the
    // transform.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      gltf_fail(path, "position " + std::to_string(i) + " is not finite once placed");
    points[i] = ir.welder.point(gltf_to_world(p, ir.r.axes));
  }
  // The returned reference stays valid as more entries are added, since std::map never moves its
  // elements.
  return ir.points_of_accessor.emplace(index, std::move(points)).first->second;
}

colour_source colours(reading& r, const json& primitive, const json& attributes, const std::string& path, size_t count) {
  colour_source c;
  if (const json* material = gltf_member(primitive, "material", path)) {
    const size_t index =
        gltf_index(*material, path + ".material", gltf_array(r.doc.doc, "materials", "").size(), "materials");
    const std::string at = "materials[" + std::to_string(index) + "]";
    const json& m = r.doc.doc["materials"][index];
    if (const json* pbr = gltf_member(m, "pbrMetallicRoughness", at))
      if (const json* factor = gltf_member(*pbr, "baseColorFactor", at + ".pbrMetallicRoughness")) {
        const std::string f = at + ".pbrMetallicRoughness.baseColorFactor";
        // Only the first three numbers are read, but the array must still hold four.
        if (!factor->is_array() || factor->size() != 4) gltf_fail(f, "is not four numbers");
        for (int i = 0; i < 3; ++i) c.base[i] = gltf_number((*factor)[i], f + "[" + std::to_string(i) + "]");
      }
    if (const json* sides = gltf_member(m, "doubleSided", at)) {
      if (!sides->is_boolean()) gltf_fail(at + ".doubleSided", "is not true or false");
      c.both_sides = sides->get<bool>();
    }
  }
  if (const json* colour = gltf_member(attributes, "COLOR_0", path + ".attributes")) {
    c.vertex_colours = read_accessor(r.doc, *colour, path + ".attributes.COLOR_0", {float_type, 5121, 5123}, {3, 4});
    // Requiring normalised integer colours makes get return them in 0..1.
    if (c.vertex_colours.component_type != float_type && !c.vertex_colours.normalized)
      gltf_fail(path + ".attributes.COLOR_0", "integer colours must be normalized");
    // vertex_order keeps every index below the position count. Equal counts let that same bound
    // cover the colour reads.
    if (c.vertex_colours.count != count) gltf_fail(path + ".attributes.COLOR_0", "does not have one colour per position");
  }
  c.plain = {linear_to_srgb(c.base[0]), linear_to_srgb(c.base[1]), linear_to_srgb(c.base[2])};
  return c;
}

// The colour of a face: the material's base colour times the average of
// its corners' colours, as the nearest 8-bit sRGB colour.
rgb face_colour(const colour_source& c, std::initializer_list<uint32_t> corners) {
  // Without vertex colours, every face takes the plain colour worked out once in colours.
  if (!c.vertex_colours.count) return c.plain;
  double sum[3] = {c.base[0], c.base[1], c.base[2]};
  // For example, a base red of 1 with corner reds 0.2, 0.4 and 0.6 gives a linear red of 0.4. Only
  // three components are read, so a COLOR_0 alpha is ignored.
  for (int k = 0; k < 3; ++k) {
    double average = 0.0;
    for (uint32_t i : corners) average += c.vertex_colours.get(i, k);
    sum[k] *= average / static_cast<double>(corners.size());
  }
  return {linear_to_srgb(sum[0]), linear_to_srgb(sum[1]), linear_to_srgb(sum[2])};
}

// The primitive's vertex numbers in drawing order: its indices, else 0..count-1.
std::vector<uint32_t> vertex_order(reading& r, const json& primitive, const std::string& path, size_t count) {
  std::vector<uint32_t> order;
  const json* indices = gltf_member(primitive, "indices", path);
  if (!indices) {
    order.resize(count);
    for (size_t i = 0; i < count; ++i) order[i] = static_cast<uint32_t>(i);
    return order;
  }
  // Indices may be 1-, 2- or 4-byte unsigned scalars.
  const gltf_accessor a = read_accessor(r.doc, *indices, path + ".indices", {5121, 5123, 5125}, {1});
  order.resize(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    order[i] = a.index(i);
    // Every index is checked against the position count, so later lookups into points and colours
    // stay in range.
    if (order[i] >= count)
      gltf_fail(path + ".indices", "index " + std::to_string(order[i]) + " (element " + std::to_string(i) +
                                       ") is past the " + std::to_string(count) + " positions");
  }
  return order;
}

void add_triangle(instance_reading& ir, const std::vector<int>& points, const colour_source& c, uint32_t i, uint32_t j,
                  uint32_t k) {
  // A mirroring placement would reverse each face's winding, and swapping two corners restores it.
  if (mirrors(ir.where.to_world)) std::swap(j, k);
  const int a = points[i], b = points[j], d = points[k];
  // A triangle with two corners welded to one point is dropped and counted for the report.
  if (a == b || b == d || a == d) {
    ++ir.r.dropped_triangles;
    return;
  }
  ir.triangles.push_back({a, b, d, face_colour(c, {i, j, k}), c.both_sides});
}

void add_line(instance_reading& ir, const std::vector<int>& points, const colour_source& c, uint32_t i, uint32_t j) {
  if (points[i] == points[j]) {
    ++ir.r.dropped_lines;
    return;
  }
  ir.welder.target.lines.push_back({points[i], points[j], face_colour(c, {i, j})});
}

// A POINTS primitive is only counted, and a primitive without POSITION gives nothing. Otherwise
// the vertex order becomes triangles or lines according to the mode.
void read_primitive(instance_reading& ir, const json& primitive, const std::string& path) {
  const uint64_t mode = gltf_count(primitive, "mode", path, mode_triangles);
  if (mode > mode_fan) gltf_fail(path + ".mode", std::to_string(mode) + " is no primitive mode");
  if (mode == mode_points) {
    ++ir.r.points_primitives;
    return;
  }
  // Morph targets are only noted for the report; the base positions are read.
  if (gltf_member(primitive, "targets", path)) ir.r.morph_targets = true;
  const json* attributes = gltf_member(primitive, "attributes", path);
  if (!attributes) gltf_fail(path + ".attributes", "is missing");
  const json* position = gltf_member(*attributes, "POSITION", path + ".attributes");
  if (!position) return;  // nothing to place
  const std::vector<int>& points = positions(ir, *position, path + ".attributes.POSITION");
  const colour_source c = colours(ir.r, primitive, *attributes, path, points.size());
  const std::vector<uint32_t> v = vertex_order(ir.r, primitive, path, points.size());
  const size_t n = v.size();
  // Each vertex in the drawing order is charged, so repeated placements of one mesh add up toward
  // the limit.
  spend(ir.r, n, path);
  switch (mode) {
    case mode_triangles:
      // Trailing vertices that do not make a whole triangle are ignored.
      for (size_t i = 0; i + 2 < n; i += 3) add_triangle(ir, points, c, v[i], v[i + 1], v[i + 2]);
      break;
    case mode_strip:
      for (size_t i = 0; i + 2 < n; ++i)
        add_triangle(ir, points, c, v[i], v[i + 1 + i % 2], v[i + 2 - i % 2]);
      break;
    case mode_fan:
      // Every triangle shares v0. Five vertices give (v0, v1, v2), (v0, v2, v3) and (v0, v3, v4).
      for (size_t i = 1; i + 1 < n; ++i) add_triangle(ir, points, c, v[0], v[i], v[i + 1]);
      break;
    case mode_lines:
      // Vertices pair up, and an odd last vertex is ignored.
      for (size_t i = 0; i + 1 < n; i += 2) add_line(ir, points, c, v[i], v[i + 1]);
      break;
    default:  // strips and loops of lines
      for (size_t i = 0; i + 1 < n; ++i) add_line(ir, points, c, v[i], v[i + 1]);
      // The closing segment needs more than two vertices; with two it would repeat the only
      // segment backwards.
      if (mode == mode_line_loop && n > 2) add_line(ir, points, c, v[n - 1], v[0]);
  }
}

// Unlike gltf_member, this never fails: a non-object, a missing key or a non-string gives "".
std::string text_member(const json& object, const char* key) {
  const auto it = object.is_object() ? object.find(key) : object.end();
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Stages one object for one placed mesh. Its name comes from the node, else the mesh, else stem_N
// with N the object's 1-based position. Each primitive is then read, and the collected triangles
// become polys.
void read_instance(reading& r, const mesh_instance& where, const std::string& stem) {
  const json& node = r.doc.doc["nodes"][where.node];
  const json& mesh = r.doc.doc["meshes"][where.mesh];
  const std::string at = "meshes[" + std::to_string(where.mesh) + "]";
  staged_object& so = r.mesh.objects.emplace_back();
  so.name = text_member(node, "name");
  if (so.name.empty()) so.name = text_member(mesh, "name");
  if (so.name.empty()) so.name = stem + "_" + std::to_string(r.mesh.objects.size());
  instance_reading ir{r, where, {r.mesh, so, {}, 0}, {}, {}};
  const json& primitives = gltf_array(mesh, "primitives", at);
  for (size_t i = 0; i < primitives.size(); ++i) {
    const std::string p = at + ".primitives[" + std::to_string(i) + "]";
    // A Draco-compressed primitive is refused even when the extension is not listed as required.
    if (const json* ext = gltf_member(primitives[i], "extensions", p))
      if (ext->is_object() && ext->contains("KHR_draco_mesh_compression"))
        gltf_fail(p, "is compressed with KHR_draco_mesh_compression, which is not read", st_gltf_unsupported);
    read_primitive(ir, primitives[i], p);
  }
  // keep_triangles decides whether triangles stay as they are or are paired into quads.
  add_welded_polys(r.mesh.points, ir.triangles, core_settings.keep_triangles != 0, so);
}

// Required extensions this reader cannot do without are refused; others
// only change how things look, and the file is read without them.
void check_extensions(const json& doc) {
  const json& required = gltf_array(doc, "extensionsRequired", "");
  for (size_t i = 0; i < required.size(); ++i) {
    // A name that is not a string becomes "" and is only noted.
    const std::string name = required[i].is_string() ? required[i].get<std::string>() : "";
    if (name == "KHR_draco_mesh_compression" || name == "KHR_mesh_quantization" || name == "EXT_meshopt_compression" ||
        name == "KHR_meshopt_compression")
      gltf_fail("extensionsRequired[" + std::to_string(i) + "]", name + " is not read", st_gltf_unsupported);
    // Any other required extension is noted, and reading goes on.
    console_printf("Extension %s not read; the file is read without it.\n", name.c_str());
  }
}

void report_left_out(const reading& r) {
  std::string left;
  // Adds each present feature to a comma-separated list.
  const auto note = [&left](bool present, const char* what) {
    if (present) left += (left.empty() ? "" : ", ") + std::string(what);
  };
  const json& d = r.doc.doc;
  note(!gltf_array(d, "textures", "").empty() || !gltf_array(d, "images", "").empty(), "textures");
  note(!gltf_array(d, "skins", "").empty(), "skins");
  note(!gltf_array(d, "animations", "").empty(), "animations");
  note(r.morph_targets, "morph targets");
  note(!gltf_array(d, "cameras", "").empty(), "cameras");
  if (!left.empty()) console_printf("Left out (the model holds no such things): %s.\n", left.c_str());
  if (r.points_primitives) console_printf("%ld POINTS primitive%s left out.\n", r.points_primitives, r.points_primitives > 1 ? "s" : "");
  if (r.dropped_triangles) console_printf("%ld triangle%s with corners at one place dropped.\n", r.dropped_triangles, r.dropped_triangles > 1 ? "s" : "");
  if (r.dropped_lines) console_printf("%ld line%s of no length dropped.\n", r.dropped_lines, r.dropped_lines > 1 ? "s" : "");
}

// The folder keeps its trailing separator, so a buffer file name can be appended to it. A bare
// file name gives "".
std::string folder_of(const char* path) {
  const std::string p = path;
  const size_t slash = p.find_last_of("/\\");
  return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}

status_code stage_file(reading& r, const char* path) {
  std::string bytes;
  // A failed read returns its status before anything is parsed.
  if (status_code st = read_whole_file(path, bytes)) return st;
  // Parsing, checking and staging all run inside one try, so the first fault anywhere stops the
  // whole file.
  try {
    parse_gltf(std::move(bytes), folder_of(path), r.doc);
    check_extensions(r.doc.doc);
    const std::string stem = file_stem(path);
    for (const mesh_instance& where : scene_meshes(r.doc)) read_instance(r, where, stem);
    report_left_out(r);
  } catch (const gltf_error& e) {
    const std::string problem = e.path + ": " + e.message;
    console_printf("%s\n", problem.c_str());
    set_file_problem(problem.c_str());
    return e.code;
  } catch (const json::exception& e) {
    console_printf("%s\n", e.what());
    set_file_problem(e.what());
    return st_bad_gltf;
  } catch (const std::bad_alloc&) {
    return st_out_of_memory;
  }
  return st_ok;
}
}  // namespace

// The whole file is staged before anything is built, so a failing file leaves no object. On
// success, the built staged mesh is returned.
object* read_gltf_file(const char* path) {
  reading r;
  r.axes = core_settings.file_axes;
  if (status_code st = stage_file(r, path)) {
    set_load_status(st);
    return nullptr;
  }
  return build_staged_mesh(r.mesh);
}
