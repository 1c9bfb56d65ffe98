// Mirroring the current object's selection (else every vertex) along one
// axis, or exchanging two of its coordinates, about the origin or about the
// centre. Polys keep their corner order.
#pragma once

enum : int { about_origin = 1, about_center = 2 };

// Raw operations inside an open undo operation.
void flip_vertices(int axis, int centre_choice);
void swap_axes(int a, int b, int centre_choice);
// The "flip_swap" choice 1..6 (flip x, y, z; swap xy, xz, yz) as one
// command: journal check, one undo step, redraw; clears copy_made.
void flip_swap_command(int choice, int centre_choice);
