// Searches over the current object's vertices through point grids: the
// nearest vertex on screen (picking), the vertices in a screen rectangle
// (area selection) and the nearest vertex in space (merge with nearest).
// The grids are cached and built again only after the vertices changed (a
// new array, count or projection), so repeated searches never pass over all
// vertices.
#pragma once

struct object;
struct vertex;

// The visible vertex (not hidden, not `skip`) whose cached screen position is
// nearest to (x, y); ties go to the lower slot. None when there is none.
vertex* nearest_on_screen(object* obj, int x, int y, const vertex* skip);
// Slots, ascending, of the vertices whose screen position lies in the
// rectangle, edges included (hidden ones too: callers decide).
template <typename Fn>
void for_vertices_on_screen_in(object* obj, int x0, int y0, int x1, int y1, Fn fn);
// The vertex nearest in space to v (v excluded, hidden ones included), closer
// than `limit`; ties go to the lower slot.
vertex* nearest_in_space_to(object* obj, const vertex* v, double limit);

// Drops both cached grids and their memory (the next search builds afresh).
void reset_vertex_search();

// Slots of the vertices filed in the screen cells the rectangle touches.
void screen_candidates(object* obj, int x0, int y0, int x1, int y1, int* count, const int** slots);

#include <algorithm>
#include <vector>

#include "model/object.h"

template <typename Fn>
void for_vertices_on_screen_in(object* obj, int x0, int y0, int x1, int y1, Fn fn) {
  int count = 0;
  const int* slots = nullptr;
  screen_candidates(obj, x0, y0, x1, y1, &count, &slots);
  std::vector<int> inside;
  for (int k = 0; k < count; ++k) {
    const screen_point& p = obj->vertex[slots[k]].screen_position;
    if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) inside.push_back(slots[k]);
  }
  std::sort(inside.begin(), inside.end());
  for (int slot : inside) fn(&obj->vertex[slot]);
}
