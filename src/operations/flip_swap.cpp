// Flip and swap: journalled moves only, so the vertex array never moves.
// The centre is the selection's centre when a vertex is selected, else the
// object's (by the centre mode).
#include "operations/flip_swap.h"

#include "model/feedback.h"
#include "model/journal.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/transforms.h"

namespace {

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

vec3 chosen_centre(const object* obj, bool selection_only, int centre_choice) {
  // Any choice other than about_center works about the origin.
  if (centre_choice != about_center) return vec3{};
  return selection_only ? selection_center() : object_center(obj);
}

template <class F>
void each_moving(F f) {
  object* obj = object_list.current_object;
  if (!obj) return;
  // Whether only the selection moves is decided once, before any vertex moves.
  const bool selection_only = any_selected();
  for (int i = 0; i < obj->vertices; ++i)
    if (!selection_only || is_selected(obj->vertex[i])) f(&obj->vertex[i]);
}

}  // namespace

void flip_vertices(int axis, int centre_choice) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const vec3 c = chosen_centre(obj, any_selected(), centre_choice);
  each_moving([&](vertex* v) {
    vec3 shift;
    // The shift is twice the distance from the centre on that axis. For example, x 3 about centre
    // x 1 gives a shift of -4, which lands at -1.
    world_coordinate(shift, axis) = -2.0 * (world_coordinate(v->position, axis) - world_coordinate(c, axis));
    move_vertex(v, shift);
  });
}

void swap_axes(int a, int b, int centre_choice) {
  object* obj = object_list.current_object;
  if (!obj) return;
  const vec3 c = chosen_centre(obj, any_selected(), centre_choice);
  each_moving([&](vertex* v) {
    // The coordinates are exchanged relative to the centre. For example, with c (1,0,0), position
    // (3,5,0) and axes 0 and 1, e becomes (5,2,0) and the vertex is placed at (6,2,0).
    vec3 e = v->position - c;
    const double t = world_coordinate(e, a);
    world_coordinate(e, a) = world_coordinate(e, b);
    world_coordinate(e, b) = t;
    place_vertex(v, c + e);
  });
}

void flip_swap_command(int choice, int centre_choice) {
  object* obj = object_list.current_object;
  if (!obj || choice < 1 || choice > 6) return;
  const int n = any_selected() ? count_selected() : obj->vertices;
  // Every moving vertex costs one journalled move; no object back means the command stops before
  // any change.
  obj = journal_room_for_moves(obj, n);
  if (!obj) return;
  begin_operation(obj);
  // Choices 4..6 pick rows 0..2, the pairs xy, xz and yz.
  static constexpr int swaps[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  if (choice <= 3)
    flip_vertices(choice - 1, centre_choice);
  else
    swap_axes(swaps[choice - 4][0], swaps[choice - 4][1], centre_choice);
  end_operation(obj);
  feedback.object_changed(0);
  clear_copy_made();
}
