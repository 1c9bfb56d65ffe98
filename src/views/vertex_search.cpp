// The cached screen and space grids of the current object's vertices. A
// cache names what it was built from (object serial, array, vertex count and
// projection count); any difference builds it again on the next search.
#include "views/vertex_search.h"

#include <cmath>
#include <limits>

#include "model/object.h"
#include "views/point_grid.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

// Compared field by field through the defaulted ==. The default vertex count of -1 never matches
// an object, so the first search always builds the grid.
struct grid_stamp {
  uint32_t serial = 0;
  const vertex* array = nullptr;
  int vertices = -1;
  uint32_t projections = 0;
  // Both caches take the same stamp, so a change of view also builds the space grid again.
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // the view, for the screen grid
  bool operator==(const grid_stamp&) const = default;
};

grid_stamp stamp_of(const object* obj) {
  return {obj->serial, obj->vertex, obj->vertices, projection_count(),
          view_state.left, view_state.top, view_state.right, view_state.bottom};
}

struct cached_grid {
  grid_stamp stamp;
  point_grid grid;
  std::vector<int> candidates;  // scratch of screen_candidates
};

cached_grid screen_cache, space_cache;

// About two points to a cell: a search looks at a few cells of a few points.
constexpr double points_per_cell = 2.0;

// The screen grid is flat: every z is 0 and the box has no depth, so the cell edge comes from the
// view's area.
const point_grid& screen_grid(const object* obj) {
  const grid_stamp now = stamp_of(obj);
  if (screen_cache.stamp == now) return screen_cache.grid;
  std::vector<double> xyz(3 * static_cast<size_t>(obj->vertices));
  int on_view = 0;
  for (int i = 0; i < obj->vertices; ++i) {
    const screen_point& p = obj->vertex[i].screen_position;
    xyz[3 * i] = p.x;
    xyz[3 * i + 1] = p.y;
    on_view += p.clip == 0;
  }
  // Over the view only: points off it are filed in the border cells.
  const double lo[3] = {static_cast<double>(view_state.left), static_cast<double>(view_state.top), 0};
  const double hi[3] = {static_cast<double>(view_state.right), static_cast<double>(view_state.bottom), 0};
  // per_cell is scaled by all vertices over those on the view. For example, with 1000 vertices and
  // 250 on the view, per_cell is 8, which gives 125 cells and about 2 on-view points to a cell.
  // max(1, ...) keeps the division defined when no vertex is on the view.
  build_point_grid(screen_cache.grid, xyz.data(), obj->vertices, lo, hi, points_per_cell * obj->vertices / std::max(1, on_view));
  screen_cache.stamp = now;
  return screen_cache.grid;
}

const point_grid& space_grid(const object* obj) {
  const grid_stamp now = stamp_of(obj);
  if (space_cache.stamp == now) return space_cache.grid;
  std::vector<double> xyz(3 * static_cast<size_t>(obj->vertices));
  double lo[3], hi[3];
  // The box starts inverted and only grows over finite coordinates. Non-finite ones are still
  // filed and land in a border cell through the clamp of grid_cell_on.
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::numeric_limits<double>::infinity();
    hi[a] = -lo[a];
  }
  for (int i = 0; i < obj->vertices; ++i) {
    const vec3& p = obj->vertex[i].position;
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      xyz[3 * i + a] = c[a];
      if (std::isfinite(c[a])) {
        lo[a] = std::min(lo[a], c[a]);
        hi[a] = std::max(hi[a], c[a]);
      }
    }
  }
  for (int a = 0; a < 3; ++a)
    if (lo[a] > hi[a]) lo[a] = hi[a] = 0;
  build_point_grid(space_cache.grid, xyz.data(), obj->vertices, lo, hi, points_per_cell);
  space_cache.stamp = now;
  return space_cache.grid;
}

}  // namespace

void reset_vertex_search() {
  screen_cache = cached_grid{};
  space_cache = cached_grid{};
}

vertex* nearest_on_screen(object* obj, int x, int y, const vertex* skip) {
  if (!obj || obj->vertices == 0) return nullptr;
  const point_grid& g = screen_grid(obj);
  const double q[3] = {static_cast<double>(x), static_cast<double>(y), 0};
  // This compares squared pixel distances against an unbounded limit. The test excludes only skip
  // and hidden vertices, so vertices off the view can still be found.
  const int best = nearest_point(
      g, q, std::numeric_limits<double>::infinity(), true,
      [&](int i) { return &obj->vertex[i] != skip && !(obj->vertex[i].flags & vf_hidden); },
      [&](int i) {
        const double dx = obj->vertex[i].screen_position.x - x, dy = obj->vertex[i].screen_position.y - y;
        return dx * dx + dy * dy;
      });
  return best < 0 ? nullptr : &obj->vertex[best];
}

// The slots point into scratch that the next call clears and refills, and reset_vertex_search
// frees it. Callers use them before searching again. The slots are a superset of the rectangle's
// vertices.
void screen_candidates(object* obj, int x0, int y0, int x1, int y1, int* count, const int** slots) {
  screen_cache.candidates.clear();
  if (obj && obj->vertices > 0) {
    const point_grid& g = screen_grid(obj);
    const double lo[3] = {static_cast<double>(x0), static_cast<double>(y0), 0};
    const double hi[3] = {static_cast<double>(x1), static_cast<double>(y1), 0};
    for_points_near_box(g, lo, hi, [](int i) { screen_cache.candidates.push_back(i); });
  }
  *count = static_cast<int>(screen_cache.candidates.size());
  *slots = screen_cache.candidates.data();
}

vertex* nearest_in_space_to(object* obj, const vertex* v, double limit) {
  if (!obj || !v || obj->vertices == 0) return nullptr;
  const point_grid& g = space_grid(obj);
  const double q[3] = {v->position.x, v->position.y, v->position.z};
  // These are true distances, not squared ones, so `limit` is in space units and a vertex exactly
  // at it is not returned.
  const int best = nearest_point(
      g, q, limit, false, [&](int i) { return &obj->vertex[i] != v; },
      [&](int i) {
        const vec3 d = obj->vertex[i].position - v->position;
        return std::sqrt(dot(d, d));
      });
  return best < 0 ? nullptr : &obj->vertex[best];
}
