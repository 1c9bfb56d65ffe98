// The polyhedra: vertex positions from the size and size mode, and constant
// face tables that list each face's corners counter-clockwise seen from
// outside. Vertex and face numbers count from the solid's first vertex.
#include "generators/polyhedra.h"

#include <cmath>
#include <iterator>

#include "generators/parametric_solids.h"
#include "generators/solid_builder.h"

namespace {

const double sqrt2 = std::sqrt(2.0);
const double sqrt3 = std::sqrt(3.0);
const double sqrt5 = std::sqrt(5.0);
// The golden ratio, used in the icosahedron's and dodecahedron's coordinates.
const double phi = (1.0 + sqrt5) / 2.0;

struct face {
  // Corners in v used, at most 5 (the pentagons).
  int n;
  int v[5];
};

struct point {
  double x, y, z;
};

// The table sizes are deduced from the arrays.
template <size_t V, size_t F>
void add_solid(const point (&points)[V], const face (&faces)[F], int face_style) {
  solid_builder b = begin_solid(face_style);
  // All vertices go in before any face, since the builder makes no face naming a vertex not yet
  // added.
  for (const point& p : points) add_solid_vertex(b, p.x, p.y, p.z);
  for (const face& f : faces) add_solid_face(b, f.v, f.n);
}

const face tetrahedron_faces[] = {{3, {0, 1, 2}}, {3, {0, 2, 3}}, {3, {0, 3, 1}}, {3, {1, 3, 2}}};

const face octahedron_faces[] = {
    {3, {0, 4, 2}}, {3, {0, 3, 4}}, {3, {0, 5, 3}}, {3, {0, 2, 5}},
    {3, {1, 2, 4}}, {3, {1, 4, 3}}, {3, {1, 3, 5}}, {3, {1, 5, 2}},
};

const face icosahedron_faces[] = {
    {3, {5, 1, 3}},  {3, {5, 8, 1}},  {3, {5, 4, 8}},  {3, {5, 10, 4}}, {3, {5, 3, 10}},
    {3, {10, 3, 11}}, {3, {3, 7, 11}}, {3, {3, 1, 7}},  {3, {1, 9, 7}},  {3, {1, 8, 9}},
    {3, {8, 0, 9}},  {3, {8, 4, 0}},  {3, {4, 2, 0}},  {3, {4, 10, 2}}, {3, {10, 11, 2}},
    {3, {2, 11, 6}}, {3, {11, 7, 6}}, {3, {7, 9, 6}},  {3, {9, 0, 6}},  {3, {0, 2, 6}},
};

const face dodecahedron_faces[] = {
    {5, {0, 12, 8, 9, 16}},  {5, {2, 17, 9, 8, 13}},   {5, {8, 12, 4, 5, 13}},   {5, {12, 0, 1, 14, 4}},
    {5, {18, 1, 0, 16, 6}},  {5, {9, 17, 7, 6, 16}},   {5, {19, 7, 17, 2, 3}},   {5, {15, 3, 2, 13, 5}},
    {5, {10, 15, 5, 4, 14}}, {5, {1, 18, 11, 10, 14}}, {5, {11, 18, 6, 7, 19}}, {5, {3, 15, 10, 11, 19}},
};

const face rhombic_faces[] = {
    {4, {8, 2, 12, 1}},  {4, {12, 2, 13, 4}}, {4, {13, 2, 9, 0}},  {4, {9, 2, 8, 5}},
    {4, {6, 1, 10, 3}},  {4, {10, 4, 11, 3}}, {4, {11, 0, 7, 3}},  {4, {7, 5, 6, 3}},
    {4, {12, 4, 10, 1}}, {4, {13, 0, 11, 4}}, {4, {9, 5, 7, 0}},   {4, {8, 1, 6, 5}},
};

const face cuboctahedron_faces[] = {
    {4, {1, 6, 9, 4}}, {4, {9, 11, 10, 8}}, {4, {10, 7, 2, 5}}, {4, {2, 3, 1, 0}},
    {4, {7, 11, 6, 3}}, {4, {0, 4, 8, 5}},  {3, {6, 11, 9}},    {3, {11, 7, 10}},
    {3, {7, 3, 2}},    {3, {3, 6, 1}},      {3, {9, 8, 4}},     {3, {10, 5, 8}},
    {3, {2, 0, 5}},    {3, {1, 4, 0}},
};

}  // namespace

void make_tetrahedron(double size, int size_mode, int face_style) {
  // Edge mode: a is the edge, h the height and c the distance from the base's centre to a base
  // corner.
  double a = size, h = a * std::sqrt(2.0 / 3.0), c = a / sqrt3;
  if (size_mode == size_radius) {
    // Radius mode from the circumradius R: edge 2 sqrt(2/3) R, height 4R/3 and base radius 2 sqrt2
    // R / 3.
    a = 2.0 * std::sqrt(2.0 / 3.0) * size;
    h = 4.0 / 3.0 * size;
    c = 2.0 * sqrt2 / 3.0 * size;
  }
  const point points[] = {
      {0, -0.75 * h, 0}, {-a / 2, 0.25 * h, -c / 2}, {a / 2, 0.25 * h, -c / 2}, {0, 0.25 * h, c}};
  add_solid(points, tetrahedron_faces, face_style);
}

