// A headless program with an open main window whose client area is
// view_fixture::width x view_fixture::height, laid out as the view.
#pragma once
#include "model/object.h"
#include "support/headless_fixture.h"
#include "toolkit/platform.h"
#include "views/view_geometry.h"

class view_fixture : public headless_fixture {
 protected:
  static constexpr int width = 640, height = 480;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(headless_fixture::SetUp());
    ui_window* w =
        ui_build_window(editor.display, "gim", "gim", 0, 0, width + hl_border_w, height + hl_border_h, wf_pixel);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ui_open_window(w, editor.screen), 0);
    editor.main_window = w;
    layout_view();
  }

  // A new, empty object of `capacity` vertices as the current one, in obj.
  void make_current_object(int capacity) {
    obj = new_object(capacity);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
  }

  const std::vector<ui_pixel>& pixels() const { return editor.main_window->fb.pixels; }
  ui_pixel pixel(int x, int y) const { return raster_get(editor.main_window->fb, x, y); }

  object* obj = nullptr;  // set by make_current_object
};
