// Transform box outline: each edge is clipped on its own, so corners shared
// by two edges of one face are touched once.
#include "views/transform_box.h"

#include <initializer_list>

#include "views/clipping.h"

namespace {

void draw_path(const clip_point corners[8], std::initializer_list<int> path) {
  auto it = path.begin();
  for (int prev = *it++; it != path.end(); prev = *it++) draw_clipped_line(corners[prev], corners[*it]);
}

}  // namespace

void draw_transform_box(const clip_point corners[8]) {
  ui_window* w = begin_inversion();
  if (!w) return;
  draw_path(corners, {0, 1, 3, 2, 0});
  if (view_state.depth_view) {
    draw_path(corners, {0, 4, 5, 1});
    draw_path(corners, {2, 6, 7, 3});
    draw_path(corners, {6, 4});
    draw_path(corners, {7, 5});
  }
  end_inversion(w);
}
