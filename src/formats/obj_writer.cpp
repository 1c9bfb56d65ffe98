// The OBJ writer: one object, its vertices in slot order, polys in the order
// they were made, then its lines; each distinct poly colour becomes a
// material "gim_RRGGBB" in the .mtl beside the OBJ file.
#include <charconv>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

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
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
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
  std::fprintf(out.stream, "# Materials written by Gimblet: each poly colour as a diffuse colour\n");
  for (int key : colors)
    std::fprintf(out.stream, "\nnewmtl gim_%06X\nKd %.6g %.6g %.6g\n", key, (key >> 16 & 255) / 255.0,
                 (key >> 8 & 255) / 255.0, (key & 255) / 255.0);
  return finish_output(out);
}

void write_body(FILE* f, const object* obj, const std::vector<const poly*>& polys, const std::string& mtl_name) {
  std::fprintf(f, "# OBJ file written by Gimblet\nmtllib %s\no %s\n", mtl_name.c_str(), obj->name);
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    std::fprintf(f, "v %s %s %s\n", number_text(p.x).c_str(), number_text(p.y).c_str(), number_text(p.z).c_str());
  }
  int material = -1;
  for (const poly* p : polys) {
    if (color_key(p->color) != material) {
      material = color_key(p->color);
      std::fprintf(f, "usemtl gim_%06X\n", material);
    }
    std::fprintf(f, "f");
    for (int i = 0; i < p->n; ++i) std::fprintf(f, " %d", vertex_slot(obj, p->vertices[i]) + 1);
    std::fprintf(f, "\n");
  }
  std::vector<const line*> lines;
  for (const line* l = obj->line; l; l = l->next) lines.push_back(l);
  for (auto l = lines.rbegin(); l != lines.rend(); ++l)
    std::fprintf(f, "l %d %d\n", vertex_slot(obj, (*l)->a) + 1, vertex_slot(obj, (*l)->b) + 1);
}
}  // namespace

status_code write_obj_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  if (!path || !*path) return st_cant_open;
  std::vector<const poly*> polys = polys_in_order(obj);
  std::set<int> colors;
  for (const poly* p : polys) colors.insert(color_key(p->color));
  std::string mtl_path = obj_material_path(path);
  size_t slash = mtl_path.find_last_of('/');
  std::string mtl_name = slash == std::string::npos ? mtl_path : mtl_path.substr(slash + 1);
  console_printf("Writing object '%s'\n", obj->name);
  // The materials first: a failure there leaves the OBJ file untouched.
  if (status_code st = write_materials(colors, mtl_path)) return st;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  write_body(out.stream, obj, polys, mtl_name);
  return finish_output(out);
}
