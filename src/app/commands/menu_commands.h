// The main window's six menus: one table of item commands per menu. Items are
// numbered from 0 within their menu as the resource file lists them,
// separators included; the menus and the Display menu's items are in
// views/main_window_ids.h.
#pragma once
#include "views/main_window_ids.h"

namespace file_item {
enum : int {
  load_nff = 0,
  load_geo = 1,
  load_plg = 2,
  load_3d = 3,
  save_nff = 5,
  save_all_nff = 6,
  save_geo = 7,
  save_plg = 8,
  export_pov = 9,
  save_3d = 10,
  new_object = 12,
  save_options = 14,
  about = 15,
  shortcuts = 16,
  quit = 18,
  import_file = 20,
  export_file = 21,
  recent_first = 23,  // after a separator: the eight Recent items
};
}  // namespace file_item

namespace edit_item {
enum : int {
  cut = 0,
  copy = 1,
  paste = 2,
  duplicate = 3,
  delete_selection = 4,
  split = 5,
  select_all = 7,
  select_connected = 8,
  deselect_all = 9,
  cut_to_object = 11,
  copy_to_object = 12,
  vertices_only = 14,
  polys_only = 15,
  require_all_vertices = 16,
  undo = 18,  // after a separator, appended to the classic items
  redo = 19,
};
}  // namespace edit_item

namespace view_item {
enum : int {
  zoom_fit = 0,
  zoom_in = 1,
  zoom_out = 2,
  zoom_to_selection = 3,
  reset_zoom = 4,
  axes_y_up = 6,  // axes convention 1; Y down and Z up follow as 2 and 3
  axes_y_down = 7,
  axes_z_up = 8,
  hide_unselected = 10,
  hide_selected = 11,
  unhide_all = 12,
  hide_back_faces = 13,
  colours = 15,
};
}  // namespace view_item

namespace create_item {
enum : int {
  tetrahedron = 0,
  octahedron = 1,
  cube = 2,
  icosahedron = 3,
  dodecahedron = 4,
  rhombic_dodecahedron = 5,
  cuboctahedron = 6,
  globe = 8,
  torus = 9,
  cylinder = 10,
  box = 11,
  cone = 12,
};
}  // namespace create_item

namespace tools_item {
enum : int {
  center_vertex = 0,
  stellate = 1,
  extrude = 2,
  tesselate = 3,
  flip_swap = 4,
  spin = 5,
  spherize = 7,
  flatten = 8,
  square_edges = 9,
  center_object = 10,
  orient_polys = 11,
  split_quads = 12,
  triangulate = 13,
  merge_vertices = 14,
  remove_redundant = 15,
  statistics = 18,
  dual = 20,
};
}  // namespace tools_item

// Runs item `item` of menu `menu`; `checked` is a toggle item's new check
// state. Items without a command do nothing.
void run_menu_command(int menu, int item, int checked);
