// The views' handle and settings records, their resets, and the reset of
// every record the views keep.
#include "views/editor_state.h"

#include "views/crosshair.h"
#include "views/editing_modes.h"
#include "views/marks.h"
#include "views/vertex_search.h"
#include "views/view_drawing.h"
#include "views/view_hooks.h"
#include "views/view_state.h"

editor_record editor;
view_settings_record view_settings;

void reset_editor_handles() { editor = editor_record{}; }

void reset_view_settings() { view_settings = view_settings_record{}; }

void reset_views_state() {
  reset_editor_handles();
  reset_view_settings();
  reset_view_state();  // after the settings: its scale and axes follow them
  reset_interaction();  // the build with it
  reset_view_hooks();
  reset_vertex_search();
  release_redraw_copy();
  forget_crosshair();  // what the screen shows goes with the screen
  forget_selection_boxes();
}
