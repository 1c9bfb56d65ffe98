// The GEO writer: vertices, then each poly with its palette index in decimal.
#include "formats/file_output.h"
#include "formats/geo_format.h"
#include "base/text_writer.h"
#include "model/object.h"

// Returns 2001 for a null or vertex-less object before open_output is called, so nothing is opened
// for it.
status_code write_geo_file(const object* obj, const char* path) {
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  {
    text_writer& text = out.stream;
    text.text("3DG1\n").integer(obj->vertices).ch('\n');
    for (int i = 0; i < obj->vertices; ++i) {
      const vec3& p = obj->vertex[i].position;
      text.fixed(p.x).ch(' ').fixed(p.y).ch(' ').fixed(p.z).ch('\n');
    }
    // Polys go out from the list's head; each corner is written as its vertex's slot in the vertex
    // array.
    for (const poly* p = obj->poly; p; p = p->next) {
      text.integer(p->n);
      for (int i = 0; i < p->n; ++i) text.ch(' ').integer(vertex_slot(obj, p->vertices[i]));
      const uint8_t c[3] = {p->color.red, p->color.green, p->color.blue};
      // Example: colour (250,0,0) is 10 from entry 12 (240,0,0) and 122 from entry 4 (128,0,0), so
      // 12 is written.
      text.ch(' ').integer(geo_palette_index(c)).ch('\n');
    }
    text.ch('\n');
  }
  return finish_output(out);
}
