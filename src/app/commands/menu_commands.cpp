// Item tables of the File, Edit, View, Create, Tools and Display menus.
// An entry without a command belongs to an operation or file format that is
// not part of this build yet; wiring it is filling in its table entry.
#include "app/commands/menu_commands.h"

#include <iterator>

#include "app/commands/clipboard_commands.h"
#include "app/commands/main_commands.h"
#include "app/file_commands.h"
#include "app/generator_requesters.h"
#include "app/main_routine.h"
#include "app/merge_requester.h"
#include "app/message_requesters.h"
#include "app/object_list_window.h"
#include "app/operation_requesters.h"
#include "app/options_file.h"
#include "app/options_requesters.h"
#include "app/stats_colors.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/cleanup.h"
#include "operations/dual.h"
#include "operations/poly_split.h"
#include "operations/reshape.h"
#include "operations/selection_ops.h"
#include "views/display_toggles.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

using item_command = void (*)(int checked);

struct menu_item_command {
  int item;
  item_command command;
};

void show_again() {
  project_object(object_list.current_object);
  redraw_view();
}

// ---- File menu.
void load_nff_item(int) { load_mesh_file(ft_nff); }
void load_geo_item(int) { load_mesh_file(ft_geo); }
void load_plg_item(int) { load_mesh_file(ft_plg); }
void load_3d_item(int) { load_mesh_file(ft_3d); }
void save_nff_item(int) { save_mesh_file(ft_nff, 0); }
void save_all_nff_item(int) { save_mesh_file(ft_nff, 1); }
void save_geo_item(int) { save_mesh_file(ft_geo, 0); }
void save_plg_item(int) { save_mesh_file(ft_plg, 0); }
void save_pov_item(int) { save_mesh_file(ft_pov, 0); }
void save_3d_item(int) { save_mesh_file(ft_3d, 0); }
void new_object_item(int) { empty_current_object(); }
void save_options_item(int) { write_options(); }
void about_item(int) { open_about(); }
void shortcuts_item(int) { open_shortcuts(); }
void quit_item(int) { quit_command(); }
void import_item(int) { import_mesh_file(); }
void export_item(int) { export_mesh_file(); }

constexpr menu_item_command file_items[] = {
    {0, load_nff_item},  {1, load_geo_item},      {2, load_plg_item},      {3, load_3d_item},
    {5, save_nff_item},  {6, save_all_nff_item},  {7, save_geo_item},      {8, save_plg_item},
    {9, save_pov_item},  {10, save_3d_item},      {12, new_object_item},   {14, save_options_item},
    {15, about_item},    {16, shortcuts_item},    {18, quit_item},         {20, import_item},
    {21, export_item},
};

// ---- Edit menu.
void cut_item(int) { clipboard_cut(); }
void copy_item(int) { clipboard_copy(); }
void paste_item(int) { clipboard_paste(); }
void duplicate_item(int) { duplicate_selection(core_settings.vertices_only ? 0 : 1); }
void delete_item(int) { delete_selection(); }
void split_item(int) { split_selection(); }
void select_all_item(int) { select_all(); }
void select_connected_item(int) { select_connected(); }
void deselect_all_item(int) { deselect_all(); }
void cut_to_object_item(int) { cut_selection_to_object(); }
void copy_to_object_item(int) { copy_selection_to_object(); }

void vertices_only_item(int on) {
  core_settings.vertices_only = on ? 1 : 0;
  if (on && core_settings.polys_only) {
    core_settings.polys_only = 0;
    ui_check_menu_item(editor.main_window, menu_edit, 15, 0);
  }
}

void polys_only_item(int on) {
  core_settings.polys_only = on ? 1 : 0;
  if (on && core_settings.vertices_only) {
    core_settings.vertices_only = 0;
    ui_check_menu_item(editor.main_window, menu_edit, 14, 0);
  }
}

void require_allv_item(int on) { core_settings.require_allv = on ? 1 : 0; }

constexpr menu_item_command edit_items[] = {
    {0, cut_item},           {1, copy_item},           {2, paste_item},        {3, duplicate_item},
    {4, delete_item},        {5, split_item},
    {7, select_all_item},    {8, select_connected_item}, {9, deselect_all_item}, {11, cut_to_object_item},
    {12, copy_to_object_item}, {14, vertices_only_item}, {15, polys_only_item}, {16, require_allv_item},
};

// ---- View menu.
void zoom_fit_all_item(int) {
  zoom_fit(zoom_all);
  show_again();
}

void zoom_fit_selection_item(int) {
  zoom_fit(zoom_selection);
  show_again();
}

// Zooms about the view centre (the point under the mouse is not kept).
void scale_view(double factor) {
  view_state.scale_x *= factor;
  view_state.scale_y = view_state.scale_x * view_settings.aspect;
  update_cursor_point();
  show_again();
}

void zoom_in_item(int) { scale_view(0.8); }
void zoom_out_item(int) { scale_view(1.0 / 0.8); }

void zoom_reset_item(int) {
  zoom_reset();
  show_again();
}

// Items 6..8 form a radio group only through this unchecking; the chosen
// item is checked again so that choosing the current convention keeps it.
void choose_axes(int axes) {
  ui_check_menu_item(editor.main_window, menu_view, view_settings.axes + 5, 0);
  set_axes(axes);
  ui_check_menu_item(editor.main_window, menu_view, view_settings.axes + 5, 1);
  show_again();
}

