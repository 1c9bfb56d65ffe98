// The glTF writer. Each object is one mesh sharing one vertex array among
// its primitives: first every vertex in slot order (so a reader that welds
// in array order gets the slots back), then a copy of a vertex for each
// further face normal it needs (normals are flat, one per poly). Polys go
// into one TRIANGLES primitive per material (colour and sidedness), lines
// into one LINES primitive per colour. Every buffer view starts on a
// 4-byte boundary.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "formats/file_output.h"
#include "formats/gltf_document.h"
#include "formats/gltf_format.h"
#include "formats/gltf_materials.h"
#include "formats/mesh_staging.h"
#include "model/poly_triangles.h"
#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
using ojson = nlohmann::ordered_json;
constexpr int array_buffer = 34962, element_array_buffer = 34963;

struct vertex_array {
  std::vector<float> positions, normals;
  std::vector<char> has_normal;
  size_t count() const { return positions.size() / 3; }
  uint32_t add(const float p[3], const float n[3]) {
    positions.insert(positions.end(), p, p + 3);
    normals.insert(normals.end(), n, n + 3);
    has_normal.push_back(1);
    return static_cast<uint32_t>(count() - 1);
  }
};

struct gltf_out {
  ojson doc;
  std::string bin;
  std::map<material_key, int> materials;
  int axes = 1;
};

void to_floats(vec3 v, float out[3]) {
  out[0] = static_cast<float>(v.x), out[1] = static_cast<float>(v.y), out[2] = static_cast<float>(v.z);
}

