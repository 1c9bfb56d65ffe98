// The GEO writer: vertices, then each poly with its palette index in decimal.
#include <cstdio>

#include "formats/file_output.h"
#include "formats/geo_format.h"
#include "model/object.h"

status_code write_geo_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  FILE* f = out.stream;
  std::fprintf(f, "3DG1\n%d\n", obj->vertices);
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    std::fprintf(f, "%lf %lf %lf\n", p.x, p.y, p.z);
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    std::fprintf(f, "%d", p->n);
    for (int i = 0; i < p->n; ++i) std::fprintf(f, " %d", vertex_slot(obj, p->vertices[i]));
    const uint8_t c[3] = {p->color.red, p->color.green, p->color.blue};
    std::fprintf(f, " %d\n", geo_palette_index(c));
  }
  std::fprintf(f, "\n");
  return finish_output(out);
}
