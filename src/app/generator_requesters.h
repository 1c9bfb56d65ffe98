// The Create menu's requesters: "create_poly" for the seven polyhedra,
// "create_globe", "create_torus", "create_cylinder" (also the cone's) and
// "create_box". Each runs modally; its create button, or Return in its last
// field, closes it and adds the solid to the current object.
#pragma once
#include <cstdint>

struct generator_requesters_record {
  int solid_type = 0;  // the polyhedron "create_poly" makes
  int size_mode = 2;   // kept between uses when neither mode button is on
  bool cone = false;   // "create_cylinder" makes a cone
};

extern generator_requesters_record generator_requesters;

void reset_generator_requesters();

void open_create_poly(int solid_type);
void open_create_globe();
void open_create_torus();
void open_create_cylinder();
void open_create_cone();
void open_create_box();