void make_octahedron(double size, int size_mode, int face_style) {
  // The corners lie on the axes at r and neighbours are r * sqrt2 apart, so edge mode divides by
  // sqrt2.
  const double r = size_mode == size_radius ? size : size / sqrt2;
  const point points[] = {{0, 0, r}, {0, 0, -r}, {0, r, 0}, {0, -r, 0}, {r, 0, 0}, {-r, 0, 0}};
  add_solid(points, octahedron_faces, face_style);
}

void make_cube(double size, int size_mode, int face_style) {
  // A cube's circumradius is e * sqrt3 / 2, so radius sqrt3 gives an edge of 2.
  const double e = size_mode == size_radius ? size * 2.0 / sqrt3 : size;
  make_box(e, e, e, face_style);
}

void make_icosahedron(double size, int size_mode, int face_style) {
  // The icosahedron's circumradius is a * sqrt((5 + sqrt5) / 8); radius mode inverts that.
  const double a = size_mode == size_radius ? size * std::sqrt(8.0 / (sqrt5 + 5.0)) : size;
  // Corners are cyclic permutations of (+-a/2, 0, +-phi a/2); corners 0 and 2 differ only in x, 2e
  // = a apart.
  const double r = phi * a / 2.0, e = a / 2.0;
  const point points[] = {
      {e, 0, r},  {e, 0, -r},  {-e, 0, r},  {-e, 0, -r}, {0, r, e},  {0, r, -e},
      {0, -r, e}, {0, -r, -e}, {r, e, 0},   {r, -e, 0},  {-r, e, 0}, {-r, -e, 0},
  };
  add_solid(points, icosahedron_faces, face_style);
}

void make_dodecahedron(double size, int size_mode, int face_style) {
  // Every corner lies at s * sqrt3 (for the twelve off the cube, s^2 (phi^2 + 1/phi^2) = 3 s^2),
  // so radius mode divides by sqrt3.
  const double s = size_mode == size_radius ? size / sqrt3 : size;
  const double q = s * phi, r = s / phi;
  const point points[] = {
      {0, r, q},   {0, -r, q},   {0, r, -q},  {0, -r, -q},  {q, 0, r},   {q, 0, -r},  {-q, 0, r},
      {-q, 0, -r}, {r, q, 0},    {-r, q, 0},  {r, -q, 0},   {-r, -q, 0}, {s, s, s},   {s, s, -s},
      {s, -s, s},  {s, -s, -s},  {-s, s, s},  {-s, s, -s},  {-s, -s, s}, {-s, -s, -s},
  };
  add_solid(points, dodecahedron_faces, face_style);
}

void make_rhombic_dodecahedron(double size, int size_mode, int face_style) {
  // Six corners on the axes lie at R and eight at (+-R/2, ...); the edge from (R,0,0) to (c,c,c)
  // is R * sqrt3 / 2, so edge mode sets R = 2 size / sqrt3.
  const double R = size_mode == size_radius ? size : size * 2.0 / sqrt3;
  const double c = 0.5 * R;
  const point points[] = {
      {0, 0, R},   {0, 0, -R},  {0, R, 0},  {0, -R, 0}, {R, 0, 0},  {-R, 0, 0},  {-c, -c, -c},
      {-c, -c, c}, {-c, c, -c}, {-c, c, c}, {c, -c, -c}, {c, -c, c}, {c, c, -c}, {c, c, c},
  };
  add_solid(points, rhombic_faces, face_style);
}

void make_cuboctahedron(double size, int, int face_style) {
  // b = size / sqrt2 puts every corner at size from the origin and neighbours size apart, so both
  // modes give the same solid and the mode is ignored.
  const double b = size / sqrt2;
  point points[12];
  int n = 0;
  for (int i = -1; i <= 1; i++)
    for (int j = -1; j <= 1; j++)
      for (int k = -1; k <= 1; k++)
        if ((i == 0) + (j == 0) + (k == 0) == 1) points[n++] = {i * b, j * b, k * b};
  add_solid(points, cuboctahedron_faces, face_style);
}

namespace {

struct solid_entry {
  const char* name;
  // What the frame reserves before the maker runs.
  solid_size counts;
  void (*make)(double, int, int);
};

// The row index is the solid_type value; the static_assert checks only that there is one row per
// type.
const solid_entry solids[] = {
    {"Tetrahedron", {4, 4}, make_tetrahedron},
    {"Octahedron", {6, 8}, make_octahedron},
    {"Cube", {8, 6}, make_cube},
    {"Icosahedron", {12, 20}, make_icosahedron},
    {"Pentagonal Dodecahedron", {20, 12}, make_dodecahedron},
    {"Rhombic Dodecahedron", {14, 12}, make_rhombic_dodecahedron},
    {"Cuboctahedron", {12, 14}, make_cuboctahedron},
};
static_assert(std::size(solids) == solid_type_count);

const solid_entry* find_solid(int type) {
  // A negative or too-large type gives null.
  return type >= 0 && type < solid_type_count ? &solids[type] : nullptr;
}

}  // namespace

const char* solid_name(int type) {
  const solid_entry* s = find_solid(type);
  return s ? s->name : nullptr;
}

solid_size solid_counts(int type) {
  const solid_entry* s = find_solid(type);
  return s ? s->counts : solid_size{};
}

status_code generate_polyhedron(int type, double size, int size_mode) {
  const solid_entry* s = find_solid(type);
  // An unknown type is refused without a console line.
  if (!s) return gen_refused;
  if (!size_usable("Size", size)) return gen_refused;
  // Any size mode other than size_radius acts as edge mode, since each maker tests only for
  // size_radius; plain faces carry no flags.
  return run_generator(s->counts, [&] { s->make(size, size_mode, style_plain); });
}
