// The PLG writer: header comments, the name and counts, integer vertices,
// then each poly as its colour code, vertex count and indices.
#include "formats/file_output.h"
#include "formats/plg_format.h"
#include "base/text_writer.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
// Writes the counts, the vertices cut to integers, then each poly as its colour code, corner count
// and zero-based vertex slots; the caller has already written the name.
void write_body(text_writer& text, const object* obj) {
  text.integer(obj->vertices).ch(' ').integer(obj->polys).text("\n\n");
  for (int i = 1; i <= obj->vertices; ++i) {
    // Progress is reported every tenth vertex as a fraction of the count: vertex 20 of 50 reports
    // 0.4.
    if (i % 10 == 0) feedback.progress(static_cast<double>(i) / obj->vertices);
    const vec3& p = obj->vertex[i - 1].position;
    // Cut toward zero; coordinates beyond the int range saturate.
    auto cut = [](double v) { return v >= 2147483647.0 ? 2147483647 : v <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(v); };
    text.integer(cut(p.x)).ch(' ').integer(cut(p.y)).ch(' ').integer(cut(p.z)).ch('\n');
  }
  text.ch('\n');
  int c = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    if (++c % 10 == 0) feedback.progress(static_cast<double>(c) / obj->polys);
    const uint8_t rgb_bytes[3] = {p->color.red, p->color.green, p->color.blue};
    char code[5];
    plg_encode_color(rgb_bytes, code);
    // The encoder always puts type 0 first, so each code reads "0x0HBB".
    text.text("0x").text(code).ch(' ').integer(p->n);
    // Slots count from 0, the range the reader checks indices against.
    for (int i = 0; i < p->n; ++i) text.ch(' ').integer(vertex_slot(obj, p->vertices[i]));
    text.ch('\n');
  }
  text.ch('\n');
}
}  // namespace

status_code write_plg_file(const object* obj, const char* path) {
  // With no object or no vertices, no file is opened.
  if (!obj || obj->vertices == 0) return st_nothing_in_file;
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  out.stream.text("# PLG file\n# Output by Gimblet, a free 3D modeller by Kestrin\n\n");
  console_printf("Writing object '%s'\n", obj->name);
  write_name_token(out.stream, obj->name);
  out.stream.ch(' ');
  write_body(out.stream, obj);
  // The loops only report every tenth item, so completion is set here.
  feedback.progress(1.0);
  return finish_output(out);
}
