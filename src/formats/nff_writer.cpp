// The NFF writer: a header, then one block per object that has both vertices
// and polys. Polys are written in list order (newest first).
#include <cstdio>

#include "app/app_state.h"
#include "formats/file_output.h"
#include "formats/nff_format.h"
#include "model/object.h"
#include "views/view_drawing.h"

namespace {
void write_vertices(FILE* f, const object* obj) {
  std::fprintf(f, "%d\n", obj->vertices);
  for (int i = 1; i <= obj->vertices; ++i) {
    if (i % 10 == 0) show_progress(static_cast<double>(i) / obj->vertices);
    const vertex& v = obj->vertex[i - 1];
    std::fprintf(f, "%lf %lf %lf", v.position.x, v.position.y, v.position.z);
    if (v.flags & vf_has_normal) std::fprintf(f, " norm %f %f %f", v.normal.x, v.normal.y, v.normal.z);
    if (v.flags & vf_has_uv) std::fprintf(f, " uv %f %f", v.u, v.v);
    std::fprintf(f, "\n");
  }
}

void write_polys(FILE* f, const object* obj) {
  std::fprintf(f, "%d\n", obj->polys);
  int c = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    if (++c % 10 == 0) show_progress(static_cast<double>(c) / obj->polys);
    std::fprintf(f, "%d", p->n);
    for (int i = 0; i < p->n; ++i) std::fprintf(f, " %d", vertex_slot(obj, p->vertices[i]));
    std::fprintf(f, " 0x%02x%02x%02x", p->color.red, p->color.green, p->color.blue);
    if (p->flags & pf_both_sides) std::fprintf(f, " both");
    if (const poly_attributes* a = p->attributes) {
      if (a->name[0]) std::fprintf(f, " _%s", a->name);
      if (a->text_ref) std::fprintf(f, " -%s", a->text_ref);
    }
    std::fprintf(f, "\n");
  }
}

void write_block(FILE* f, const object* obj) {
  ui_console_printf(app.console, "Writing object '%s'\n", obj->name);
  if (obj->vertices == 0 || obj->polys == 0) return;
  write_name_token(f, obj->name);
  std::fprintf(f, "\n");
  write_vertices(f, obj);
  write_polys(f, obj);
  std::fprintf(f, "\n");
  show_progress(1.0);
}

// Writes the header and the blocks of obj, or of every object when obj is none.
status_code write_file(const object* obj, const char* path) {
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  std::fprintf(out.stream, "nff\nversion 2.1\n");
  std::fprintf(out.stream, "// Output by Gimblet, a free 3D modeller by Kestrin\n\n");
  if (obj) {
    write_block(out.stream, obj);
  } else {
    for (const object* o = object_list.first_object; o; o = o->next) write_block(out.stream, o);
  }
  return finish_output(out);
}
}  // namespace

status_code write_nff_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  return write_file(obj, path);
}

status_code write_nff_all(const char* path) { return write_file(nullptr, path); }
