#include "model/core_settings.h"
// Repairing a mesh after editing or loading: merging vertices that lie
// (almost) on top of each other, removing polys that repeat another poly, and
// turning every poly to face away from the origin. All act on the current
// object; the merge settings live in `settings` (distance, connected, grid).
#pragma once

// Merges every pair of considered vertices (the selection, else all) that lie
// within core_settings.merge_distance on each axis, as one journalled operation.
// by_grid: compare only vertices in the same cell of a 10 x 10 grid; else
// every pair. 1 when any vertex was removed.
int merge_vertices(int by_grid);
// Removes every poly (of the selection, when there is one) whose corner cycle
// repeats a later poly's, forwards or backwards, as one journalled operation.
void remove_redundant_polys();
// Reverses every poly that turns clockwise seen from outside (origin inside).
// Not journalled.
void orient_polys();
