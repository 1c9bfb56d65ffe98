// The seven polyhedra of the Create menu, centred on the origin. Each adds
// its vertices and then its faces to the current object, journalled, in a
// fixed order; the face corner order makes every face point outwards.
#pragma once
#include "generators/generator_frame.h"

enum solid_type : int {
  solid_tetrahedron = 0,
  solid_octahedron,
  solid_cube,
  solid_icosahedron,
  solid_dodecahedron,
  solid_rhombic_dodecahedron,
  solid_cuboctahedron,
  solid_type_count,
};

// Size modes: the size is the edge length, or the circumscribed radius.
enum : int { size_edge = 1, size_radius = 2 };

// "Tetrahedron" ... "Cuboctahedron"; none for an unknown type.
const char* solid_name(int type);
// The vertices and faces the solid adds (zero for an unknown type).
solid_size solid_counts(int type);

void make_tetrahedron(double size, int size_mode, int face_style);
void make_octahedron(double size, int size_mode, int face_style);
void make_cube(double size, int size_mode, int face_style);
void make_icosahedron(double size, int size_mode, int face_style);
void make_dodecahedron(double size, int size_mode, int face_style);
void make_rhombic_dodecahedron(double size, int size_mode, int face_style);
void make_cuboctahedron(double size, int size_mode, int face_style);

// The polyhedron through the generator frame, with plain faces.
status_code generate_polyhedron(int type, double size, int size_mode);
