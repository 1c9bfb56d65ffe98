// Adding one solid's vertices and faces to the current object by the solid's
// own vertex numbers; the slots are looked up only when a face is made.
#include "generators/solid_builder.h"

#include "model/core_settings.h"
#include "model/mesh.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

uint16_t face_flags(int style) { return style == style_plain ? 0 : pf_both_sides; }

solid_builder begin_solid(int style) {
  solid_builder b;
  b.obj = object_list.current_object;
  b.base = b.obj ? b.obj->vertices : 0;
  b.flags = face_flags(style);
  b.failed = !b.obj;
  return b;
}

void add_solid_vertex(solid_builder& b, double x, double y, double z) {
  if (b.failed) return;
  // The solid's vertices must stay one run of slots from base on.
  if (b.obj != object_list.current_object || b.obj->vertices != b.base + b.added ||
      !add_current_vertex(x, y, z)) {
    b.failed = true;
    return;
  }
  b.added++;
}

void add_solid_face(solid_builder& b, const int* corners, int n) {
  if (b.failed || n < 3 || n > max_poly_corners) return;
  vertex* slots[max_poly_corners];
  for (int i = 0; i < n; i++) {
    if (corners[i] < 0 || corners[i] >= b.added) return;
    slots[i] = &b.obj->vertex[b.base + corners[i]];
  }
  poly* p = add_poly(b.obj, n, current_color(), slots, 0);
  if (p) p->flags = b.flags;
}

void add_solid_triangle(solid_builder& b, int a, int c, int d) {
  const int corners[3] = {a, c, d};
  add_solid_face(b, corners, 3);
}

void add_solid_quad(solid_builder& b, int a, int c, int d, int e) {
  const int corners[4] = {a, c, d, e};
  add_solid_face(b, corners, 4);
}
