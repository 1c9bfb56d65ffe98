// The OBJ writer: one object, or every object with vertices, each started by
// an "o" line with its vertices in slot order, polys in the order they were
// made, then its lines; vertex numbers run on over the whole file. Each
// distinct poly colour becomes a material "gim_RRGGBB" in the .mtl beside it.
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "base/float_chars.h"
#include "formats/file_output.h"
#include "formats/mesh_staging.h"
#include "formats/obj_format.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
int color_key(rgb c) { return c.red << 16 | c.green << 8 | c.blue; }

// Shortest text that reads back as the same double.
std::string number_text(double v) {
  char buffer[32];
  auto result = float_to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::vector<const poly*> polys_in_order(const object* obj) {
  std::vector<const poly*> polys;
  for (const poly* p = obj->poly; p; p = p->next) polys.push_back(p);
  return {polys.rbegin(), polys.rend()};
}

status_code write_materials(const std::set<int>& colors, const std::string& path) {
  output_file out;
  if (open_output(out, path.c_str()) != st_ok) return st_cant_open;
  out.stream.text("# Materials written by Gimblet: each poly colour as a diffuse colour\n");
  for (int key : colors)
    out.stream.format("\nnewmtl gim_%06X\nKd %.6g %.6g %.6g\n", key, (key >> 16 & 255) / 255.0,
                      (key >> 8 & 255) / 255.0, (key & 255) / 255.0);
  return finish_output(out);
}

// One object's part of the file; `first` is the file-wide number of its
// vertex 0. The material carries over from the object before.
void write_object(text_writer& f, const object* obj, long first, int& material) {
  f.format("o %s\n", obj->name);
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    f.format("v %s %s %s\n", number_text(p.x).c_str(), number_text(p.y).c_str(), number_text(p.z).c_str());
  }
  for (const poly* p : polys_in_order(obj)) {
    if (color_key(p->color) != material) {
      material = color_key(p->color);
      f.format("usemtl gim_%06X\n", material);
    }
    f.ch('f');
    for (int i = 0; i < p->n; ++i) f.format(" %ld", first + vertex_slot(obj, p->vertices[i]));
    f.ch('\n');
  }
  std::vector<const line*> lines;
  for (const line* l = obj->line; l; l = l->next) lines.push_back(l);
  for (auto l = lines.rbegin(); l != lines.rend(); ++l)
    f.format("l %ld %ld\n", first + vertex_slot(obj, (*l)->a), first + vertex_slot(obj, (*l)->b));
}

status_code write_objects(const std::vector<const object*>& objects, const char* path) {
  if (objects.empty()) return st_nothing_in_file;
  if (!path || !*path) return st_cant_open;
  std::set<int> colors;
  for (const object* obj : objects)
    for (const poly* p = obj->poly; p; p = p->next) colors.insert(color_key(p->color));
  std::string mtl_path = obj_material_path(path);
  size_t slash = mtl_path.find_last_of('/');
  std::string mtl_name = slash == std::string::npos ? mtl_path : mtl_path.substr(slash + 1);
  for (const object* obj : objects) console_printf("Writing object '%s'\n", obj->name);
  // The materials first: a failure there leaves the OBJ file untouched.
  if (status_code st = write_materials(colors, mtl_path)) return st;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  out.stream.format("# OBJ file written by Gimblet\nmtllib %s\n", mtl_name.c_str());
  long first = 1;
  int material = -1;
  for (const object* obj : objects) {
    write_object(out.stream, obj, first, material);
    first += obj->vertices;
  }
  return finish_output(out);
}
}  // namespace

status_code write_obj_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  return write_objects({obj}, path);
}

status_code write_obj_all(const char* path) {
  std::vector<const object*> objects;
  for (const object* obj = object_list.first_object; obj; obj = obj->next)
    if (obj->vertices > 0) objects.push_back(obj);
  return write_objects(objects, path);
}
