// The shared generator frame. The object always keeps one free vertex slot,
// so a solid fits when the object's count plus the solid's vertices stays
// below the model's vertex limit; the array is grown once, before the
// operation opens, so no vertex is added past its end.
#include "generators/generator_frame.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/mesh.h"
#include "model/object.h"

int size_usable(const char* field, double value) {
  if (std::isfinite(value) && std::fabs(value) <= max_generator_size) return 1;
  console_printf("%s must lie between %g and %g\n", field, -max_generator_size,
                 max_generator_size);
  return 0;
}

int count_usable(const char* field, int64_t value, int least) {
  if (value >= least) return 1;
  console_printf("%s must be at least %d\n", field, least);
  return 0;
}

namespace {

bool fits(const object* obj, int64_t vertices) { return obj->vertices + vertices < max_object_vertices; }

// Makes room for the solid's vertices, growing the array to 5/4 of what is
// needed but never past the model's limit. A solid that cannot fit gets the
// growth's own refusal (its two console lines and 1001).
status_code reserve_vertices(object* obj, int64_t vertices) {
  int64_t needed = obj->vertices + vertices;
  if (!fits(obj, vertices))
    return grow_vertex_space(obj, static_cast<int>(std::min<int64_t>(needed + 1, INT_MAX)));
  if (needed < obj->vertex_max) return st_ok;
  return grow_vertex_space(obj, static_cast<int>(std::min<int64_t>(needed * 5 / 4, max_object_vertices)));
}

}  // namespace

status_code run_generator(solid_size size, const std::function<void()>& generate) {
  object* obj = object_list.current_object;
  if (!obj) return gen_cancelled;
  // A solid that can never fit fails before the journal warning, which
  // would otherwise switch undo off for nothing.
  if (!fits(obj, size.vertices)) return reserve_vertices(obj, size.vertices);
  // The warning runs events: when the object was deleted or another one
  // became current meanwhile, nothing is added.
  obj = journal_room(obj, {.add_vertices = static_cast<int>(size.vertices),
                           .add_polys = static_cast<int>(std::min<int64_t>(size.faces, INT_MAX))});
  if (!obj) return gen_cancelled;
  if (status_code st = reserve_vertices(obj, size.vertices)) return st;
  begin_operation(obj);
  generate();
  end_operation(obj);  // also sets the progress indicator to 1
  feedback.object_moved(obj);
  feedback.object_changed(0);
  return st_ok;
}
