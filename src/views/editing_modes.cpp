// Editing modes: the interaction record, mode switching, picking, and the
// press / move / release dispatch. Presses left or right of the view area are
// not view input; moves count only while the mouse is inside (left and top
// edges decide), so the gadget strip never drags anything.
#include "views/editing_modes.h"

#include <cmath>
#include <cstdio>

#include "model/core_settings.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/vertex_merge.h"
#include "views/crosshair.h"
#include "views/distance_tool.h"
#include "views/editor_state.h"
#include "views/interaction_state.h"
#include "views/main_window_ids.h"
#include "views/mode_drags.h"
#include "views/poly_builder.h"
#include "views/readouts.h"
#include "views/vertex_search.h"
#include "views/view_drawing.h"
#include "views/view_hooks.h"

// This is the one record shared with the drag and build code. reset_interaction sets it back to
// its defaults.
interaction_record interaction;

namespace {

object* current() { return object_list.current_object; }

// These are the modes that act on a picked vertex: 2, 3, 6, 8 to 15 and 22. In them
// mode_button_down ignores a press with no vertex to pick.
bool needs_pick(int mode) {
  return mode == mode_delete_vertex || mode == mode_select_vertex || mode == mode_move_vertex ||
         (mode >= mode_add_line && mode <= mode_delete_poly) || mode == mode_merge_nearest;
}

// The vertex goes in at view_state.cursor_point, which mode_button_down has just set from the
// press position.
void add_vertex_at_cursor() {
  object* obj = current();
  begin_operation(obj);
  if (vertex* v = add_current_vertex(view_state.cursor_point)) draw_vertex_mark(v, view_settings.vert_color);
  end_operation(obj);
}

void delete_picked(vertex* v) {
  object* obj = current();
  begin_operation(obj);
  erase_vertex(v, 0, 0);  // a vertex still in use stays
  end_operation(obj);
}

// The vertex nearest in space to v (v excluded, hidden ones included), closer
// than 100000; ties go to the lower index.
vertex* nearest_in_space(const vertex* v) { return nearest_in_space_to(current(), v, 100000.0); }

void merge_with_nearest(vertex* v) {
  vertex* other = nearest_in_space(v);
  if (!other) return;
  object* obj = current();
  // Slots are taken before journal_room, because the pointers may not survive it. A null result
  // from journal_room, or the two slots coinciding, means nothing is merged.
  const int kept = vertex_slot(obj, v), removed = vertex_slot(obj, other);
  obj = journal_room(obj, merge_journal_sizes(other));
  // A wait for the user may have changed the vertices: pick again by slot.
  if (!obj || kept >= obj->vertices || removed >= obj->vertices || kept == removed) return;
  v = &obj->vertex[kept];
  other = &obj->vertex[removed];
  begin_operation(obj);
  merge_vertex_pair(v, other, core_settings.merge_connected);
  end_operation(obj);
  redraw_view();
}

void press_in_mode(int x, int y, int buttons, vertex* picked) {
  // Bit 8 is Shift. In mode 7 a Shift press drags from the picked vertex, and a plain press drags
  // with no vertex. For click zoom, bit 1 means zoom out: buttons 1 (left) or 3 (middle) zoom out,
  // while 2 (right) zooms in. Modes 8 to 15 fall to the default and go to build_pick.
  const int shift = (buttons & 8) != 0;
  switch (interaction.mode) {
    case mode_add_vertex: add_vertex_at_cursor(); break;
    case mode_delete_vertex: delete_picked(picked); break;
    case mode_select_vertex: toggle_vertex(picked, buttons); break;
    case mode_area_select:
    case mode_area_deselect:
    case mode_area_zoom: start_band(x, y, shift); break;
    case mode_move_vertex: start_vertex_drag(picked); break;
    case mode_move_selection: start_selection_drag(shift ? picked : nullptr); break;
    case mode_rotate: start_rotate_drag(); break;
    case mode_scale:
    case mode_stretch: start_box_drag(); break;
    case mode_click_zoom: zoom_step((buttons & 1) ? zoom_out : zoom_in); break;
    case mode_distance_tool: distance_tool_press(x, y, buttons); break;
    case mode_merge_nearest: merge_with_nearest(picked); break;
    default:
      if (interaction.mode >= mode_add_line && interaction.mode <= mode_delete_poly)
        build_pick(picked, interaction.mode);
      break;
  }
}

// The inside flag follows the left and top edges only.
bool track_inside(int x, int y) {
  // Example with left 10: the flag clears at x = 10 and sets again at x = 11 (y below top). The
  // right and bottom edges never clear it.
  if (interaction.inside) {
    if (x <= view_state.left || y <= view_state.top) interaction.inside = 0;
  } else if (x > view_state.left && y > view_state.top) {
    interaction.inside = 1;
  }
  return interaction.inside != 0;
}

void show_crosshair_if_on() {
  if (view_settings.crosshair) show_crosshair();
}

}  // namespace

