// Move, rotate, scale and stretch drags. While a drag runs the model is left
// alone: only the vertices' drag positions, the box corners and the overlays
// change; the release applies the change as one journalled operation. Every
// overlay is drawn once at the press, removed and redrawn on each cursor
// change, and removed at the release, so the picture ends clean.
#include "views/mode_drags.h"

#include <cmath>

#include "model/journal.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/transforms.h"
#include "views/distance_tool.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/interaction_state.h"
#include "views/mode_overlays.h"
#include "views/transform_box.h"
#include "views/view_drawing.h"

namespace {

object* current() { return object_list.current_object; }

bool is_selected(const vertex& v) { return (v.flags & vf_selected) != 0; }

// The clip code is kept beside the saturated pixel, and the overlays draw a drag position only
// when that code is 0, so a target projected outside the view shows nothing.
void set_drag_position(vertex* v, vec3 target) {
  clip_point p = project_point(target);
  v->drag_position = {saturate16(p.x), saturate16(p.y), static_cast<int16_t>(p.code)};
}

// Needs a current object, as obj is used without a test; only selected vertices get a new drag
// position.
void update_selection_drag_positions() {
  object* obj = current();
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (is_selected(*v)) set_drag_position(v, drag_target(*v));
  }
}

// The rubber-edge flag: always with show_move_as 2, with 3 only for few
// moving vertices.
void choose_rubber_edges() {
  // The count is kept for the release, where finish_move asks the journal for room for this many
  // moves.
  interaction.selected_count = static_cast<uint16_t>(count_selected());
  // For example, with show_move_as 3 and lt_verts 50, ten selected vertices get rubber edges but
  // fifty do not, as the test is strict.
  interaction.rubber = view_settings.show_move_as == 2 ||
                       (view_settings.show_move_as == 3 && interaction.selected_count < view_settings.lt_verts);
  if (interaction.rubber) collect_rubber_edges();
}

void project_box() {
  const view_axis h = view_state.h, v = view_state.v, d = view_state.d;
  for (int i = 0; i < 8; ++i) {
    // Corner i is high on world axis k when bit k is set, and the slot orders the corners by the
    // view's axes instead. With h on x (0), v on z (2) and d on y (1), corner 5 (x and z high) has
    // d bit 0, v bit 1 and h bit 1, so it goes to slot 3.
    int slot = 4 * ((i >> d.axis) & 1) + 2 * ((i >> v.axis) & 1) + ((i >> h.axis) & 1);
    interaction.box_screen[slot] = project_point(interaction.box_corner[i]);
  }
}

// factor = (cursor - centre) / (start - centre) along one axis or as lengths;
// a start on the centre keeps the factor at 1 rather than dividing by zero.
double drag_factor(double cursor, double start) {
  // Only an exact zero start is caught; a cursor on the far side of the centre gives a negative
  // factor, which flips the box. Example: cursor 30 and start 20 give 1.5, which goes to
  // step_round with a step of 0.1 when scale_step is 10.
  double factor = start == 0.0 ? 1.0 : cursor / start;
  return view_settings.scale_free ? factor : step_round(factor, view_settings.scale_step * 0.01);
}

void update_box() {
  const vec3 c = interaction.box_centre;
  const vec3 to_cursor = view_state.cursor_point - c, to_start = interaction.drag_start - c;
  vec3 f{1.0, 1.0, 1.0};
  // A stretch sets factors only on the view's two screen axes, so depth stays at 1. A scale uses
  // the ratio of distances from the centre, which is never negative.
  if (interaction.mode == mode_stretch) {
    for (int axis : {view_state.h.axis, view_state.v.axis})
      world_coordinate(f, axis) = drag_factor(world_coordinate(to_cursor, axis), world_coordinate(to_start, axis));
    interaction.stretch_factors = f;
  } else {
    interaction.scale_factor = drag_factor(std::sqrt(dot(to_cursor, to_cursor)), std::sqrt(dot(to_start, to_start)));
    f = {interaction.scale_factor, interaction.scale_factor, interaction.scale_factor};
  }
  // Corners are rebuilt from box_start on every update, so the factors of earlier cursor positions
  // do not compound.
  for (int i = 0; i < 8; ++i) {
    vec3 d = interaction.box_start[i] - c;
    interaction.box_corner[i] = c + vec3{d.x * f.x, d.y * f.y, d.z * f.z};
  }
  project_box();
}

void finish_move(int x, int y, int buttons) {
  object* obj = current();
  if (interaction.drag == drag_vertex) {
    vertex* v = interaction_vertex(interaction.dragged);
    // A slot that no longer holds a vertex leaves the model unchanged.
    if (!v) return;
    // The mark is cleared in the background colour while the vertex is still at its old place; the
    // mark is drawn again in the vertex colour after the move.
    draw_vertex_mark(v, view_settings.bg_color);
    begin_operation(obj);
    move_vertex(v, interaction.drag_offset);
    end_operation(obj);
    draw_vertex_mark(v, view_settings.vert_color);
    redraw_view();  // the edges at the vertex's old place go
    return;
  }
  release_drag_edges();
  // With button bit 8 at the release, the offset is reset so the drag start lands exactly on the
  // vertex nearest the release pixel. After a Shift grab that is the grabbed vertex.
  if (buttons & 8)
    if (vertex* target = pick_nearest_vertex(x, y, nullptr))
      interaction.drag_offset = target->position - interaction.drag_start;
  // From here on the object is the one the journal returns; nullptr abandons the move with nothing
  // changed.
  obj = journal_room_for_moves(obj, interaction.selected_count);
  if (!obj) return;
  begin_operation(obj);
  for (int i = 0; i < obj->vertices; ++i) {
    vertex* v = &obj->vertex[i];
    if (!is_selected(*v)) continue;
    draw_vertex_mark(v, view_settings.bg_color);
    move_vertex(v, interaction.drag_offset);
  }
  end_operation(obj);
  // The second pass runs after end_operation, so the marks are drawn at the new positions.
  for (int i = 0; i < obj->vertices; ++i)
    if (is_selected(obj->vertex[i])) draw_vertex_mark(&obj->vertex[i], view_settings.vert_color);
  redraw_view();
  clear_copy_made();
}

}  // namespace

