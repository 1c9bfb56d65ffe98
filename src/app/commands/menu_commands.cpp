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
#include "app/preview_window.h"
#include "app/recent_files.h"
#include "app/stats_colors.h"
#include "generators/polyhedra.h"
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

// Maps each menu choice to a small adapter that calls the editor command behind it. Every menu has
// a constant table of item ids and adapters. The menus array lists these tables in menu-number
// order. run_menu_command picks the table by menu number and runs the first entry whose id
// matches, passing the item's checked state. All adapters share one signature: toggle items turn
// that state into a 0 or 1 setting, and other items ignore it.
struct menu_item_command {
  int item;
  item_command command;
};

// Reprojects the current object before redrawing, for zoom and axes changes that move every
// projected point.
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
// One adapter per recent-file slot, the slot fixed at compile time; file_items pairs slot n, from
// 0 to 7, with item recent_first + n.
template <int slot>
void recent_item(int) {
  open_recent_file(slot);
}

// Load adapters take only the format. Save adapters also take a flag, which is 1 only for the
// save-all NFF item.
constexpr menu_item_command file_items[] = {
    {file_item::load_nff, load_nff_item}, {file_item::load_geo, load_geo_item},
    {file_item::load_plg, load_plg_item}, {file_item::load_3d, load_3d_item},
    {file_item::save_nff, save_nff_item}, {file_item::save_all_nff, save_all_nff_item},
    {file_item::save_geo, save_geo_item}, {file_item::save_plg, save_plg_item},
    {file_item::export_pov, save_pov_item}, {file_item::save_3d, save_3d_item},
    {file_item::new_object, new_object_item}, {file_item::save_options, save_options_item},
    {file_item::about, about_item}, {file_item::shortcuts, shortcuts_item},
    {file_item::quit, quit_item}, {file_item::import_file, import_item},
    {file_item::export_file, export_item},
    {file_item::recent_first, recent_item<0>}, {file_item::recent_first + 1, recent_item<1>},
    {file_item::recent_first + 2, recent_item<2>}, {file_item::recent_first + 3, recent_item<3>},
    {file_item::recent_first + 4, recent_item<4>}, {file_item::recent_first + 5, recent_item<5>},
    {file_item::recent_first + 6, recent_item<6>}, {file_item::recent_first + 7, recent_item<7>},
};

// ---- Edit menu.
void cut_item(int) { clipboard_cut(); }
void copy_item(int) { clipboard_copy(); }
void paste_item(int) { clipboard_paste(); }
// With vertices_only set, duplicate_selection gets 0, otherwise 1.
void duplicate_item(int) { duplicate_selection(core_settings.vertices_only ? 0 : 1); }
void delete_item(int) { delete_selection(); }
void split_item(int) { split_selection(); }
void select_all_item(int) { select_all(); }
void select_connected_item(int) { select_connected(); }
void deselect_all_item(int) { deselect_all(); }
void cut_to_object_item(int) { cut_selection_to_object(); }
void copy_to_object_item(int) { copy_selection_to_object(); }

// Vertices-only and polys-only exclude each other: turning one on clears the other and its check
// mark, while turning one off leaves the other alone.
void vertices_only_item(int on) {
  core_settings.vertices_only = on ? 1 : 0;
  if (on && core_settings.polys_only) {
    core_settings.polys_only = 0;
    ui_check_menu_item(editor.main_window, menu_edit, edit_item::polys_only, 0);
  }
}

void polys_only_item(int on) {
  core_settings.polys_only = on ? 1 : 0;
  if (on && core_settings.vertices_only) {
    core_settings.vertices_only = 0;
    ui_check_menu_item(editor.main_window, menu_edit, edit_item::vertices_only, 0);
  }
}

void require_allv_item(int on) { core_settings.require_allv = on ? 1 : 0; }
void undo_edit_item(int) { undo(object_list.current_object); }
void redo_edit_item(int) { redo(object_list.current_object); }

