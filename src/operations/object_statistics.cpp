// Measuring an object for the statistics: one pass over the polys for the
// histogram and edge lengths, one over the vertices for the distances.
#include "operations/object_statistics.h"

#include <cmath>

#include "model/object.h"
#include "operations/transforms.h"

namespace {

// Plain Euclidean length, from the dot product of the difference with itself.
double distance(vec3 a, vec3 b) {
  const vec3 d = a - b;
  return std::sqrt(dot(d, d));
}

void measure_distances(const object* obj, object_statistics& s) {
  s.has_distances = true;
  s.center = object_center(obj);
  double sum = 0.0;
  for (int i = 0; i < obj->vertices; ++i) {
    const double d = distance(obj->vertex[i].position, s.center);
    if (d < s.nearest) s.nearest = d;
    if (d > s.farthest) s.farthest = d;
    sum += d;
  }
  // Only called when the object has vertices, so this division never divides by zero.
  s.average_distance = sum / obj->vertices;
}

void measure_polys(const object* obj, object_statistics& s) {
  s.has_edges = true;
  double sum = 0.0;
  for (const poly* p = obj->poly; p; p = p->next) {
    // Polys of 20 or more corners are left out of the histogram, but their edges are still
    // measured below.
    if (p->n < histogram_sizes) ++s.sides[p->n];
    for (int i = 0; i < p->n; ++i) {
      // The modulo closes each poly: for n = 3 the edges are 0-1, 1-2 and 2-0.
      const double l = distance(p->vertices[i]->position, p->vertices[(i + 1) % p->n]->position);
      if (l < s.shortest) s.shortest = l;
      if (l > s.longest) s.longest = l;
      sum += l;
      ++s.edges;
    }
  }
  // Guarded because the polys present may add no edges, such as when every n is 0.
  s.average_edge = s.edges ? sum / static_cast<double>(s.edges) : 0.0;
}

}  // namespace

object_statistics measure_object(const object* obj) {
  object_statistics s;
  if (!obj) return s;
  s.vertices = obj->vertices;
  s.polys = obj->polys;
  s.lines = obj->lines;
  if (obj->poly) measure_polys(obj, s);
  if (obj->vertices > 0) measure_distances(obj, s);
  if (obj->vertices > 1) {
    s.has_extents = true;
    object_extents(obj, 0, &s.min, &s.max);
  }
  return s;
}
