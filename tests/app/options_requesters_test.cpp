// The "disp_options" and "more_options" requesters on the program's own
// resource file: filling from the settings, applying, cancelling and the
// Return focus chain.
#include "app/options_requesters.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "model/core_settings.h"
#include "model/vertex_limit.h"
#include "support/app_session.h"
#include "support/headless_fixture.h"
#include "toolkit/resource_file.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

class OptionsRequesters : public headless_fixture {
 protected:
  void SetUp() override {
    headless_fixture::SetUp();
    ASSERT_EQ(load_resource_file(editor.display, GIMBLET_SOURCE_DIR "/resources/gim_194.prf"), 0);
  }
  ui_window* window(const char* name) { return ui_find_window(editor.display, name); }
};

TEST_F(OptionsRequesters, DisplayOptionsFillFromSettingsAndApply) {
  view_settings.grid_on = 0;  // no grid drawing in the way
  view_settings.grid_lines = 1;
  view_settings.show_move_as = 2;
  view_settings.vgrid_x = 30.0;
  open_disp_options();
  ui_window* w = window("disp_options");
  ASSERT_TRUE(ui_window_is_open(w));
  EXPECT_DOUBLE_EQ(ui_get_float(w, 1), 30.0);
  EXPECT_EQ(ui_get_state(w, 5), 0);  // dots toggle is the inverse of grid_lines
  EXPECT_EQ(ui_get_state(w, 6), 0);
  EXPECT_EQ(ui_get_state(w, 7), 1);
  EXPECT_EQ(ui_get_state(w, 8), 0);

  hl_queue_type_text(w, 2, "12.5");
  hl_queue_type_text(w, 9, "7");
  hl_queue_gadget_click(w, 5);
  hl_queue_gadget_click(w, 8);
  hl_queue_gadget_click(w, 12);
  hl_dispatch();
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_DOUBLE_EQ(view_settings.vgrid_x, 30.0);
  EXPECT_DOUBLE_EQ(view_settings.vgrid_y, 12.5);
  EXPECT_EQ(view_settings.lt_verts, 7);
  EXPECT_EQ(view_settings.grid_lines, 0);
  EXPECT_EQ(view_settings.show_move_as, 3);
}

TEST_F(OptionsRequesters, CancelAndCloseStoreNothing) {
  view_settings.grid_on = 0;
  for (bool by_close : {false, true}) {
    open_disp_options();
    ui_window* w = window("disp_options");
    hl_queue_type_text(w, 1, "99");
    if (by_close) hl_queue_close(w);
    else hl_queue_gadget_click(w, 13);
    hl_dispatch();
    EXPECT_FALSE(ui_window_is_open(w));
    EXPECT_DOUBLE_EQ(view_settings.vgrid_x, 25.0);
  }
}

TEST_F(OptionsRequesters, ReturnMovesAlongTheFieldsAndAppliesOnTheLast) {
  view_settings.grid_on = 0;
  open_disp_options();
  ui_window* w = window("disp_options");
  const int chain[] = {1, 2, 3, 4, 9};
  const int next[] = {2, 3, 4, 9, 11};
  for (int i = 0; i < 5; ++i) {
    hl_queue_text_return(w, chain[i]);
    hl_dispatch();
    EXPECT_EQ(hl_focus_gadget(), next[i]) << "after field " << chain[i];
  }
  // Return on the last field applies and closes; the window is gone before
  // any focus change could be reported.
  hl_queue_type_text(w, 11, "8", hl_end_stay);
  hl_queue_text_return(w, 11);
  hl_dispatch();
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_EQ(settings.display_depth, 8);
}

TEST_F(OptionsRequesters, ApplyingWithTheGridOnLeavesTheViewAsItWas) {
  // The grid lies beneath the scene: applying redraws the view, so with
  // unchanged spacings the main window's pixels come back unchanged.
  ui_window* main = window("gim");
  ASSERT_EQ(ui_open_window(main, editor.screen), 0);
  editor.main_window = main;
  view_settings.grid_on = 1;
  view_settings.grid_lines = 1;
  layout_view();
  redraw_view();
  open_disp_options();
  ui_window* w = window("disp_options");
  const auto before = main->fb.pixels;
  hl_queue_gadget_click(w, 12);
  hl_dispatch();
  EXPECT_EQ(main->fb.pixels, before);
}

