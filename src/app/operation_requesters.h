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

void open_move_requester();
void open_stellate_requester();
void open_extrude_requester();
void open_flip_swap_requester();
void open_spin_requester();
void open_tesselate_requester();