vec3 drag_target(const vertex& v) {
  if (interaction.drag == drag_rotate)
    return rotate_in_view(v.position, interaction.rotation_centre, interaction.rotation_angle,
                          current_view_axes());
  return v.position + interaction.drag_offset;
}

// The drag kind is set before drag_target is called, so the offset branch is taken. A zero offset
// makes the first drag position the vertex's own place.
void start_vertex_drag(vertex* v) {
  interaction.drag = drag_vertex;
  interaction.dragged = vertex_slot(current(), v);
  interaction.drag_start = view_state.cursor_point;
  interaction.drag_offset = {};
  set_drag_position(v, drag_target(*v));
  draw_drag_overlays();
}

void start_selection_drag(vertex* grabbed) {
  choose_rubber_edges();
  interaction.drag = drag_selection;
  // Offsets are measured from the grabbed vertex when one is given, so that vertex follows the
  // cursor point exactly.
  interaction.drag_start = grabbed ? grabbed->position : view_state.cursor_point;
  interaction.drag_offset = {};
  update_selection_drag_positions();
  draw_drag_overlays();
}

void start_rotate_drag() {
  interaction.rotation_centre = view_state.cursor_point;
  // The drag kind must be drag_rotate before the drag positions are computed, since drag_target
  // branches on it.
  interaction.drag = drag_rotate;
  interaction.rotation_angle = 0.0;
  choose_rubber_edges();
  update_selection_drag_positions();
  draw_drag_overlays();
}

void start_box_drag() {
  object* obj = current();
  // The drag kind is left unchanged, so an empty object starts no drag.
  if (obj->vertices == 0) return;  // no box around nothing
  vec3 min, max;
  if (any_selected()) {
    interaction.box_centre = selection_center();
    selection_extents(&min, &max);
  } else {
    interaction.box_centre = object_center(obj);
    object_extents(obj, 0, &min, &max);
  }
  for (int i = 0; i < 8; ++i) {
    vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    interaction.box_start[i] = interaction.box_corner[i] = corner;
  }
  interaction.scale_factor = 1.0;
  interaction.stretch_factors = {1.0, 1.0, 1.0};
  interaction.drag_start = view_state.cursor_point;
  project_box();
  // The drag kind is set only after the box is projected and just before the overlays, which draw
  // the box only for drag_box.
  interaction.drag = drag_box;
  draw_drag_overlays();
}

double drag_angle(const vec3& p) {
  vec3 d = p - interaction.rotation_centre;
  double u = world_coordinate(d, view_state.h.axis), w = world_coordinate(d, view_state.v.axis);
  // Mirrored axes are negated so the angle runs as it looks on the screen. A point straight up
  // along v gives pi/2, or -pi/2 with v mirrored.
  if (view_state.h.mirror) u = -u;
  if (view_state.v.mirror) w = -w;
  double angle = std::atan2(w, u);
  // The snapping step is rot_degrees in radians; 15 degrees gives about 0.2618.
  return view_settings.rot_free ? angle : step_round(angle, view_settings.rot_degrees * M_PI / 180.0);
}

void update_drag() {
  switch (interaction.drag) {
    case drag_vertex:
    case drag_selection:
      // One-vertex and selection drags share the offset from drag_start; the selection reprojects
      // every selected vertex, and the one-vertex drag reprojects only its slot.
      interaction.drag_offset = view_state.cursor_point - interaction.drag_start;
      if (interaction.drag == drag_selection) {
        update_selection_drag_positions();
      } else if (vertex* v = interaction_vertex(interaction.dragged)) {
        set_drag_position(v, drag_target(*v));
      }
      break;
    case drag_rotate: update_selection_drag_positions(); break;
    case drag_box: update_box(); break;
    case drag_dtool: distance_tool_place(interaction.dragged_end, view_state.cursor_point); break;
    default: break;
  }
}

void finish_drag(int x, int y, int buttons) {
  // This must run while the drag state still matches what was drawn, before any vertex moves, or
  // the inversion would not cancel.
  draw_drag_overlays();  // removes them
  switch (interaction.drag) {
    case drag_vertex:
    case drag_selection: finish_move(x, y, buttons); break;
    case drag_rotate:
      release_drag_edges();
      rotate_vertices(interaction.rotation_centre, interaction.rotation_angle, current_view_axes());
      break;
    // The mode chooses stretch or scale; other drag kinds apply nothing on release.
    case drag_box:
      if (interaction.mode == mode_stretch)
        stretch_vertices(interaction.box_centre, interaction.stretch_factors, current_view_axes());
      else
        scale_vertices(interaction.box_centre, interaction.scale_factor);
      break;
    default: break;
  }
}