// The poly's unit normal in glTF's axes (Newell's sum, so any flat poly gets
// its own); a degenerate poly gets +Y so the file still holds unit normals.
void face_normal(const poly* p, int axes, float out[3]) {
  vec3 n;
  for (int i = 0; i < p->n; ++i) {
    const vec3 a = p->vertices[i]->position, b = p->vertices[(i + 1) % p->n]->position;
    n = n + vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  const double length = std::sqrt(dot(n, n));
  if (!(length > 0.0) || !std::isfinite(length)) {
    out[0] = 0, out[1] = 1, out[2] = 0;
    return;
  }
  to_floats(world_to_gltf(n / length, axes), out);
}

// Convex when every turn goes the way of the normal: then a fan covers it.
bool is_convex(const poly* p) {
  vec3 n;
  for (int i = 0; i < p->n; ++i) {
    const vec3 a = p->vertices[i]->position, b = p->vertices[(i + 1) % p->n]->position;
    const vec3 c = p->vertices[(i + 2) % p->n]->position;
    const vec3 turn = cross(b - a, c - b);
    if (i == 0) n = turn;
    else if (dot(turn, n) < 0.0) return false;
    if (dot(n, n) == 0.0) n = turn;
  }
  return true;
}

// Corner numbers of the poly's triangles, with its winding.
void poly_triangles(const poly* p, std::vector<uint32_t>& out) {
  out.clear();
  if (p->n == 3 || is_convex(p)) {
    for (uint32_t i = 1; i + 1 < p->n; ++i) out.insert(out.end(), {0u, i, i + 1});
    return;
  }
  std::vector<vec3> corners(p->n);
  for (int i = 0; i < p->n; ++i) corners[i] = p->vertices[i]->position;
  triangulate_poly(corners, out);
}

template <typename T>
std::vector<T> in_creation_order(T head) {
  std::vector<T> items;
  for (T item = head; item; item = item->next) items.push_back(item);
  std::reverse(items.begin(), items.end());
  return items;
}

// The vertex array and the index lists of one object, grouped by material.
struct object_geometry {
  vertex_array vertices;
  std::map<int, std::vector<uint32_t>> triangles, lines;  // by material
};

object_geometry collect(const object* obj, gltf_out& out) {
  object_geometry g;
  const float up[3] = {0, 1, 0};
  for (int i = 0; i < obj->vertices; ++i) {
    float p[3];
    to_floats(world_to_gltf(obj->vertex[i].position, out.axes), p);
    g.vertices.add(p, up);
    g.vertices.has_normal.back() = 0;
  }
  std::vector<uint32_t> corners;
  std::vector<std::pair<int, uint32_t>> copies;  // the poly's copies of shared vertices
  for (const poly* p : in_creation_order(obj->poly)) {
    float n[3];
    face_normal(p, out.axes, n);
    copies.clear();
    poly_triangles(p, corners);
    auto& list = g.triangles[material_of(out.materials, {p->color, (p->flags & pf_both_sides) != 0})];
    for (uint32_t c : corners) {
      const int slot = vertex_slot(obj, p->vertices[c]);
      float* normal = &g.vertices.normals[3 * static_cast<size_t>(slot)];
      uint32_t index = static_cast<uint32_t>(slot);
      if (!g.vertices.has_normal[slot]) {
        std::memcpy(normal, n, sizeof n);
        g.vertices.has_normal[slot] = 1;
      } else if (std::memcmp(normal, n, sizeof n) != 0) {
        auto it = std::find_if(copies.begin(), copies.end(), [slot](auto& e) { return e.first == slot; });
        if (it == copies.end()) {
          // A copy of the position first: adding may move the array it lies in.
          const float p[3] = {g.vertices.positions[3 * slot], g.vertices.positions[3 * slot + 1],
                              g.vertices.positions[3 * slot + 2]};
          it = copies.insert(copies.end(), {slot, g.vertices.add(p, n)});
        }
        index = it->second;
      }
      list.push_back(index);
    }
  }
  for (const line* l : in_creation_order(obj->line))
    for (const vertex* end : {l->a, l->b})
      g.lines[material_of(out.materials, {l->color, false})].push_back(static_cast<uint32_t>(vertex_slot(obj, end)));
  return g;
}

// Appends bytes as a buffer view of its own, 4-byte aligned; its index.
int add_view(gltf_out& out, const void* data, size_t size, int target) {
  while (out.bin.size() % 4) out.bin += '\0';
  ojson view = {{"buffer", 0}, {"byteOffset", out.bin.size()}, {"byteLength", size}, {"target", target}};
  out.bin.append(static_cast<const char*>(data), size);
  out.doc["bufferViews"].push_back(view);
  return static_cast<int>(out.doc["bufferViews"].size() - 1);
}

int add_accessor(gltf_out& out, ojson accessor) {
  out.doc["accessors"].push_back(std::move(accessor));
  return static_cast<int>(out.doc["accessors"].size() - 1);
}

int vec3_accessor(gltf_out& out, const std::vector<float>& values, bool bounds) {
  const int view = add_view(out, values.data(), values.size() * sizeof(float), array_buffer);
  ojson a = {{"bufferView", view}, {"componentType", 5126}, {"count", values.size() / 3}, {"type", "VEC3"}};
  if (bounds) {
    float low[3], high[3];
    for (int c = 0; c < 3; ++c) low[c] = high[c] = values[c];
    for (size_t i = 0; i < values.size(); ++i)
      low[i % 3] = std::min(low[i % 3], values[i]), high[i % 3] = std::max(high[i % 3], values[i]);
    a["min"] = {low[0], low[1], low[2]};
    a["max"] = {high[0], high[1], high[2]};
  }
  return add_accessor(out, std::move(a));
}

// Indices as 16-bit numbers while every index fits below 65535 (the largest
// value is reserved for primitive restart), else 32-bit.
int index_accessor(gltf_out& out, const std::vector<uint32_t>& indices, size_t vertex_count) {
  int view;
  const bool narrow = vertex_count <= 65535;
  if (narrow) {
    std::vector<uint16_t> small(indices.begin(), indices.end());
    view = add_view(out, small.data(), small.size() * 2, element_array_buffer);
  } else {
    view = add_view(out, indices.data(), indices.size() * 4, element_array_buffer);
  }
  return add_accessor(out, {{"bufferView", view}, {"componentType", narrow ? 5123 : 5125},
                            {"count", indices.size()}, {"type", "SCALAR"}});
}

void add_object(gltf_out& out, const object* obj) {
  object_geometry g = collect(obj, out);
  const int position = vec3_accessor(out, g.vertices.positions, true);
  ojson primitives = ojson::array();
  if (!g.triangles.empty()) {
    const int normal = vec3_accessor(out, g.vertices.normals, false);
    for (auto& [material, indices] : g.triangles)
      primitives.push_back({{"attributes", {{"POSITION", position}, {"NORMAL", normal}}},
                            {"indices", index_accessor(out, indices, g.vertices.count())},
                            {"material", material}, {"mode", 4}});
  }
  for (auto& [material, indices] : g.lines)
    primitives.push_back({{"attributes", {{"POSITION", position}}},
                          {"indices", index_accessor(out, indices, g.vertices.count())},
                          {"material", material}, {"mode", 1}});
  const int mesh = static_cast<int>(out.doc["meshes"].size());
  out.doc["meshes"].push_back({{"name", obj->name}, {"primitives", std::move(primitives)}});
  out.doc["nodes"].push_back({{"name", obj->name}, {"mesh", mesh}});
}

// A relative URI for a file name: everything but unreserved characters escaped.
std::string file_uri(const std::string& name) {
  std::string uri;
  for (unsigned char c : name) {
    if (std::isalnum(c) || std::strchr("-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      uri += escape;
    }
  }
  return uri;
}

std::string bin_path_of(const char* path) {
  std::string p = path;
  const size_t slash = p.find_last_of("/\\"), dot = p.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) p.erase(dot);
  return p + ".bin";
}

std::vector<const object*> objects_to_write(int every_object) {
  std::vector<const object*> all;
  if (every_object)
    for (const object* obj = object_list.first_object; obj; obj = obj->next) all.push_back(obj);
  else if (object_list.current_object)
    all.push_back(object_list.current_object);
  std::vector<const object*> kept;
  for (const object* obj : all) {
    if (obj->polys || obj->lines) kept.push_back(obj);
    else if (obj->vertices) console_printf("Object '%s' has no polys or lines: not written.\n", obj->name);
  }
  return kept;
}

void put32(text_writer& f, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  f.bytes(b, 4);
}

void write_glb(text_writer& f, std::string json_text, std::string bin) {
  while (json_text.size() % 4) json_text += ' ';
  while (bin.size() % 4) bin += '\0';
  const size_t total = 12 + 8 + json_text.size() + (bin.empty() ? 0 : 8 + bin.size());
  f.bytes("glTF", 4), put32(f, 2), put32(f, static_cast<uint32_t>(total));
  put32(f, static_cast<uint32_t>(json_text.size())), put32(f, 0x4E4F534A), f.bytes(json_text.data(), json_text.size());
  if (!bin.empty()) put32(f, static_cast<uint32_t>(bin.size())), put32(f, 0x004E4942), f.bytes(bin.data(), bin.size());
}

// Stands for the data URI in the serialised document until it is written.
constexpr const char* embedded_mark = "@embedded buffer@";

std::string json_text(const ojson& doc) { return doc.dump(-1, ' ', false, ojson::error_handler_t::replace); }

status_code write_document(gltf_out& out, const char* path, bool binary) {
  if (binary) {
    output_file file;
    if (open_output(file, path, output_kind::bytes) != st_ok) return st_cant_open;
    write_glb(file.stream, json_text(out.doc), out.bin);
    return finish_output(file);
  }
  output_file bin_file;
  const std::string bin_path = bin_path_of(path);
  if (core_settings.external_buffer) {
    const std::string name = bin_path.substr(bin_path.find_last_of("/\\") + 1);
    out.doc["buffers"][0]["uri"] = file_uri(name);
    if (open_output(bin_file, bin_path.c_str(), output_kind::bytes) != st_ok) return st_cant_open;
    bin_file.stream.bytes(out.bin.data(), out.bin.size());
  } else {
    out.doc["buffers"][0]["uri"] = embedded_mark;
  }
  output_file file;
  if (open_output(file, path, output_kind::bytes) != st_ok) return st_cant_open;
  const std::string text = json_text(out.doc);
  // The base64 text goes straight to the file, past the JSON serialiser;
  // "buffers" is the document's last member, so its mark is the last one.
  const size_t mark = core_settings.external_buffer ? text.size() : text.rfind(embedded_mark);
  file.stream.bytes(text.data(), std::min(mark, text.size()));
  if (mark < text.size()) {
    const std::string data = "data:application/octet-stream;base64," + encode_base64(out.bin);
    file.stream.bytes(data.data(), data.size());
    file.stream.bytes(text.data() + mark + std::strlen(embedded_mark), text.size() - mark - std::strlen(embedded_mark));
  }
  // The buffer file goes first: a document never names a buffer not yet there.
  if (core_settings.external_buffer)
    if (status_code st = finish_output(bin_file)) return abandon_output(file), st;
  return finish_output(file);
}
}  // namespace