void axes_1_item(int) { choose_axes(1); }
void axes_2_item(int) { choose_axes(2); }
void axes_3_item(int) { choose_axes(3); }

void hide_unselected_item(int) {
  hide_unselected();
  redraw_view();
}

void hide_selected_item(int) {
  hide_selected();
  redraw_view();
}

void unhide_all_item(int) {
  unhide_all();
  redraw_view();
}

void hide_back_item(int on) {
  view_state.hide_back = on ? 1 : 0;
  redraw_view();
}

void colors_item(int) {
  open_set_colors();
  redraw_view();
}

constexpr menu_item_command view_items[] = {
    {0, zoom_fit_all_item}, {1, zoom_in_item},     {2, zoom_out_item},       {3, zoom_fit_selection_item},
    {4, zoom_reset_item},   {6, axes_1_item},      {7, axes_2_item},         {8, axes_3_item},
    {10, hide_unselected_item}, {11, hide_selected_item}, {12, unhide_all_item}, {13, hide_back_item},
    {15, colors_item},
};

// ---- Create menu: 0 to 6 the polyhedra in the order of their types.
template <int type>
void polyhedron_item(int) {
  open_create_poly(type);
}
void globe_item(int) { open_create_globe(); }
void torus_item(int) { open_create_torus(); }
void cylinder_item(int) { open_create_cylinder(); }
void box_item(int) { open_create_box(); }
void cone_item(int) { open_create_cone(); }

constexpr menu_item_command create_items[] = {
    {0, polyhedron_item<0>}, {1, polyhedron_item<1>}, {2, polyhedron_item<2>}, {3, polyhedron_item<3>},
    {4, polyhedron_item<4>}, {5, polyhedron_item<5>}, {6, polyhedron_item<6>}, {8, globe_item},
    {9, torus_item},         {10, cylinder_item},     {11, box_item},          {12, cone_item},
};

// ---- Tools menu.
void center_vertex_item(int) { add_center_vertex(); }
void stellate_item(int) { open_stellate_requester(); }
void extrude_item(int) { open_extrude_requester(); }
void tesselate_item(int) { open_tesselate_requester(); }
void flip_swap_item(int) { open_flip_swap_requester(); }
void spin_item(int) { open_spin_requester(); }
void spherize_item(int) { spherize_object(); }
void flatten_item(int) { flatten_vertices(view_state.d.axis); }
void square_edges_item(int) { square_edges(); }
void center_object_item(int) {
  center_object();
  redraw_view();
}
void orient_item(int) { orient_polys(); }
void split_quads_item(int) { split_quads(); }
void triangulate_item(int) { triangulate_nonplanar(); }
void merge_item(int) { open_merge_requester(); }
void redundant_item(int) { remove_redundant_polys(); }
void stats_item(int) { show_object_stats(); }
void dual_item(int) { make_dual(); }

constexpr menu_item_command tools_items[] = {
    {0, center_vertex_item}, {1, stellate_item},       {2, extrude_item},  {3, tesselate_item},
    {4, flip_swap_item},     {5, spin_item},           {7, spherize_item}, {8, flatten_item},
    {9, square_edges_item},  {10, center_object_item}, {11, orient_item},  {12, split_quads_item},
    {13, triangulate_item},  {14, merge_item},         {15, redundant_item}, {18, stats_item},
    {20, dual_item},
};

// ---- Display menu: every item but the last (Console) is a toggle item.
void coords_item(int on) { set_show_coords(on); }
void crosshair_item(int on) { set_crosshair(on); }
void axes_item(int on) { set_show_axes(on); }
void object_list_item(int) { toggle_object_list(); }
void dtool_item(int) { toggle_display_dtool(); }

void undo_item(int on) {
  object* obj = object_list.current_object;
  set_undo_active(obj, on);
  ui_check_menu_item(editor.main_window, menu_display, 5, obj->undo_active);
}

void grid_item(int on) { set_grid_on(on); }
void snap_item(int on) { set_grid_snap(on); }

void pnorm_item(int on) {
  view_settings.pnorm_show = on ? 1 : 0;
  redraw_view();
}

void vnorm_item(int on) {
  view_settings.vnorm_show = on ? 1 : 0;
  redraw_view();
}

void disp_options_item(int) { open_disp_options(); }
void more_options_item(int) { open_more_options(); }
// Brings back a console the user closed.
void console_item(int) { ui_show_console(editor.console); }

constexpr menu_item_command display_items[] = {
    {0, coords_item}, {1, crosshair_item}, {2, axes_item},  {3, object_list_item},
    {4, dtool_item},  {5, undo_item},      {6, grid_item},  {7, snap_item},
    {8, pnorm_item},  {9, vnorm_item},     {10, disp_options_item}, {11, more_options_item},
    {12, console_item},
};

struct menu_table {
  const menu_item_command* items;
  size_t count;
};

constexpr menu_table menus[] = {
    {file_items, std::size(file_items)},   {edit_items, std::size(edit_items)},
    {view_items, std::size(view_items)},   {create_items, std::size(create_items)},
    {tools_items, std::size(tools_items)}, {display_items, std::size(display_items)},
};

}  // namespace

void run_menu_command(int menu, int item, int checked) {
  if (menu < 0 || menu >= static_cast<int>(std::size(menus))) return;
  const menu_table& table = menus[menu];
  for (size_t i = 0; i < table.count; ++i)
    if (table.items[i].item == item) {
      table.items[i].command(checked);
      return;
    }
}
