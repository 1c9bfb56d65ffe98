// The mesh element records: vertex (one slot of an object's contiguous vertex
// array), vertex_ref (one node of a vertex's list of users), poly with its
// optional attributes, and line. Invariant kept by the building blocks: every
// corner of a linked poly and every end of a linked line has a matching
// vertex_ref on its vertex, one node per occurrence.
#pragma once
#include <cstdint>

#include "model/vec3.h"

constexpr int max_poly_corners = 80;     // scratch corner lists hold this many
constexpr int min_vertex_capacity = 20;

struct rgb {
  uint8_t red = 0, green = 0, blue = 0;
};
constexpr bool operator==(rgb a, rgb b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

struct vertex_ref;
struct poly;
struct line;

// Where a vertex is drawn: pixels plus the clip code against the view area
// (8 left, 4 right, 2 above, 1 below; 0 inside).
struct screen_point {
  int16_t x = 0, y = 0, clip = 0;
};

// Vertex flags.
enum : uint16_t {
  vf_moved = 0x0002,       // moved in the operation being recorded
  vf_selected = 0x0008,
  vf_hidden = 0x0020,
  vf_has_uv = 0x0040,
  vf_has_normal = 0x0080,
};

struct vertex {
  vec3 position;
  vertex_ref* references = nullptr;  // users of this vertex, newest first
  vec3 normal;                       // valid while vf_has_normal
  double u = 0.0, v = 0.0;           // valid while vf_has_uv
  vertex* twin = nullptr;            // operations' scratch link
  screen_point screen_position;
  screen_point drag_position;
  uint16_t flags = 0;
};

// vertex_ref kinds.
enum : int16_t { ref_poly = 1, ref_line = 2 };

struct vertex_ref {
  void* target = nullptr;  // a poly (ref_poly) or a line (ref_line)
  vertex_ref* next = nullptr;
  int16_t kind = 0;
};

// Poly flags.
enum : uint16_t {
  pf_delete_mark = 0x0004,
  pf_both_sides = 0x0008,
  pf_hidden = 0x0010,
  pf_extruded_mark = 0x0020,
  pf_redundant_mark = 0x0020,
};

constexpr int attr_text_ref_max = 9;  // characters, without the terminator
constexpr int attr_name_max = 13;

struct poly_attributes {
  char* text_ref = nullptr;        // owned, at most attr_text_ref_max characters
  char name[attr_name_max + 1] = {};
};

struct poly {
  vertex** vertices = nullptr;  // n corners in order, owned
  poly* next = nullptr;
  poly* prev = nullptr;
  uint16_t n = 0;
  rgb color;
  vec3 normal;
  vec3 center;
  poly_attributes* attributes = nullptr;  // owned, or none
  vertex* dual_vertex = nullptr;          // scratch of the dual operation
  uint16_t flags = 0;
  uint16_t id = 0;  // NFF "id"; 0 otherwise
};

// Line flags.
enum : uint16_t { lf_hidden = 0x0002, lf_delete_mark = 0x0004 };

struct line {
  vertex* a = nullptr;
  vertex* b = nullptr;
  rgb color;
  line* next = nullptr;
  line* prev = nullptr;
  uint16_t flags = 0;
};
