// The NFF writer: a header, then one block per object that has both vertices
// and polys. Polys are written in list order (newest first). The reader
// refuses a file of no block, so such a file is never written: an object
// without polys is refused, and every object at once only when one has polys.
#include "formats/file_output.h"
#include "formats/nff_format.h"
#include "formats/write_losses.h"
#include "base/file_access.h"
#include "base/text_writer.h"
#include "model/feedback.h"
#include "model/object.h"

namespace {
constexpr format_holds nff_holds{"NFF", false, true};

void write_vertices(text_writer& out, const object* obj) {
  out.integer(obj->vertices).ch('\n');
  for (int i = 1; i <= obj->vertices; ++i) {
    if (i % 10 == 0) feedback.progress(static_cast<double>(i) / obj->vertices);
    const vertex& v = obj->vertex[i - 1];
    out.fixed(v.position.x).ch(' ').fixed(v.position.y).ch(' ').fixed(v.position.z);
    if (v.flags & vf_has_normal) {
      out.text(" norm ").fixed(v.normal.x).ch(' ').fixed(v.normal.y).ch(' ').fixed(v.normal.z);
    }
    if (v.flags & vf_has_uv) out.text(" uv ").fixed(v.u).ch(' ').fixed(v.v);
    out.ch('\n');
  }
}

void write_polys(text_writer& out, const object* obj) {
  out.integer(obj->polys).ch('\n');
  int c = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    if (++c % 10 == 0) feedback.progress(static_cast<double>(c) / obj->polys);
    out.integer(p->n);
    for (int i = 0; i < p->n; ++i) out.ch(' ').integer(vertex_slot(obj, p->vertices[i]));
    out.text(" 0x").hex2(p->color.red).hex2(p->color.green).hex2(p->color.blue);
    if (p->flags & pf_both_sides) out.text(" both");
    if (const poly_attributes* a = p->attributes) {
      if (a->name[0]) out.text(" _").text(a->name);
      if (a->text_ref) out.text(" -").text(a->text_ref);
    }
    out.ch('\n');
  }
}

void write_block(text_writer& out, const object* obj) {
  console_printf("Writing object '%s'\n", obj->name);
  if (obj->vertices == 0 || note_write_losses(obj, nff_holds) != st_ok) return;
  write_name_token(out, obj->name);
  out.ch('\n');
  write_vertices(out, obj);
  write_polys(out, obj);
  out.ch('\n');
  feedback.progress(1.0);
}

// Writes the header and the blocks of obj, or of every object when obj is none.
status_code write_file(const object* obj, const char* path) {
  output_file out;
  if (open_output(out, path) != st_ok) return st_cant_open;
  out.stream.text("nff\nversion 2.1\n");
  out.stream.text("// Output by Gimblet, a free 3D modeller by Kestrin\n\n");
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
  if (obj->polys == 0) return note_write_losses(obj, nff_holds);
  return write_file(obj, path);
}

status_code write_nff_all(const char* path) {
  for (const object* o = object_list.first_object; o; o = o->next)
    if (o->vertices > 0 && o->polys > 0) return write_file(nullptr, path);
  console_notice("Nothing written: no object has polys, and NFF holds polys only.\n");
  set_file_problem("no object has polys");
  return st_nothing_in_file;
}
