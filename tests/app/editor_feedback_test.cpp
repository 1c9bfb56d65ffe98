// The editor's side of the core's feedback record: after the program-wide
// reset the record points at the views and the console, elements are drawn
// and wiped in the settings' colours, and a change of poly facing redraws
// only where the view shows facing.
#include <gtest/gtest.h>

#include "model/feedback.h"
#include "model/object.h"
#include "model/vertices.h"
#include "toolkit/raster.h"
#include "views/editor_state.h"
#include "views/view_fixture.h"
#include "views/view_state.h"

namespace {

class editor_feedback_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    ASSERT_NO_FATAL_FAILURE(make_current_object(50));
    view_settings.vert_color = ui_pen(14);
    view_settings.bg_color = ui_pen(0);
  }
};

TEST_F(editor_feedback_test, ConsoleTextGoesToTheConsoleWindow) {
  const size_t before = hl_console_output().size();
  console_printf("%d verts.\n", 12);
  console_print("done\n");
  EXPECT_EQ(hl_console_output().substr(before), "12 verts.\ndone\n");
}

TEST_F(editor_feedback_test, VerticesAreDrawnAndWipedInTheSettingsColours) {
  vertex* v = add_vertex(obj, vec3{}, nullptr, nullptr, 0, 1);
  ASSERT_NE(v, nullptr);  // adding projected it (change_moved)
  const int x = view_state.center_x, y = view_state.center_y;
  feedback.vertex_changed(v, change_added);
  EXPECT_EQ(pixel(x, y), ui_pen_pixel(14));
  feedback.vertex_changed(v, change_removed);
  EXPECT_EQ(pixel(x, y), ui_pen_pixel(0));
}

TEST_F(editor_feedback_test, FacingChangesRedrawOnlyWhereTheViewShowsFacing) {
  struct {
    uint8_t pnorm_show, hide_back;
    bool redrawn;
  } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.pnorm_show) << int(c.hide_back));
    view_settings.pnorm_show = c.pnorm_show;
    view_state.hide_back = c.hide_back;
    const int x = view_state.left + 5, y = view_state.top + 40;  // clear of grid, axes and read-outs
    raster_plot(editor.main_window->fb, x, y, ui_pen_pixel(9), raster_replace);
    feedback.object_changed(1);
    EXPECT_EQ(pixel(x, y) != ui_pen_pixel(9), c.redrawn);
    feedback.object_changed(0);  // a whole change always redraws
    EXPECT_NE(pixel(x, y), ui_pen_pixel(9));
  }
}

TEST_F(editor_feedback_test, TheCurrentObjectNamesTheTitle) {
  set_object_name(obj, "teapot");
  feedback.current_object_changed();
  EXPECT_EQ(hl_window_of(editor.main_window)->title, "Gimblet V1.94 - teapot");
}

}  // namespace
