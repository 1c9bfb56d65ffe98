// The progress read-out of the core's long loops in the view: the NFF and
// PLG writers step every 10 vertices and polys and 1 at the end, the NFF
// reader every 40.
#include <gtest/gtest.h>

#include "formats/nff_format.h"
#include "formats/plg_format.h"
#include "support/headless_fixture.h"
#include "support/mesh_builders.h"
#include "support/scratch_files.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"

namespace {
class Progress : public headless_fixture, public scratch_files {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(headless_fixture::SetUp());
    ui_window* w = ui_build_window(editor.display, "gim", "gim", 0, 0, 640 + hl_border_w, 480 + hl_border_h, wf_pixel);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ui_open_window(w, editor.screen), 0);
    editor.main_window = w;
    layout_view();
  }
  std::vector<std::string> texts() { return hl_texts_drawn(editor.main_window); }
};
}  // namespace

TEST_F(Progress, WritersStepEveryTenAndEndWithDone) {
  object* obj = make_big_object("o", 25);  // 25 vertices, 23 polys
  ASSERT_EQ(write_nff_file(obj, path("o.nff").c_str()), st_ok);
  const std::vector<std::string> expected = {"Working(", " 40%)", " 80%)", " 43%)", " 87%)", "Done                "};
  EXPECT_EQ(texts(), expected);
  hl_reset();
  ASSERT_EQ(write_plg_file(obj, path("o.plg").c_str()), st_ok);
  EXPECT_EQ(texts(), expected);
}

TEST_F(Progress, NffReaderStepsEveryForty) {
  object* obj = make_big_object("o", 85);  // 85 vertices, 83 polys
  ASSERT_EQ(write_nff_file(obj, path("o.nff").c_str()), st_ok);
  hl_reset();
  ASSERT_NE(read_nff_file(path("o.nff").c_str()), nullptr);
  const std::vector<std::string> expected = {"Working(", " 47%)", " 94%)", " 48%)", " 96%)"};
  EXPECT_EQ(texts(), expected);
}
