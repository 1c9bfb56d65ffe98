// The main window's named menu items and gadgets against the resource file:
// every name must reach the item or button the file labels so, or a command
// would act on its neighbour.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/menu_commands.h"
#include "support/headless_fixture.h"
#include "toolkit/resource_file.h"
#include "views/main_window_ids.h"

namespace {

// Loads the resource file into the headless display and finds the window named "gim". Any failure
// here is fatal, so no test below runs against a missing window.
class main_window_ids_test : public headless_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(headless_fixture::SetUp());
    // load_resource_file must return 0, otherwise the window lookup below would have nothing to
    // find.
    ASSERT_EQ(load_resource_file(editor.display, GIMBLET_SOURCE_DIR "/resources/gim_194.prf"), 0);
    gim = ui_find_window(editor.display, "gim");
    ASSERT_NE(gim, nullptr);
  }
  ui_window* gim = nullptr;
};

// Pairs a named menu and item index with the label the resource file must give that item.
struct item_case {
  int menu, item;
  const char* label;
};

// The table is grouped by menu. recent_first and recent_first + 7 check the first and eighth
// recent-file slots, which read "1 (no recent file)" and "8 (no recent file)" while empty.
// "Import…" and "Export…" use a single ellipsis character, while the older items use three dots.
// Both the Edit and Display menus have an item labelled "Undo", reached through different names.
constexpr item_case item_cases[] = {
    {menu_file, file_item::load_nff, "Load NFF..."},
    {menu_file, file_item::load_geo, "Load GEO..."},
    {menu_file, file_item::load_plg, "Load PLG..."},
    {menu_file, file_item::load_3d, "Load 3D..."},
    {menu_file, file_item::save_nff, "Save NFF..."},
    {menu_file, file_item::save_all_nff, "Save All as NFF..."},
    {menu_file, file_item::save_geo, "Save GEO..."},
    {menu_file, file_item::save_plg, "Save PLG..."},
    {menu_file, file_item::export_pov, "Export POV..."},
    {menu_file, file_item::save_3d, "Save 3D..."},
    {menu_file, file_item::new_object, "New"},
    {menu_file, file_item::save_options, "Save Options"},
    {menu_file, file_item::about, "About Gimblet..."},
    {menu_file, file_item::shortcuts, "Keyboard Shortcuts..."},
    {menu_file, file_item::quit, "Quit"},
    {menu_file, file_item::import_file, "Import…"},
    {menu_file, file_item::export_file, "Export…"},
    {menu_file, file_item::recent_first, "1 (no recent file)"},
    {menu_file, file_item::recent_first + 7, "8 (no recent file)"},
    {menu_edit, edit_item::cut, "Cut"},
    {menu_edit, edit_item::copy, "Copy"},
    {menu_edit, edit_item::paste, "Paste"},
    {menu_edit, edit_item::duplicate, "Duplicate"},
    {menu_edit, edit_item::delete_selection, "Delete"},
    {menu_edit, edit_item::split, "Split"},
    {menu_edit, edit_item::select_all, "Select All"},
    {menu_edit, edit_item::select_connected, "Select Connected"},
    {menu_edit, edit_item::deselect_all, "Deselect All"},
    {menu_edit, edit_item::cut_to_object, "Cut to New Object"},
    {menu_edit, edit_item::copy_to_object, "Copy to New Object"},
    {menu_edit, edit_item::vertices_only, "Vertices Only"},
    {menu_edit, edit_item::polys_only, "Polys Only"},
    {menu_edit, edit_item::require_all_vertices, "Require All Vertices"},
    {menu_edit, edit_item::undo, "Undo"},
    {menu_edit, edit_item::redo, "Redo"},
    {menu_view, view_item::zoom_fit, "Zoom to Fit"},
    {menu_view, view_item::zoom_in, "Zoom In"},
    {menu_view, view_item::zoom_out, "Zoom Out"},
    {menu_view, view_item::zoom_to_selection, "Zoom to Selection"},
    {menu_view, view_item::reset_zoom, "Reset Zoom"},
    {menu_view, view_item::axes_y_up, "Axes: Y up"},
    {menu_view, view_item::axes_y_down, "Axes: Y down"},
    {menu_view, view_item::axes_z_up, "Axes: Z up"},
    {menu_view, view_item::hide_unselected, "Hide Unselected"},
    {menu_view, view_item::hide_selected, "Hide Selected"},
    {menu_view, view_item::unhide_all, "Unhide All"},
    {menu_view, view_item::hide_back_faces, "Hide Back Faces"},
    {menu_view, view_item::colours, "Colours..."},
    {menu_create, create_item::tetrahedron, "Tetrahedron..."},
    {menu_create, create_item::octahedron, "Octahedron..."},
    {menu_create, create_item::cube, "Cube..."},
    {menu_create, create_item::icosahedron, "Icosahedron..."},
    {menu_create, create_item::dodecahedron, "Pentagonal Dodecahedron..."},
    {menu_create, create_item::rhombic_dodecahedron, "Rhombic Dodecahedron..."},
    {menu_create, create_item::cuboctahedron, "Cuboctahedron..."},
    {menu_create, create_item::globe, "Globe..."},
    {menu_create, create_item::torus, "Torus..."},
    {menu_create, create_item::cylinder, "Cylinder..."},
    {menu_create, create_item::box, "Box..."},
    {menu_create, create_item::cone, "Cone..."},
    {menu_tools, tools_item::center_vertex, "Add Centre Vertex"},
    {menu_tools, tools_item::stellate, "Stellate..."},
    {menu_tools, tools_item::extrude, "Extrude..."},
    {menu_tools, tools_item::tesselate, "Tesselate..."},
    {menu_tools, tools_item::flip_swap, "Flip / Swap..."},
    {menu_tools, tools_item::spin, "Spin..."},
    {menu_tools, tools_item::spherize, "Spherize"},
    {menu_tools, tools_item::flatten, "Flatten"},
    {menu_tools, tools_item::square_edges, "Square Edges"},
    {menu_tools, tools_item::center_object, "Centre Object"},
    {menu_tools, tools_item::orient_polys, "Orient Polys"},
    {menu_tools, tools_item::split_quads, "Split Quads"},
    {menu_tools, tools_item::triangulate, "Triangulate Non-planar"},
    {menu_tools, tools_item::merge_vertices, "Merge Vertices..."},
    {menu_tools, tools_item::remove_redundant, "Remove Redundant Polys"},
    {menu_tools, tools_item::statistics, "Object Statistics"},
    {menu_tools, tools_item::dual, "Dual"},
    {menu_display, display_item::coordinates, "Coordinates"},
    {menu_display, display_item::crosshair, "Crosshair"},
    {menu_display, display_item::axes, "Axes"},
    {menu_display, display_item::object_list, "Object List"},
    {menu_display, display_item::distance_tool, "Distance Tool"},
    {menu_display, display_item::undo, "Undo"},
    {menu_display, display_item::grid, "Grid"},
    {menu_display, display_item::snap, "Snap to Grid"},
    {menu_display, display_item::poly_normals, "Poly Normals"},
    {menu_display, display_item::vertex_normals, "Vertex Normals"},
    {menu_display, display_item::display_options, "Display Options..."},
    {menu_display, display_item::more_options, "More Options..."},
    {menu_display, display_item::console, "Console"},
    {menu_display, display_item::other_objects, "Other Objects"},
    {menu_display, display_item::preview, "Preview"},
};

