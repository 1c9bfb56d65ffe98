// The live view record and its reset to start-up values.
#include "views/view_state.h"

#include "views/editor_state.h"
#include "views/view_geometry.h"

view_state_record view_state;

void reset_view_state() {
  view_state = view_state_record{};
  view_state.scale_y = view_state.scale_x * view_settings.aspect;
  update_view_axes();
}
