// The main window's numbers as the resource file's "gim" window gives them:
// menus from 0 in their order, items from 0 within their menu (separators
// count), gadgets by their id. Here are the menus, the Display menu's items
// and the gadgets, which the views keep in step; the other menus' items are
// the menu commands' (app/commands/menu_commands.h).
#pragma once

enum main_menu : int { menu_file = 0, menu_edit = 1, menu_view = 2, menu_create = 3, menu_tools = 4, menu_display = 5 };

namespace display_item {
enum : int {
  coordinates = 0,
  crosshair = 1,
  axes = 2,
  object_list = 3,
  distance_tool = 4,
  undo = 5,
  grid = 6,
  snap = 7,
  poly_normals = 8,
  vertex_normals = 9,
  display_options = 10,
  more_options = 11,
  console = 12,
  other_objects = 13,  // appended to the classic items
  preview = 14,
};
}  // namespace display_item

// The mode buttons form one radio group, the three views another.
enum main_gadget : int {
  gadget_add_vertex = 1,
  gadget_delete_vertex = 2,
  gadget_select_vertex = 3,
  gadget_drag_vertex = 4,
  gadget_add_poly = 5,
  gadget_add_triangle = 6,
  gadget_add_quad = 7,
  gadget_add_line = 8,
  gadget_delete_poly = 9,
  gadget_delete_triangle = 10,
  gadget_delete_quad = 11,
  gadget_delete_line = 12,
  gadget_stretch = 13,
  gadget_move_selection = 14,
  gadget_scale = 15,
  gadget_rotate = 16,
  gadget_paint = 17,  // the selection takes the current colour
  gadget_area_select = 18,
  gadget_area_deselect = 19,
  gadget_zoom_box = 20,
  gadget_front = 21,
  gadget_side = 22,
  gadget_top = 23,
  gadget_depth_view = 24,
  gadget_zoom_click = 25,
  gadget_weld = 26,  // merge with the nearest vertex
  gadget_distance_tool = 27,
  gadget_undo = 28,
  gadget_grid_on = 30,
  gadget_grid_snap = 31,
  gadget_choose_color = 32,
  gadget_both_sides = 33,
  gadget_redo = 39,
};
