// POV export: triangles in poly-list order (newest first); polys of more
// corners and lines are left out, and a console line says how many.
#include "formats/pov_export.h"

#include <cstdio>

#include "app/app_state.h"
#include "formats/file_output.h"
#include "model/object.h"
#include "toolkit/toolkit.h"

status_code write_pov_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  FILE* f = out.stream;
  std::fprintf(f, "// Persistence Of Vision raytracer file\n\n");
  int left_out = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    if (p->n != 3) {
      ++left_out;
      continue;
    }
    std::fprintf(f, "triangle {\n");
    for (int i = 0; i < 3; ++i) {
      const vec3& v = p->vertices[i]->position;
      std::fprintf(f, "\t<%f, %f, %f>\n", v.x, v.y, v.z);
    }
    std::fprintf(f, " pigment {color rgb <%f, %f, %f>}\n", p->color.red / 255.0, p->color.green / 255.0,
                 p->color.blue / 255.0);
    std::fprintf(f, "}\n");
  }
  std::fprintf(f, "\n");
  status_code st = finish_output(out);
  if (st == st_ok && (left_out > 0 || obj->lines > 0))
    ui_console_printf(app.console, "POV export left out %d poly%s with more than 3 corners and %d line%s.\n",
                      left_out, left_out == 1 ? "" : "s", obj->lines, obj->lines == 1 ? "" : "s");
  return st;
}
