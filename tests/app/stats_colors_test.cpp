// The statistics window, the colours requester and recolouring the selection,
// through the real resource file's windows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "app/settings.h"
#include "app/stats_colors.h"
#include "model/core_settings.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/mesh_corpus.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

class stats_colors_test : public app_session {
 protected:
  // What the statistics window shows, by text row (one text per row).
  std::map<int, std::string> stats_rows() {
    // Each logged text draw in the statistics window is filed under the text row of its top (y
    // less the baseline); a later draw on the same row replaces an earlier one, so the map holds
    // what is last shown on each row.
    std::map<int, std::string> rows;
    ui_window* w = ui_find_window(editor.display, "object_stats");
    for (const hl_text_draw& t : hl_text_log())
      if (t.window == w) rows[ui_y_row(editor.display, t.y - hl_baseline)] = t.text;
    return rows;
  }
  std::map<int, std::string> stats_of(const corpus_mesh* m) {
    if (m) build_mesh(current(), *m);
    // Clearing the headless log first means the rows gathered afterwards come only from this
    // opening of the window, not from earlier draws.
    hl_reset();
    menu(4, 18);
    return stats_rows();
  }
  ui_pixel swatch_pixel(int row) {
    ui_window* w = ui_find_window(editor.display, "set_colors");
    const int x = ui_column_x(editor.display, 15) + 25, y = ui_row_y(editor.display, row) + 6;
    // Row-major framebuffer lookup: pixel (x, y) sits at y * width + x.
    return w->fb.pixels[static_cast<size_t>(y) * w->fb.width + x];
  }
};

TEST_F(stats_colors_test, empty_object_shows_only_the_totals) {
  start_ok();
  const auto rows = stats_of(nullptr);
  EXPECT_EQ(rows, (std::map<int, std::string>{{0, "Totals: 0 verts, 0 polys, 0 lines"}}));
  EXPECT_TRUE(ui_window_is_open(ui_find_window(editor.display, "object_stats")));
  hl_queue_gadget_click("object_stats", 1);
  run();
  EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "object_stats")));
}

TEST_F(stats_colors_test, one_vertex_has_distances_but_no_extents) {
  start_ok();
  // A single vertex at (3, 4, 0): its distance from the origin would be 5, yet every distance row
  // reads 0, so the centre used is the vertex itself; with one vertex there are no extent or edge
  // rows.
  const corpus_mesh one{"one", {{3, 4, 0}}, {}, {}};
  const auto rows = stats_of(&one);
  EXPECT_EQ(rows, (std::map<int, std::string>{{0, "Totals: 1 verts, 0 polys, 0 lines"},
                                               {1, "Distances:"},
                                               {2, "center to nearest vert: 0.000000"},
                                               {3, "center to farthest vert: 0.000000"},
                                               {4, "center to average vert: 0.000000"}}));
}

TEST_F(stats_colors_test, cube_statistics) {
  start_ok();
  const auto rows = stats_of(&corpus("cube"));
  // The cube spans -1..1 on each axis, so each corner lies sqrt(1+1+1) ≈ 1.732051 from the centre;
  // all eight are equally far, which is why nearest, farthest and average match.
  const double half_diagonal = std::sqrt(3.0);
  char distance[64];
  std::snprintf(distance, sizeof distance, "center to nearest vert: %f", half_diagonal);
  EXPECT_EQ(rows, (std::map<int, std::string>{{0, "Totals: 8 verts, 6 polys, 0 lines"},
                                               {1, " (6 polys of 4 sides)"},
                                               {2, "Distances:"},
                                               {3, distance},
                                               {4, std::string("center to farthest vert: ") + (distance + 24)},
                                               {5, std::string("center to average vert: ") + (distance + 24)},
                                               {6, "Extents:"},
                                               {7, "X: -1.000000, 1.000000"},
                                               {8, "Y: -1.000000, 1.000000"},
                                               {9, "Z: -1.000000, 1.000000"},
                                               {10, "Shortest poly edge length: 2.000000"},
                                               {11, "Longest poly edge length: 2.000000"},
                                               {12, "Average poly edge length: 2.000000"}}));
}