constexpr menu_item_command edit_items[] = {
    {edit_item::cut, cut_item}, {edit_item::copy, copy_item},
    {edit_item::paste, paste_item}, {edit_item::duplicate, duplicate_item},
    {edit_item::delete_selection, delete_item}, {edit_item::split, split_item},
    {edit_item::select_all, select_all_item}, {edit_item::select_connected, select_connected_item},
    {edit_item::deselect_all, deselect_all_item}, {edit_item::cut_to_object, cut_to_object_item},
    {edit_item::copy_to_object, copy_to_object_item}, {edit_item::vertices_only, vertices_only_item},
    {edit_item::polys_only, polys_only_item}, {edit_item::require_all_vertices, require_allv_item},
    {edit_item::undo, undo_edit_item},        {edit_item::redo, redo_edit_item},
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
  // scale_y is rebuilt from scale_x and the aspect on each step, so the two stay in proportion;
  // the cursor point is updated before the redraw.
  view_state.scale_x *= factor;
  view_state.scale_y = view_state.scale_x * view_settings.aspect;
  update_cursor_point();
  show_again();
}

// In multiplies the scale by 0.8 and out by 1.25, so one step each way restores it: 10 becomes 8,
// then 10 again.
void zoom_in_item(int) { scale_view(0.8); }
void zoom_out_item(int) { scale_view(1.0 / 0.8); }

void zoom_reset_item(int) {
  zoom_reset();
  show_again();
}

// The axes items form a radio group only through this unchecking; the chosen
// item is checked again so that choosing the current convention keeps it.
int axes_menu_item(int axes) { return view_item::axes_y_up + axes - 1; }

void choose_axes(int axes) {
  // Unchecks the item of the convention in force, then checks the item for whatever set_axes left
  // in view_settings.axes, so the marks follow the stored setting rather than the request.
  ui_check_menu_item(editor.main_window, menu_view, axes_menu_item(view_settings.axes), 0);
  set_axes(axes);
  ui_check_menu_item(editor.main_window, menu_view, axes_menu_item(view_settings.axes), 1);
  show_again();
}

void axes_1_item(int) { choose_axes(1); }
void axes_2_item(int) { choose_axes(2); }
void axes_3_item(int) { choose_axes(3); }

// The hide and unhide items only redraw; unlike the zoom items they do not reproject first.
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
  // Back-face hiding lives in view_state, while the normals toggles below set view_settings.
  view_state.hide_back = on ? 1 : 0;
  redraw_view();
}

void colors_item(int) {
  open_set_colors();
  redraw_view();
}

constexpr menu_item_command view_items[] = {
    {view_item::zoom_fit, zoom_fit_all_item}, {view_item::zoom_in, zoom_in_item},
    {view_item::zoom_out, zoom_out_item}, {view_item::zoom_to_selection, zoom_fit_selection_item},
    {view_item::reset_zoom, zoom_reset_item}, {view_item::axes_y_up, axes_1_item},
    {view_item::axes_y_down, axes_2_item}, {view_item::axes_z_up, axes_3_item},
    {view_item::hide_unselected, hide_unselected_item}, {view_item::hide_selected, hide_selected_item},
    {view_item::unhide_all, unhide_all_item}, {view_item::hide_back_faces, hide_back_item},
    {view_item::colours, colors_item},
};

// ---- Create menu.
template <int type>
void polyhedron_item(int) {
  // One adapter per solid, its type fixed at compile time and passed on to open_create_poly.
  open_create_poly(type);
}
void globe_item(int) { open_create_globe(); }
void torus_item(int) { open_create_torus(); }
void cylinder_item(int) { open_create_cylinder(); }
void box_item(int) { open_create_box(); }
void cone_item(int) { open_create_cone(); }

