// Stand-ins for functions of the editing modes, the transforms, the resource
// file and the options file until their owners' work is merged. Delete each
// definition as the real one lands; delete the file when it is empty.
#include "app/options_file.h"
#include "app/options_requesters.h"
#include "operations/transforms.h"
#include "views/editing_modes.h"

namespace {
int stand_in_mode = 1;
}

int current_mode() { return stand_in_mode; }
void mode_button_down(const ui_event*) {}
void mode_mouse_move(const ui_event*) {}
void mode_button_up(const ui_event*) {}
void reset_interaction() { stand_in_mode = 1; }
void release_drag_edges() {}
vec3 selection_center() { return {}; }

status_code read_options() { return st_cant_open; }
status_code write_options() { return 0; }
void open_disp_options() {}
void open_more_options() {}

transform_record transforms;
void reset_transforms() { transforms = transform_record{}; }
