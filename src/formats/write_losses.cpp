// Notices of what a format leaves out of an object.
#include "formats/write_losses.h"

#include "base/file_access.h"
#include "model/feedback.h"
#include "model/object.h"

// Counts each vertex whose reference chain holds no poly reference; a vertex referenced only by
// lines, or by nothing at all, counts.
int vertices_outside_polys(const object* obj) {
  int count = 0;
  for (int i = 0; i < obj->vertices; ++i) {
    bool in_poly = false;
    // Stops at the first poly reference, so the rest of the chain is not walked.
    for (const vertex_ref* r = obj->vertex[i].references; r && !in_poly; r = r->next) in_poly = r->kind == ref_poly;
    count += in_poly ? 0 : 1;
  }
  return count;
}

status_code note_write_losses(const object* obj, format_holds format) {
  if (obj->polys == 0) {
    console_notice("Object '%s' not written: it has no polys, and %s holds polys only.\n", obj->name, format.name);
    set_file_problem("the object has no polys");
    return st_nothing_in_file;
  }
  // The plural follows the count: 1 line, 2 lines.
  if (!format.lines && obj->lines)
    console_notice("Object '%s': %d line%s left out (%s holds no lines).\n", obj->name, obj->lines,
                   obj->lines == 1 ? "" : "s", format.name);
  // The count is taken only for formats that hold no points; the text is "vertex" or "vertices" by
  // the count.
  if (!format.points)
    if (int points = vertices_outside_polys(obj))
      console_notice("Object '%s': %d vert%s of no poly left out (%s holds polys only).\n", obj->name, points,
                     points == 1 ? "ex" : "ices", format.name);
  // Left-out lines and points only give notices; the write goes on.
  return st_ok;
}