vertex* interaction_vertex(int slot) {
  object* obj = current();
  // Returns nullptr when there is no current object or the slot is out of range.
  return obj && slot >= 0 && slot < obj->vertices ? &obj->vertex[slot] : nullptr;
}

void reset_interaction() {
  interaction = interaction_record{};
  // pick is recomputed from the mode the reset record holds.
  interaction.pick = needs_pick(interaction.mode);
  reset_build();
}

void release_drag_edges() {
  interaction.edges.clear();
  // shrink_to_fit asks the vector to give back its storage once it is empty.
  interaction.edges.shrink_to_fit();
}

int current_mode() { return interaction.mode; }

void set_mode(int mode) {
  const int old = interaction.mode;
  // cancel_build sees both the old and the new mode before the mode is stored.
  cancel_build(old, mode);
  interaction.mode = static_cast<uint8_t>(mode);
  // A mode outside 1 to 22 is stored, but keeps the pick flag of the previous mode.
  if (mode >= 1 && mode <= 22) interaction.pick = needs_pick(mode);
  if (mode >= mode_delete_line && mode <= mode_delete_poly && current()) deselect_all();
  // Entering mode 21 switches the tool on, checks its menu item and draws it once.
  if (mode == mode_distance_tool && !view_settings.display_dtool) {
    view_settings.display_dtool = 1;
    if (editor.main_window) ui_check_menu_item(editor.main_window, menu_display, display_item::distance_tool, 1);
    draw_distance_tool();
  }
}

double step_round(double value, double step) {
  if (step == 0.0) return value;  // a zero step would snap everything to NaN
  // Example with step 1: 2.6 + 0.5 = 3.1 gives 3, and -2.6 + 0.5 = -2.1 gives -2.
  return step * std::trunc(value / step + step / 2.0);
}

vertex* pick_nearest_vertex(int x, int y, const vertex* skip) {
  vertex* best = nearest_on_screen(current(), x, y, skip);
  if (best && view_settings.debug) std::printf("picked %p\n", static_cast<void*>(best));
  return best;
}

void mode_button_down(const ui_event* e) {
  if (!current() || !e) return;
  const int x = e->x, y = e->y;
  // Only x is bounded here. cursor_point is set before any pick, so the add-vertex mode uses the
  // press position.
  if (x < view_state.left || x > view_state.right) return;
  view_state.cursor_point = screen_to_world(x, y);
  vertex* picked = nullptr;
  if (interaction.pick || (interaction.mode == mode_move_selection && (e->buttons & 8))) {
    picked = pick_nearest_vertex(x, y, nullptr);
    if (!picked) return;
  }
  // The crosshair is taken off around the edit so the edit is drawn beneath it. It comes back only
  // while the setting is on.
  hide_crosshair();
  press_in_mode(x, y, e->buttons, picked);
  show_crosshair_if_on();
  view_hooks.current_counts_changed();
}

void mode_mouse_move(const ui_event* e) {
  if (!current() || !e) return;
  const int x = e->x, y = e->y;
  // The mouse position is stored even outside the view.
  view_state.mouse_x = static_cast<int16_t>(x);
  view_state.mouse_y = static_cast<int16_t>(y);
  if (!track_inside(x, y)) return;
  // The band is drawn once before and once after the move. The first inversion erases the old
  // rectangle.
  if (interaction.drag == drag_band) draw_band();
  const vec3 p = screen_to_world(x, y);
  if (!(p == view_state.cursor_point)) {
    // Drag overlays are drawn at the old cursor point, then again at the new one, so each is
    // erased and redrawn. This keeps the count of inverted drawings even.
    draw_drag_overlays();
    hide_crosshair();
    // The angle comes from the new point before cursor_point takes it.
    if (interaction.drag == drag_rotate) interaction.rotation_angle = drag_angle(p);
    view_state.cursor_point = p;
    if (view_settings.show_coords) show_coordinates(false);
    update_drag();
    draw_drag_overlays();
    show_crosshair_if_on();
  }
  if (interaction.drag == drag_band) {
    interaction.band_x1 = static_cast<int16_t>(x);
    interaction.band_y1 = static_cast<int16_t>(y);
    draw_band();
  }
}

void mode_button_up(const ui_event* e) {
  if (!current() || !e) return;
  // Area select without Shift at the press clears the selection before the band's vertices are
  // selected.
  if (interaction.mode == mode_area_select && interaction.drag == drag_band && !interaction.shift_at_press)
    deselect_all();
  if (interaction.drag == drag_band)
    finish_band();
  else if (interaction.drag != drag_none && interaction.drag != drag_dtool)
    finish_drag(e->x, e->y, e->buttons);
  // drag is cleared on every release. A distance-tool drag has no finish step.
  interaction.drag = drag_none;
  view_hooks.current_counts_changed();
}
