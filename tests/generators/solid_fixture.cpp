// Reading back what a generator added, for the generator tests.
#include "generators/solid_fixture.h"

#include <algorithm>
#include <cmath>

void solid_fixture::SetUp() {
  core_fixture::SetUp();
  obj = new_object(500);
  ASSERT_NE(obj, nullptr);
  set_current_object(obj);
  // Moves the console mark past the setup's own output, so a test's first console() returns only
  // what the test printed.
  console();
}

std::string solid_fixture::console() { return console_since(console_mark); }

// The poly list is newest first. The oldest old_polys sit at its end and are skipped; the rest are
// read backwards so faces come out in making order. For 5 polys with old_polys 2, made is 3 and k
// runs 2, 1, 0.
solid_reading read_solid(const object* obj, int base, int old_polys) {
  solid_reading r;
  for (int i = base; i < obj->vertices; i++) r.vertices.push_back(obj->vertex[i].position);
  std::vector<const poly*> newest_first;
  for (const poly* p = obj->poly; p; p = p->next) newest_first.push_back(p);
  // min keeps made at 0 when old_polys exceeds the list length.
  const size_t made = newest_first.size() - std::min<size_t>(old_polys, newest_first.size());
  for (size_t k = made; k-- > 0;) {
    const poly* p = newest_first[k];
    solid_face f;
    // Corner numbers are vertex slots less base.
    for (int i = 0; i < p->n; i++) f.corners.push_back(vertex_slot(obj, p->vertices[i]) - base);
    f.flags = p->flags;
    f.color = p->color;
    f.normal = p->normal;
    f.center = p->center;
    r.faces.push_back(f);
  }
  return r;
}

std::vector<int> corners(std::initializer_list<int> list) { return list; }

double distance(vec3 a, vec3 b) {
  vec3 d = a - b;
  return std::sqrt(dot(d, d));
}
