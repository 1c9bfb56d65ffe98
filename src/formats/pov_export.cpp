// POV export: triangles in poly-list order (newest first); polys of more
// corners and lines are left out, and a console line says how many.
#include "formats/pov_export.h"

#include <cstdio>

#include "formats/file_output.h"
#include "base/text_writer.h"
#include "model/feedback.h"
#include "model/object.h"

status_code write_pov_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  int left_out = 0;
  {
    text_writer& text = out.stream;
    text.text("// Persistence Of Vision raytracer file\n\n");
    for (const poly* p = obj->poly; p; p = p->next) {
      if (p->n != 3) {
        ++left_out;
        continue;
      }
      text.text("triangle {\n");
      for (int i = 0; i < 3; ++i) {
        const vec3& v = p->vertices[i]->position;
        text.text("\t<").fixed(v.x).text(", ").fixed(v.y).text(", ").fixed(v.z).text(">\n");
      }
      text.text(" pigment {color rgb <").fixed(p->color.red / 255.0).text(", ").fixed(p->color.green / 255.0);
      text.text(", ").fixed(p->color.blue / 255.0).text(">}\n}\n");
    }
    text.ch('\n');
  }
  status_code st = finish_output(out);
  if (st == st_ok && (left_out > 0 || obj->lines > 0))
    console_printf("POV export left out %d poly%s with more than 3 corners and %d line%s.\n",
                   left_out, left_out == 1 ? "" : "s", obj->lines, obj->lines == 1 ? "" : "s");
  return st;
}
