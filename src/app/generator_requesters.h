// The Create menu's requesters: "create_poly" for the seven polyhedra,
// "create_globe", "create_torus", "create_cylinder" (also the cone's) and
// "create_box"; and "nff_scene", which makes globes and cones of a classic
// NFF scene's spheres and cones. Each runs modally; its create button, or Return in its last
// field, closes it and adds the solid to the current object.
#pragma once
#include <cstdint>

struct generator_requesters_record {
  int solid_type = 0;  // the polyhedron "create_poly" makes
  int size_mode = 2;   // kept between uses when neither mode button is on
  bool cone = false;   // "create_cylinder" makes a cone
  bool scene_read = false;  // "nff_scene" was closed to read the scene
};

extern generator_requesters_record generator_requesters;

void reset_generator_requesters();

// Gadgets of "create_poly", "create_globe", "create_torus", "create_cylinder"
// (the cone's too) and "create_box".
enum : int { poly_size = 1, poly_mode_edge, poly_mode_radius, poly_create, poly_cancel };
enum : int { globe_radius = 1, globe_rings, globe_segments, globe_create, globe_cancel };
enum : int { torus_major_radius = 1, torus_minor_radius, torus_tube_points, torus_rings, torus_create, torus_cancel };
enum : int {
  round_radius = 1,
  round_height,
  round_segments,
  round_fan_caps,
  round_polygon_caps,
  round_create = 7,
  round_cancel,
};
enum : int { box_width = 1, box_height, box_depth, box_create, box_cancel };
enum : int { scene_rings = 1, scene_segments, scene_read, scene_cancel };

void open_create_poly(int solid_type);
void open_create_globe();
void open_create_torus();
void open_create_cylinder();
void open_create_cone();
void open_create_box();
// "nff_scene": the rings and segments a classic NFF scene's spheres and
// cones become, asked before one is read. Waits; true when closed with its
// read button (or Return in its last field), the numbers then in
// core_settings; false when cancelled. True at once, the settings
// unchanged, when the resource file has no such requester.
bool ask_scene_tessellation();
