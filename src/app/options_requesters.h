// The "disp_options" and "more_options" requesters: modeless windows that
// show the settings and store them only when the user applies.
#pragma once

// Gadget ids of "disp_options".
enum : int {
  dp_vgrid_x = 1, dp_vgrid_y, dp_sgrid_x, dp_sgrid_y, dp_grid_dots, dp_move_verts, dp_move_edges, dp_move_some,
  dp_lt_verts, dp_pnorm_length, dp_display_depth, dp_apply, dp_cancel,
};
// Gadget ids of "more_options".
enum : int {
  mo_rot_free = 1, mo_rot_step, mo_rot_degrees, mo_scale_free, mo_scale_step_on, mo_scale_step, mo_center_box,
  mo_center_average, mo_assume_poly, mo_default_undo, mo_action_buf, mo_operation_buf, mo_apply, mo_cancel,
  mo_max_vertices, mo_autosave,
};

void open_disp_options();
void open_more_options();
