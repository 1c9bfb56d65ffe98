// Adding one solid to the current object. The solid's vertices are numbered
// from the first one it adds and its faces name them by that number, so a
// growth of the vertex array while the solid is added moves nothing under
// the builder's feet. A face that names a vertex not added is never made.
#pragma once
#include <cstdint>

struct object;

// Face styles: style_plain gives faces without flags, every other value
// faces whose flags are exactly both_sides.
constexpr int style_plain = 3;
constexpr int style_both_sides = 0;

uint16_t face_flags(int style);

struct solid_builder {
  object* obj = nullptr;  // the current object when the solid was started
  int base = 0;           // slot of the solid's vertex 0
  int added = 0;          // vertices added so far
  uint16_t flags = 0;     // every face's flags
  bool failed = false;    // a vertex could not be added: no more faces
};

// Starts a solid on the current object (none: every addition is ignored).
solid_builder begin_solid(int style);
// Journalled vertex number b.added.
void add_solid_vertex(solid_builder& b, double x, double y, double z);
// A journalled face in the current colour over the solid's vertex numbers,
// in polygon order (which fixes its orientation).
void add_solid_face(solid_builder& b, const int* corners, int n);
void add_solid_triangle(solid_builder& b, int a, int c, int d);
void add_solid_quad(solid_builder& b, int a, int c, int d, int e);