// Adding +0 turns -0 into 0 and leaves every other value as it is: a
// negated zero coordinate stays plain 0 both ways.
vec3 world_to_gltf(vec3 p, int axes) {
  if (axes == 2) return {p.x + 0.0, -p.y + 0.0, -p.z + 0.0};
  if (axes == 3) return {p.x + 0.0, p.z + 0.0, -p.y + 0.0};
  return {p.x + 0.0, p.y + 0.0, p.z + 0.0};
}

vec3 gltf_to_world(vec3 p, int axes) {
  if (axes == 2) return {p.x + 0.0, -p.y + 0.0, -p.z + 0.0};
  if (axes == 3) return {p.x + 0.0, -p.z + 0.0, p.y + 0.0};
  return {p.x + 0.0, p.y + 0.0, p.z + 0.0};
}

status_code write_gltf_file(int every_object, const char* path, bool binary) {
  const std::vector<const object*> objects = objects_to_write(every_object);
  if (objects.empty()) return st_nothing_in_file;
  gltf_out out;
  out.axes = core_settings.file_axes;
  out.doc["asset"] = {{"generator", "Gimblet"}, {"version", "2.0"}};
  out.doc["scene"] = 0;
  out.doc["scenes"] = ojson::array();
  out.doc["scenes"].push_back({{"nodes", ojson::array()}});
  for (const object* obj : objects) {
    console_printf("Writing object '%s'\n", obj->name);
    out.doc["scenes"][0]["nodes"].push_back(out.doc["nodes"].size());
    add_object(out, obj);
  }
  out.doc["materials"] = material_table(out.materials);
  out.doc["buffers"] = ojson::array();
  out.doc["buffers"].push_back({{"byteLength", out.bin.size()}});
  return write_document(out, path, binary);
}
