// Every window of the program's resource file opens on the Win32 layer with
// its controls where the core placed them, no two controls overlap, and the
// main window's controls stay inside the gadget strip left of the view, with
// whatever fonts the system has (the Windows stage runs these once without
// Wine's own fonts too).
#include <vector>

#include "toolkit/resource_file.h"
#include "win_fixture.h"

namespace {
const char* const window_names[] = {"gim",          "object_list",     "warn_overflow", "warn_unsaved", "about_gim",
                                    "shortcuts",    "get_name",        "disp_options",  "more_options", "create_poly",
                                    "create_globe", "create_torus",    "create_cylinder", "create_box", "move",
                                    "stellate",     "extrude",         "flip_swap",     "spin",         "merge_verts",
                                    "object_stats", "set_colors",      "tesselate"};

RECT control_rect(HWND frame, HWND control) {
  RECT rc;
  GetWindowRect(control, &rc);
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}
}  // namespace

TEST_F(win_fixture, every_resource_window_opens) {
  // The build keeps a copy of the resource file beside the test program.
  ASSERT_EQ(load_resource_file(display, "gim_194.prf"), 0);
  for (const char* name : window_names) {
    ui_window* w = ui_open_window_by_name(name, screen);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(ui_window_is_open(w), 1) << name;
    EXPECT_TRUE(IsWindowVisible(frame(w))) << name;
    RECT client;
    GetClientRect(frame(w), &client);
    EXPECT_EQ(client.right, w->client_w) << name;
    EXPECT_EQ(w->fb.width, w->client_w) << name;
    EXPECT_EQ(w->fb.height, w->client_h) << name;
    for (int i = 0; i < w->gadget_count; ++i) {
      HWND c = control(w, w->gadgets[i]->id);
      ASSERT_NE(c, nullptr) << name;
      RECT rc;
      GetWindowRect(c, &rc);
      MapWindowPoints(nullptr, frame(w), reinterpret_cast<POINT*>(&rc), 2);
      EXPECT_EQ(rc.left, w->gadgets[i]->x) << name;
    }
    ui_close_window(w);
    EXPECT_FALSE(IsWindowVisible(frame(w))) << name;
  }
}

TEST_F(win_fixture, main_window_controls_stay_inside_the_gadget_strip) {
  constexpr int strip_width = 120;  // the editor's view starts there
  ASSERT_EQ(load_resource_file(display, "gim_194.prf"), 0);
  ui_window* w = ui_open_window_by_name("gim", screen);
  ASSERT_NE(w, nullptr);
  const int scale = win_frame_of(w)->scale;  // frames and controls are in screen pixels
  int in_strip = 0;
  for (int i = 0; i < w->gadget_count; ++i) {
    const RECT rc = control_rect(frame(w), control(w, w->gadgets[i]->id));
    if (rc.left >= strip_width * scale) continue;
    ++in_strip;
    EXPECT_LE(rc.right, strip_width * scale) << w->gadgets[i]->text;
  }
  EXPECT_GT(in_strip, 20);
}

TEST_F(win_fixture, cells_hold_text_of_either_font_and_no_controls_overlap) {
  HDC dc = GetDC(nullptr);
  TEXTMETRICW fixed = {};
  HGDIOBJ old = SelectObject(dc, win_layer.fixed_font);
  GetTextMetricsW(dc, &fixed);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  EXPECT_LE(fixed.tmAveCharWidth, display->char_width);
  EXPECT_LE(fixed.tmHeight, display->char_height);
  EXPECT_LE(fixed.tmAscent, display->baseline);
  EXPECT_LE(display->baseline - fixed.tmAscent + fixed.tmHeight, display->line_height);

  ASSERT_EQ(load_resource_file(display, "gim_194.prf"), 0);
  for (const char* name : window_names) {
    ui_window* w = ui_open_window_by_name(name, screen);
    ASSERT_NE(w, nullptr) << name;
    std::vector<RECT> rects;
    for (int i = 0; i < w->gadget_count; ++i) rects.push_back(control_rect(frame(w), control(w, w->gadgets[i]->id)));
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &rects[i], &rects[j]))
            << name << ": gadgets " << w->gadgets[i]->id << " and " << w->gadgets[j]->id << " at " << rects[i].top << ", " << rects[j].top;
      }
    ui_close_window(w);
  }
}
