// The whole editor as a user meets it: the default globe, every vertex
// selected, seen from the front, shows a box at every vertex position; the
// Colours requester shows the colours the view is drawn in.
#include <gtest/gtest.h>

#include <set>

#include "app/commands/menu_commands.h"
#include "model/object.h"
#include "model/vertices.h"
#include "support/app_session.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

class selection_view_test : public app_session {
 protected:
  const std::vector<ui_pixel>& view_pixels() const { return main_window()->fb.pixels; }
  ui_pixel view_pixel(int x, int y) const { return raster_get(main_window()->fb, x, y); }
  ui_pixel swatch_pixel(int row) const {
    ui_window* w = ui_find_window(editor.display, "set_colors");
    return raster_get(w->fb, ui_column_x(editor.display, 15) + 25, ui_row_y(editor.display, row) + 6);
  }
};

TEST_F(selection_view_test, SelectAllOnTheDefaultGlobeShowsEveryVertexFromTheFront) {
  start_ok();
  hl_queue_menu("gim", 3, create_item::globe);
  hl_queue_gadget_click("create_globe", 4);  // Create, on the defaults
  run();
  ASSERT_GT(current()->vertices, 100);
  gadget(gadget_front);
  menu(1, edit_item::deselect_all);
  const std::vector<ui_pixel> plain = view_pixels();
  menu(1, edit_item::select_all);
  const std::vector<ui_pixel> selected = view_pixels();
  const int width = main_window()->fb.width;
  std::set<std::pair<int, int>> places, boxed;
  for (int i = 0; i < current()->vertices; ++i) {
    const screen_point& s = current()->vertex[i].screen_position;
    if (s.clip) continue;
    places.insert({s.x, s.y});
    for (int d = -2; d <= 2; ++d)
      for (const auto& [dx, dy] : {std::pair{d, -2}, {d, 2}, {-2, d}, {2, d}}) {
        const size_t at = static_cast<size_t>(s.y + dy) * width + s.x + dx;
        if (selected[at] != plain[at]) boxed.insert({s.x, s.y});
      }
  }
  ASSERT_GT(places.size(), 50u);
  EXPECT_EQ(boxed, places) << "positions without a box: " << places.size() - boxed.size();
  menu(1, edit_item::deselect_all);
  EXPECT_TRUE(view_pixels() == plain);
}

TEST_F(selection_view_test, ColoursRequesterShowsTheColoursDrawn) {
  start_ok();
  // A vertex, a dot grid and the crosshair, off each other's pixels.
  view_settings.grid_on = 1;
  view_settings.grid_lines = 0;
  view_settings.crosshair = 1;
  // Places by the view's horizontal and vertical axes, whichever view is on.
  auto at = [](double h, double v) { return project_view_coords({h, v, 0}); };
  view_state.cursor_point = from_view_coords({7.3, 11.1, 0});
  add_vertex(current(), from_view_coords({-40, 30, 0}), nullptr, nullptr, 0, 1);
  project_object(current());
  struct drawn_at {
    int row;  // the swatch
    clip_point at;
  };
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    redraw_view();
    menu(2, view_item::colours);
    const double gx = view_settings.vgrid_x, gy = view_settings.vgrid_y;
    const clip_point xhair = project_point(view_state.cursor_point);
    const drawn_at places[] = {{0, at(gx / 2, -gy / 2)},
                               {1, at(-40, 30)},
                               {4, at(gx, -gy)},
                               {5, {view_state.left + 3, xhair.y, 0}}};
    for (const drawn_at& d : places)
      EXPECT_EQ(swatch_pixel(d.row), view_pixel(d.at.x, d.at.y)) << "swatch row " << d.row;
  };
  check("start-up colours");
  EXPECT_NE(view_settings.grid_color, view_settings.vert_color) << "dots unlike new vertices";
  ui_window* w = ui_find_window(editor.display, "set_colors");
  hl_queue_color_answer(40, 90, 160);
  hl_queue_gadget_click(w, 5);  // grid colour
  hl_queue_color_answer(200, 120, 10);
  hl_queue_gadget_click(w, 6);  // crosshair colour
  hl_queue_gadget_click(w, 7);  // Apply
  run();
  const clip_point dot = at(view_settings.vgrid_x, -view_settings.vgrid_y);
  EXPECT_EQ(view_pixel(dot.x, dot.y), ui_make_pixel(40, 90, 160)) << "the view is drawn again on Apply";
  check("chosen colours");
}

}  // namespace