TEST_F(OptionsRequesters, MoreOptionsFillAndApply) {
  view_settings.rot_free = 1;
  core_settings.center_mode = 1;
  open_more_options();
  ui_window* w = window("more_options");
  ASSERT_TRUE(ui_window_is_open(w));
  EXPECT_EQ(ui_get_state(w, 1), 1);
  EXPECT_EQ(ui_get_state(w, 2), 0);
  EXPECT_EQ(ui_get_state(w, 5), 1);
  EXPECT_EQ(ui_get_state(w, 7), 1);
  EXPECT_EQ(ui_get_state(w, 10), 1);
  EXPECT_EQ(ui_get_long(w, 11), 2000);

  hl_queue_gadget_click(w, 2);
  hl_queue_gadget_click(w, 4);
  hl_queue_gadget_click(w, 8);
  hl_queue_gadget_click(w, 9);
  hl_queue_type_text(w, 3, "15");
  hl_queue_type_text(w, 12, "50", hl_end_stay);
  hl_queue_text_return(w, 12);  // Return on the last field applies
  hl_dispatch();
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_EQ(view_settings.rot_free, 0);
  EXPECT_EQ(view_settings.rot_degrees, 15);
  EXPECT_EQ(view_settings.scale_free, 1);
  EXPECT_EQ(core_settings.center_mode, 2);
  EXPECT_EQ(core_settings.assume_poly, 1);
  EXPECT_EQ(core_settings.operation_buf, 50);
}

// Field 15 holds max_vertices: filled from the setting, clamped on apply,
// and Return there applies like the last field of the chain.
TEST_F(OptionsRequesters, MoreOptionsCarryTheVertexLimit) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"65535", 65535}, {"2000", 2000}, {"5", 20}};
  for (const auto& c : cases) {
    open_more_options();
    ui_window* w = window("more_options");
    EXPECT_EQ(ui_get_long(w, 15), max_vertices());
    hl_queue_type_text(w, 15, c.typed, hl_end_stay);
    hl_queue_text_return(w, 15);
    hl_dispatch();
    EXPECT_FALSE(ui_window_is_open(w));
    EXPECT_EQ(max_vertices(), c.stored) << c.typed;
  }
  open_more_options();
  ui_window* w = window("more_options");
  hl_queue_type_text(w, 15, "9000");
  hl_queue_gadget_click(w, 14);  // cancel
  hl_dispatch();
  EXPECT_EQ(max_vertices(), 20);
}

// Applying new grid spacings leaves the view as a full redraw draws it,
// whatever grid style comes before and after: dots are set in the last pen,
// not inverted, so they cannot be wiped by drawing them again.
using disp_options_session = app_session;

TEST_F(disp_options_session, ApplyingShowsTheGridAsARedrawDoes) {
  start_ok();
  const struct {
    int lines_before, lines_after;
  } cases[] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lines " << c.lines_before << " -> " << c.lines_after);
    view_settings.grid_lines = c.lines_before;
    view_settings.vgrid_x = view_settings.vgrid_y = 25.0;
    redraw_view();
    open_disp_options();
    ui_window* w = ui_find_window(editor.display, "disp_options");
    if (c.lines_before != c.lines_after) hl_queue_gadget_click(w, 5);
    hl_queue_type_text(w, 1, "40");
    hl_queue_type_text(w, 2, "40");
    hl_queue_gadget_click(w, 12);
    run();
    ASSERT_EQ(view_settings.grid_lines, c.lines_after);
    ASSERT_EQ(view_settings.vgrid_x, 40.0);
    const std::vector<ui_pixel> applied = main_window()->fb.pixels;
    redraw_view();
    EXPECT_TRUE(applied == main_window()->fb.pixels) << "the view differs from a redraw";
  }
}

}  // namespace

// Numbers beyond what a setting holds are clamped into it, never wrapped:
// 40000 undo buffer bytes in a 16-bit setting once read back as -25536.
TEST_F(OptionsRequesters, FieldsClampToWhatTheirSettingsHold) {
  open_more_options();
  ui_window* w = window("more_options");
  hl_queue_type_text(w, 3, "70000");
  hl_queue_type_text(w, 6, "-99999");
  hl_queue_type_text(w, 11, "40000");
  hl_queue_type_text(w, 12, "-5");
  hl_queue_gadget_click(w, 13);  // apply
  hl_dispatch();
  EXPECT_EQ(view_settings.rot_degrees, 32767);
  EXPECT_EQ(view_settings.scale_step, -32768);
  EXPECT_EQ(core_settings.action_buf, 32767);
  EXPECT_EQ(core_settings.operation_buf, 0);

  open_disp_options();
  w = window("disp_options");
  hl_queue_type_text(w, 9, "99999");
  hl_queue_gadget_click(w, 12);  // apply
  hl_dispatch();
  EXPECT_EQ(view_settings.lt_verts, 32767);
}

// Field 16 holds the autosave interval in seconds: 0 turns autosave off.
TEST_F(OptionsRequesters, MoreOptionsCarryTheAutosaveInterval) {
  open_more_options();
  ui_window* w = window("more_options");
  EXPECT_EQ(ui_get_long(w, 16), 30);
  hl_queue_type_text(w, 16, "0", hl_end_stay);
  hl_queue_text_return(w, 16);
  hl_dispatch();
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_EQ(settings.autosave_seconds, 0);
}