constexpr menu_item_command create_items[] = {
    {create_item::tetrahedron, polyhedron_item<solid_tetrahedron>},
    {create_item::octahedron, polyhedron_item<solid_octahedron>},
    {create_item::cube, polyhedron_item<solid_cube>},
    {create_item::icosahedron, polyhedron_item<solid_icosahedron>},
    {create_item::dodecahedron, polyhedron_item<solid_dodecahedron>},
    {create_item::rhombic_dodecahedron, polyhedron_item<solid_rhombic_dodecahedron>},
    {create_item::cuboctahedron, polyhedron_item<solid_cuboctahedron>},
    {create_item::globe, globe_item},
    {create_item::torus, torus_item},
    {create_item::cylinder, cylinder_item},
    {create_item::box, box_item},
    {create_item::cone, cone_item},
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
  // The only Tools adapter here that redraws by itself after its command.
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
    {tools_item::center_vertex, center_vertex_item}, {tools_item::stellate, stellate_item},
    {tools_item::extrude, extrude_item}, {tools_item::tesselate, tesselate_item},
    {tools_item::flip_swap, flip_swap_item}, {tools_item::spin, spin_item},
    {tools_item::spherize, spherize_item}, {tools_item::flatten, flatten_item},
    {tools_item::square_edges, square_edges_item}, {tools_item::center_object, center_object_item},
    {tools_item::orient_polys, orient_item}, {tools_item::split_quads, split_quads_item},
    {tools_item::triangulate, triangulate_item}, {tools_item::merge_vertices, merge_item},
    {tools_item::remove_redundant, redundant_item}, {tools_item::statistics, stats_item},
    {tools_item::dual, dual_item},
};

// ---- Display menu: every item but the last (Console) is a toggle item.
void coords_item(int on) { set_show_coords(on); }
void crosshair_item(int on) { set_crosshair(on); }
void axes_item(int on) { set_show_axes(on); }
void others_item(int on) { set_show_others(on); }
void object_list_item(int) { toggle_object_list(); }
void dtool_item(int) { toggle_display_dtool(); }

void undo_item(int on) {
  object* obj = object_list.current_object;
  set_undo_active(obj, on);
  // The check mark is set from obj->undo_active after the call, not from the requested state, so
  // it shows whatever set_undo_active settled on.
  ui_check_menu_item(editor.main_window, menu_display, display_item::undo, obj->undo_active);
}

void grid_item(int on) { set_grid_on(on); }
void snap_item(int on) { set_grid_snap(on); }

void pnorm_item(int on) {
  // Each normals toggle stores 0 or 1 and redraws at once.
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
void preview_item(int) { toggle_preview(); }

constexpr menu_item_command display_items[] = {
    {display_item::coordinates, coords_item}, {display_item::crosshair, crosshair_item},
    {display_item::axes, axes_item}, {display_item::object_list, object_list_item},
    {display_item::other_objects, others_item},
    {display_item::distance_tool, dtool_item}, {display_item::undo, undo_item},
    {display_item::grid, grid_item}, {display_item::snap, snap_item},
    {display_item::poly_normals, pnorm_item}, {display_item::vertex_normals, vnorm_item},
    {display_item::display_options, disp_options_item}, {display_item::more_options, more_options_item},
    {display_item::console, console_item}, {display_item::preview, preview_item},
};

// A menu's entries with their count, taken with std::size so no table length is written by hand.
struct menu_table {
  const menu_item_command* items;
  size_t count;
};

// An entry's position is the menu number run_menu_command receives: 0 File, 1 Edit, 2 View, 3
// Create, 4 Tools, 5 Display. A new menu needs its table at the matching index.
constexpr menu_table menus[] = {
    {file_items, std::size(file_items)},   {edit_items, std::size(edit_items)},
    {view_items, std::size(view_items)},   {create_items, std::size(create_items)},
    {tools_items, std::size(tools_items)}, {display_items, std::size(display_items)},
};

}  // namespace

void run_menu_command(int menu, int item, int checked) {
  // A menu number outside the array is ignored, as is an item id that no entry of its table holds.
  if (menu < 0 || menu >= static_cast<int>(std::size(menus))) return;
  const menu_table& table = menus[menu];
  for (size_t i = 0; i < table.count; ++i)
    if (table.items[i].item == item) {
      table.items[i].command(checked);
      return;
    }
}
