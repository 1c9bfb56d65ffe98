// A uniform grid of cells over points in two or three dimensions, built by a
// counting sort, for nearest-point and box searches without a pass over every
// point. Invariant: each point sits in the cell of its position clamped into
// the grid's box, so the distance from a query inside the box to a cell is
// never more than to any point filed there (clamping onto a box never moves
// two points apart), and a shell search may stop at its first bound past the
// best distance.
#pragma once
#include <cstdint>
#include <vector>

struct point_grid {
  double lo[3] = {0, 0, 0};
  double cell = 1.0;  // edge of a cell, the same on every axis
  int size[3] = {1, 1, 1};
  std::vector<int> first;  // per cell: index into `slots` of its first point; one entry more at the end
  std::vector<int> slots;  // point numbers, cell by cell, ascending within a cell
};

// Files `count` points (point i at xyz[3 * i]) into a grid over the box
// [lo, hi] with about `per_cell` points to a cell.
void build_point_grid(point_grid& g, const double* xyz, int count, const double lo[3], const double hi[3],
                      double per_cell);

// The point nearest to q by `dist(i)` (the distance, or its square when
// `squared`) whose `usable(i)` is true, only if nearer than `limit`; ties go
// to the lower point number. -1 when there is none.
template <typename Usable, typename Dist>
int nearest_point(const point_grid& g, const double q[3], double limit, bool squared, Usable usable, Dist dist);

// Calls fn(i) for every point filed in the cells the box [lo, hi] touches
// (a superset of the points inside it: callers test each one).
template <typename Fn>
void for_points_near_box(const point_grid& g, const double lo[3], const double hi[3], Fn fn);

// Cell index of a coordinate on an axis, clamped into the grid.
int grid_cell_on(const point_grid& g, int axis, double v);

#include "views/point_grid_search.h"
