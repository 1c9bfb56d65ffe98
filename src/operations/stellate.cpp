// Stellate. New triangles are linked at the head of the poly list, so the
// walk from the old head never meets them. The replaced polys are marked
// during the walk and removed afterwards; the mark is cleared before removal
// so that undo brings them back exactly as they were.
#include "operations/stellate.h"

#include <cmath>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/operation_room.h"
#include "operations/transforms.h"

namespace {

bool chosen(const poly* p, bool selection_only) { return !selection_only || poly_selected(p); }

vec3 apex_of(poly* p, double height, int radius_choice, int direction_choice, double mean_radius) {
  const vec3 m = poly_center(p);
  if (direction_choice == stellate_radial) {
    const double d = std::sqrt(dot(m, m));
    if (d == 0.0) return m;  // a face centre at the origin has no radial direction
    return m * ((height + (radius_choice ? mean_radius : d)) / d);
  }
  compute_poly_normal(p);  // a degenerate poly has a zero normal: the apex stays at m
  return m + p->normal * height;
}

void raise_pyramid(object* obj, poly* p, vec3 apex) {
  vertex* top = add_vertex(obj, apex, nullptr, nullptr, 0, 0);
  if (!top) return;
  for (int i = 0; i < p->n; ++i) {
    vertex* corners[3] = {p->vertices[i], p->vertices[(i + 1) % p->n], top};
    add_poly(obj, 3, current_color(), corners, 0);
  }
  p->flags |= pf_delete_mark;
}

void remove_marked(object* obj) {
  for (poly* p = obj->poly; p;) {
    poly* next = p->next;
    if (p->flags & pf_delete_mark) {
      p->flags &= static_cast<uint16_t>(~pf_delete_mark);
      remove_poly(obj, p, 0);
    }
    p = next;
  }
}

}  // namespace

status_code stellate_polys(double height, int radius_choice, int direction_choice) {
  object* obj = object_list.current_object;
  if (!obj || !obj->poly) return st_ok;
  const bool selection_only = any_selected();
  long long apexes = 0;
  for (const poly* p = obj->poly; p; p = p->next) apexes += chosen(p, selection_only);
  if (status_code st = reserve_vertices(obj, apexes)) return st;
  double mean_radius = 0.0;
  if (radius_choice || direction_choice) mean_radius = average_radius(obj, object_center(obj));
  for (poly* p = obj->poly; p; p = p->next) {
    if (!chosen(p, selection_only)) {
      p->flags &= static_cast<uint16_t>(~pf_delete_mark);
      continue;
    }
    raise_pyramid(obj, p, apex_of(p, height, radius_choice, direction_choice, mean_radius));
  }
  remove_marked(obj);
  return st_ok;
}

void stellate_command(double height, int radius_choice, int direction_choice) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const bool selection_only = any_selected();
  long long total = 0, corners = 0, apexes = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    if (!selection_only || poly_all_selected(p)) total += p->n;
    if (chosen(p, selection_only)) {
      corners += p->n;
      ++apexes;
    }
  }
  if (total == 0) {
    console_print("There are no polys to stellate.\n");
    return;
  }
  if (reserve_vertices(obj, apexes)) return;  // refused before the journal question
  journal_estimate size;
  size.add_vertices = obj->polys;
  size.add_polys = corners;  // what is built, also when require_allv is off
  size.remove_polys = obj->polys;
  if (!journal_room(obj, size)) return;
  begin_operation(obj);
  stellate_polys(height, radius_choice, direction_choice);
  end_operation(obj);
  feedback.object_changed(0);
}
