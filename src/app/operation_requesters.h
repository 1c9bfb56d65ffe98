// The requesters that start the mesh operations: "move", "stellate",
// "extrude", "flip_swap", "spin" and "tesselate". None waits: each stays
// beside the main window until applied or closed. The radio choices are
// program-wide, read back at every apply and shown again at the next opening.
#pragma once
#include <cstdint>

struct requester_choices {
  int stellate_direction = 1;  // 0 along the normal, 1 radial
  int stellate_radius = 0;     // 0 the apex's own distance, 1 the mean radius
  int extrude_direction = 1;   // 1 depth, 2 radial, 3 radial in the view plane
  int extrude_walls = 1;       // 0 open, 1 outline, 2 all
  int flip_swap = 1;           // 1..3 flip x, y, z; 4..6 swap xy, xz, yz
  int flip_swap_centre = 1;    // 1 origin, 2 centre
  int spin_variant = 1;        // shown and kept; nothing depends on it
};

extern requester_choices choices;

void reset_requester_choices();

// Gadgets of "move", "stellate", "extrude", "flip_swap", "spin" and
// "tesselate".
enum : int { move_x = 1, move_y, move_z, move_apply, move_close };
enum : int { st_height = 1, st_normal, st_radial, st_from_face, st_from_mean, st_apply, st_cancel };
enum : int {
  ex_distance = 1,
  ex_depth,
  ex_radial,
  ex_radial_flat,
  ex_walls_all,
  ex_walls_outline,
  ex_walls_open,
  ex_apply,
  ex_cancel,
};
enum : int {
  fs_flip_x = 1,
  fs_flip_y,
  fs_flip_z,
  fs_swap_xy,
  fs_swap_xz,
  fs_swap_yz,
  fs_about_origin,
  fs_about_centre,
  fs_apply,
  fs_cancel,
};
enum : int { sp_turns = 1, sp_steps, sp_one, sp_two, sp_apply, sp_cancel };
enum : int { tesselate_frequency = 1, tesselate_apply, tesselate_cancel };

void open_move_requester();
void open_stellate_requester();
void open_extrude_requester();
void open_flip_swap_requester();
void open_spin_requester();
void open_tesselate_requester();
