// Fixture for the generator tests: the core on its own with one empty
// current object, plus a reading of what a generator added: its vertices
// and its faces in the order they were made, corners as the solid's own
// vertex numbers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mesh.h"
#include "model/object.h"
#include "support/core_fixture.h"

struct solid_face {
  std::vector<int> corners;
  uint16_t flags = 0;
  rgb color;
  vec3 normal;
  vec3 center;
};

struct solid_reading {
  std::vector<vec3> vertices;
  std::vector<solid_face> faces;
};

// Everything of obj from vertex slot `base` on, and the polys made after
// the first `old_polys` (the poly list is newest first).
solid_reading read_solid(const object* obj, int base = 0, int old_polys = 0);

std::vector<int> corners(std::initializer_list<int> list);
double distance(vec3 a, vec3 b);
void expect_near(vec3 got, vec3 want, double tolerance = 1e-6);

class solid_fixture : public core_fixture {
 protected:
  object* obj = nullptr;
  size_t console_mark = 0;

  void SetUp() override;
  // Console text printed since the previous call.
  std::string console();
  solid_reading solid() { return read_solid(obj); }
};