TEST_F(main_window_ids_test, MenuItemsNameTheItemsTheFileLabelsSo) {
  for (const item_case& c : item_cases) {
    SCOPED_TRACE(c.label);
    // Both bounds are asserted before indexing, so a name past the end of a menu stops the test
    // instead of reading outside the arrays.
    ASSERT_LT(c.menu, gim->menu_count);
    const ui_menu* menu = gim->menus[c.menu];
    ASSERT_LT(c.item, menu->item_count);
    // The label is wrapped in std::string so its text is compared, not its pointer.
    EXPECT_EQ(std::string(menu->items[c.item].label), c.label);
  }
}

// Gadgets are looked up by id through ui_find_gadget, not by position, so each name must match the
// id the resource file gives that button.
TEST_F(main_window_ids_test, GadgetsNameTheButtonsTheFileLabelsSo) {
  const struct {
    int id;
    const char* label;
  } cases[] = {
      {gadget_add_vertex, "+Vert"},       {gadget_delete_vertex, "-Vert"},   {gadget_select_vertex, "Select"},
      {gadget_drag_vertex, "Drag"},       {gadget_add_poly, "+Poly"},        {gadget_add_triangle, "+Tri"},
      {gadget_add_quad, "+Quad"},         {gadget_add_line, "+Line"},        {gadget_delete_poly, "-Poly"},
      {gadget_delete_triangle, "-Tri"},   {gadget_delete_quad, "-Quad"},     {gadget_delete_line, "-Line"},
      {gadget_stretch, "Stretch"},        {gadget_move_selection, "Move"},   {gadget_scale, "Scale"},
      {gadget_rotate, "Rotate"},          {gadget_paint, "Paint"},           {gadget_area_select, "+Area"},
      {gadget_area_deselect, "-Area"},    {gadget_zoom_box, "Box"},          {gadget_front, "Front"},
      {gadget_side, "Side"},              {gadget_top, "Top"},               {gadget_depth_view, "Depth"},
      {gadget_zoom_click, "Click"},       {gadget_weld, "Weld"},             {gadget_distance_tool, "Ruler"},
      {gadget_undo, "Undo"},              {gadget_grid_on, "Grid"},          {gadget_grid_snap, "Snap"},
      {gadget_choose_color, "Choose"},    {gadget_both_sides, "Both sides"}, {gadget_redo, "Redo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ui_gadget* g = ui_find_gadget(gim, c.id);
    // A missing id stops the test before g is dereferenced.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->text, c.label);
  }
}

}  // namespace
