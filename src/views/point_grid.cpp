// Building a point_grid: cell edge from the box's volume (or area, or length,
// for flat boxes) and the wanted points per cell, then a counting sort.
#include "views/point_grid.h"

#include <cmath>

namespace {

constexpr int max_cells = 1 << 22;

double box_cell(const double lo[3], const double hi[3], int count, double per_cell) {
  double volume = 1.0;
  int dims = 0;
  for (int a = 0; a < 3; ++a) {
    const double extent = hi[a] - lo[a];
    if (extent > 0 && std::isfinite(extent)) {
      volume *= extent;
      ++dims;
    }
  }
  if (dims == 0 || count <= 0) return 1.0;
  const double cells = std::max(1.0, count / per_cell);
  const double edge = std::pow(volume / cells, 1.0 / dims);
  return edge > 0 && std::isfinite(edge) ? edge : 1.0;
}

}  // namespace

int grid_cell_on(const point_grid& g, int axis, double v) {
  const double t = (v - g.lo[axis]) / g.cell;
  if (!(t >= 0)) return 0;  // also NaN
  return t >= g.size[axis] - 1 ? g.size[axis] - 1 : static_cast<int>(t);
}

void build_point_grid(point_grid& g, const double* xyz, int count, const double lo[3], const double hi[3],
                      double per_cell) {
  g.cell = box_cell(lo, hi, count, per_cell);
  long long total = 1;
  for (int a = 0; a < 3; ++a) {
    g.lo[a] = std::isfinite(lo[a]) ? lo[a] : 0.0;
    const double extent = hi[a] - lo[a];
    const double n = extent > 0 && std::isfinite(extent) ? std::floor(extent / g.cell) + 1 : 1;
    g.size[a] = static_cast<int>(std::min(n, 4096.0));
    total *= g.size[a];
  }
  // A very uneven box could ask for more cells than points justify: widen.
  while (total > max_cells) {
    g.cell *= 2;
    total = 1;
    for (int a = 0; a < 3; ++a) {
      g.size[a] = std::max(1, (g.size[a] + 1) / 2);
      total *= g.size[a];
    }
  }
  std::vector<int> cell_of(count);
  g.first.assign(static_cast<size_t>(total) + 1, 0);
  for (int i = 0; i < count; ++i) {
    const double* p = xyz + 3 * i;
    cell_of[i] = (grid_cell_on(g, 2, p[2]) * g.size[1] + grid_cell_on(g, 1, p[1])) * g.size[0] + grid_cell_on(g, 0, p[0]);
    ++g.first[cell_of[i] + 1];
  }
  for (size_t c = 1; c < g.first.size(); ++c) g.first[c] += g.first[c - 1];
  g.slots.resize(count);
  std::vector<int> next(g.first.begin(), g.first.end() - 1);
  for (int i = 0; i < count; ++i) g.slots[next[cell_of[i]]++] = i;
}