TEST_F(stats_colors_test, big_polys_count_in_the_totals_only) {
  start_ok();
  const auto rows = stats_of(&corpus("big_poly"));
  // Row 1 goes straight to the distances: unlike the cube's " (6 polys of 4 sides)" row, no row
  // breaks this polygon out by side count.
  EXPECT_EQ(rows.at(0), "Totals: 24 verts, 1 polys, 0 lines");
  EXPECT_EQ(rows.at(1), "Distances:");
}

TEST_F(stats_colors_test, palette_changes_only_on_apply) {
  start_ok();
  const view_settings_record before = view_settings;
  struct row {
    int closing_gadget;  // 0: the window is closed instead
    bool applied;
  };
  // The applying row runs last, so the two earlier rows can still compare the settings against the
  // snapshot taken before the loop.
  for (const row r : {row{8, false}, row{0, false}, row{7, true}}) {
    SCOPED_TRACE(r.closing_gadget);
    menu(2, 15);
    ui_window* w = ui_find_window(editor.display, "set_colors");
    ASSERT_TRUE(ui_window_is_open(w));
    EXPECT_EQ(swatch_pixel(0), ui_color_pixel(view_settings.bg_color));
    EXPECT_EQ(swatch_pixel(1), ui_color_pixel(view_settings.vert_color));
    hl_queue_color_answer(10, 20, 30);
    hl_queue_gadget_click(w, 3);  // poly colour
    hl_queue_color_cancel();
    hl_queue_gadget_click(w, 1);  // background: cancelled
    run();
    // The swatch shows the picked colour at once and the cancelled pick leaves the background
    // swatch alone, while view_settings stays unchanged until the closing step decides.
    EXPECT_EQ(swatch_pixel(2), ui_make_pixel(10, 20, 30));
    EXPECT_EQ(swatch_pixel(0), ui_color_pixel(view_settings.bg_color));
    if (r.closing_gadget) hl_queue_gadget_click(w, r.closing_gadget);
    else hl_queue_close(w);
    run();
    EXPECT_FALSE(ui_window_is_open(w));
    EXPECT_EQ(view_settings.poly_color, r.applied ? ui_rgb(10, 20, 30) : before.poly_color);
    EXPECT_EQ(view_settings.bg_color, before.bg_color);
  }
}

TEST_F(stats_colors_test, paint_gadget_recolours_what_counts_as_selected) {
  start_ok();
  struct row {
    uint8_t require_allv;
    bool recoloured;
  };
  // Only vertex 0 is selected, a corner of the first quad; with require_allv 0 a polygon counts as
  // selected when any of its vertices is, with 1 it does not count here.
  for (const row r : {row{0, true}, row{1, false}}) {
    SCOPED_TRACE(r.require_allv);
    // Emptying the object each round keeps the first round's recolouring from carrying into the
    // second.
    empty_object(current());
    build_mesh(current(), corpus("quad_strip"));
    core_settings.require_allv = r.require_allv;
    core_settings.current_colour = rgb{1, 2, 3};
    select_vertex(&current()->vertex[0]);  // a corner of the first quad only
    const int unsaved = current()->unsaved_changes;
    gadget(17);
    // Polygons are kept newest first, so the head of the list is the second quad and its next is
    // the quad holding vertex 0.
    const poly* first = current()->poly->next;  // listed newest first
    EXPECT_EQ(first->color == (rgb{1, 2, 3}), r.recoloured);
    EXPECT_FALSE(current()->poly->color == (rgb{1, 2, 3}));
    // Painting through the gadget leaves the unsaved-change count where it was.
    EXPECT_EQ(current()->unsaved_changes, unsaved);
  }
}

}  // namespace
