// The figures of the object statistics: counts, the poly-size histogram,
// distances of the vertices from the object's centre, extents and poly edge
// lengths, as plain numbers. The statistics window and the batch tool both
// report these, so they always agree.
#pragma once
#include "model/vec3.h"

struct object;

constexpr int histogram_sizes = 20;  // polys of 20 or more corners are not counted

struct object_statistics {
  int vertices = 0, polys = 0, lines = 0;
  long sides[histogram_sizes] = {};  // polys by corner count
  // Set when the object has vertices: from object_center (by center_mode).
  bool has_distances = false;
  vec3 center;
  double nearest = 100000.0, farthest = 0.0, average_distance = 0.0;
  // Set when the object has more than one vertex: over every vertex, hidden
  // ones included.
  bool has_extents = false;
  vec3 min, max;
  // Set when the object has polys: every edge of every poly, so an edge
  // shared by two polys counts once for each.
  bool has_edges = false;
  long edges = 0;
  double shortest = 10000000.0, longest = 0.0, average_edge = 0.0;
};

object_statistics measure_object(const object* obj);
