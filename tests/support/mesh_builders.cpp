// Test objects built through the model's own unjournalled calls.
#include "support/mesh_builders.h"

#include <algorithm>
#include <cmath>

#include "model/polys.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"

object* make_object(const char* name, const std::vector<vec3>& points, const std::vector<poly_spec>& polys) {
  // Gives 20 spare slots beyond the points, capped at max_vertices(); 5 points make a 25-slot
  // object.
  object* obj = new_object(std::min(static_cast<int>(points.size()) + 20, max_vertices()));
  if (!obj) return nullptr;
  set_object_name(obj, name);
  for (const vec3& p : points) add_vertex(obj, p, nullptr, nullptr, 0, 1);
  for (const poly_spec& s : polys) {
    std::vector<vertex*> corners;
    // Corners are addresses in obj->vertex taken by index, so each index in s.corners must name a
    // point that was added.
    for (int i : s.corners) corners.push_back(&obj->vertex[i]);
    add_poly(obj, static_cast<int>(corners.size()), s.color, corners.data(), 1);
  }
  return obj;
}

object* make_big_object(const char* name, int n) {
  std::vector<vec3> points;
  // A spiral of radius 100, stepping 0.1 radian per point and rising 0.5; point 10 is (100 cos 1,
  // 100 sin 1, 5).
  for (int i = 0; i < n; ++i) points.push_back(vec3{100 * std::cos(i * 0.1), 100 * std::sin(i * 0.1), i * 0.5});
  std::vector<poly_spec> polys;
  // A fan around vertex 0: n = 5 gives (0,1,2), (0,2,3), (0,3,4), and n below 3 gives no polys.
  for (int i = 1; i + 1 < n; ++i) polys.push_back({{0, i, i + 1}, rgb{255, 255, 255}});
  return make_object(name, points, polys);
}

int object_count() {
  int n = 0;
  // Counts by walking the list itself, not by reading object_list.object_count.
  for (object* o = object_list.first_object; o; o = o->next) ++n;
  return n;
}

std::vector<int> corner_slots(const object* obj, const poly* p) {
  std::vector<int> slots;
  for (int i = 0; i < p->n; ++i) slots.push_back(vertex_slot(obj, p->vertices[i]));
  return slots;
}
