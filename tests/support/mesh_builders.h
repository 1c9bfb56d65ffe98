// Small builders for test objects: an object from points and polys given by
// slot, a large fan, and readings of the object list.
#pragma once
#include <vector>

#include "model/object.h"

struct poly_spec {
  std::vector<int> corners;
  rgb color;
};

// An object (appended to the list) with the given vertices and polys; polys
// are added in order, so the last one ends at the head of the list.
object* make_object(const char* name, const std::vector<vec3>& points, const std::vector<poly_spec>& polys);
// An object of n vertices on a spiral and a fan of n - 2 triangles.
object* make_big_object(const char* name, int n);
int object_count();
// Slot indices of a poly's corners.
std::vector<int> corner_slots(const object* obj, const poly* p);
