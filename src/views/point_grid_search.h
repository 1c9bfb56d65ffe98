// The search templates of point_grid.h: shells of cells around the query's
// cell, nearest first, each shell's lower bound (k - 1) cells away.
#pragma once
#include <algorithm>

// Searches shells of cells k rings out from the query's cell. A point in shell k lies at least (k
// - 1) cells from q, because q sits somewhere inside its own cell, so shells 0 and 1 are always
// searched. The loop ends once that bound passes the best distance, or after the widest axis is
// covered. For example, with cell 10 and best_d 12, shell 2 (bound 10) is still searched and shell
// 3 (bound 20) ends the search.
template <typename Usable, typename Dist>
int nearest_point(const point_grid& g, const double q[3], double limit, bool squared, Usable usable, Dist dist) {
  int c[3];
  for (int a = 0; a < 3; ++a) c[a] = grid_cell_on(g, a, q[a]);
  int best = -1;
  // Starting at limit makes a point at exactly the limit never count: a tie only replaces a point
  // already found.
  double best_d = limit;
  const int widest = std::max({g.size[0], g.size[1], g.size[2]});
  for (int k = 0; k <= widest; ++k) {
    const double bound = (k - 1) * g.cell;
    // Ties still count at the bound itself, for the lower number.
    if (k > 1 && (squared ? bound * bound : bound) > best_d) break;
    for (int x = std::max(0, c[0] - k); x <= std::min(g.size[0] - 1, c[0] + k); ++x)
      for (int y = std::max(0, c[1] - k); y <= std::min(g.size[1] - 1, c[1] + k); ++y) {
        const bool edge_xy = x == c[0] - k || x == c[0] + k || y == c[1] - k || y == c[1] + k;
        for (int z = std::max(0, c[2] - k); z <= std::min(g.size[2] - 1, c[2] + k); ++z) {
          // A cell that is inside the shell on every axis was visited by an earlier shell, so z
          // jumps to the far face; the loop's increment then lands on c[2] + k.
          if (!edge_xy && z != c[2] - k && z != c[2] + k) {
            z = c[2] + k - 1;  // the shell's inside was searched already
            continue;
          }
          const int cell = (z * g.size[1] + y) * g.size[0] + x;
          for (int s = g.first[cell]; s < g.first[cell + 1]; ++s) {
            const int i = g.slots[s];
            if (!usable(i)) continue;
            const double d = dist(i);
            if (d < best_d || (d == best_d && best >= 0 && i < best)) {
              best = i;
              best_d = d;
            }
          }
        }
      }
  }
  return best;
}

// Corners are clamped into the grid, so a box reaching past the grid visits the border cells, and
// an axis with lo above hi visits none. Points come cell by cell, not in ascending order.
template <typename Fn>
void for_points_near_box(const point_grid& g, const double lo[3], const double hi[3], Fn fn) {
  int a0[3], a1[3];
  for (int a = 0; a < 3; ++a) {
    a0[a] = grid_cell_on(g, a, lo[a]);
    a1[a] = grid_cell_on(g, a, hi[a]);
  }
  for (int z = a0[2]; z <= a1[2]; ++z)
    for (int y = a0[1]; y <= a1[1]; ++y)
      for (int x = a0[0]; x <= a1[0]; ++x) {
        const int cell = (z * g.size[1] + y) * g.size[0] + x;
        for (int s = g.first[cell]; s < g.first[cell + 1]; ++s) fn(g.slots[s]);
      }
}
