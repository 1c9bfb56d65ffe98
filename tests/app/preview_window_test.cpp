// The preview window: opened and closed from the Display menu, the key, its
// Close button and the frame; its picture is exactly the one gimblet-tool
// render makes for the same view and size, follows changes when the program
// goes back to wait, turns with a drag, zooms by keys and the wheel, resets, and shows
// every object when asked.
#include <algorithm>

#include "app/preview_window.h"
#include "model/object.h"
#include "scene/scene_render.h"
#include "support/app_session.h"
#include "support/mesh_builders.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"

namespace {

class preview_window_test : public app_session {
 protected:
  ui_window* window() const { return ui_find_window(editor.display, "preview"); }
  bool checked() const { return hl_menu_item_of(main_window(), menu_display, display_item::preview)->checked; }

  object* cube(const char* name, double at_x, rgb colour) {
    const std::vector<vec3> c = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    std::vector<vec3> moved;
    for (vec3 p : c) moved.push_back(p + vec3{at_x, 0, 0});
    return make_object(name, moved,
                       {{{1, 2, 6, 5}, colour}, {{3, 7, 6, 2}, colour}, {{0, 3, 2, 1}, colour},
                        {{0, 4, 7, 3}, colour}, {{0, 1, 5, 4}, colour}, {{4, 5, 6, 7}, colour}});
  }

  void open_on(object* obj, int w = 160, int h = 120) {
    set_current_object(obj);
    menu(menu_display, display_item::preview);
    hl_queue_resize("preview", w, h + preview_picture_top());
    run();
    refresh_preview();  // as the main loop does before it waits
  }

  // The window's picture area, row-major.
  std::vector<uint32_t> shown() const {
    const ui_window* w = window();
    const int top = preview_picture_top();
    return {w->fb.pixels.begin() + static_cast<long>(top) * w->fb.width, w->fb.pixels.end()};
  }

  std::vector<uint32_t> rendered(const std::vector<const object*>& objects, const scene_view& view) const {
    depth_picture pic;
    render_scene(objects, view, window()->client_w, window()->client_h - preview_picture_top(), pic);
    return pic.pixels;
  }
};

TEST_F(preview_window_test, OpensFromMenuAndKeyClosesByButtonAndFrame) {
  start_ok();
  menu(menu_display, display_item::preview);
  ASSERT_TRUE(ui_window_is_open(window()));
  EXPECT_TRUE(checked());
  hl_queue_gadget_click("preview", preview_close);
  run();
  EXPECT_FALSE(ui_window_is_open(window()));
  EXPECT_FALSE(checked());
  keys("P");
  EXPECT_TRUE(ui_window_is_open(window()));
  hl_queue_close("preview");
  run();
  EXPECT_FALSE(ui_window_is_open(window()));
  EXPECT_FALSE(checked());
}

TEST_F(preview_window_test, PictureEqualsTheToolsForTheSameViewAndSize) {
  start_ok();
  object* obj = cube("box", 0, {200, 120, 40});
  open_on(obj);
  const scene_view tools_default;  // gimblet-tool render without --view
  const std::vector<uint32_t> picture = shown();
  EXPECT_EQ(picture, rendered({obj}, tools_default));
  EXPECT_NE(std::count(picture.begin(), picture.end(), tools_default.background), static_cast<long>(picture.size()));
}

TEST_F(preview_window_test, FollowsChangesWhenTheProgramGoesBackToWait) {
  start_ok();
  object* obj = cube("box", 0, {200, 120, 40});
  open_on(obj);
  const std::vector<uint32_t> before = shown();
  for (poly* p = obj->poly; p; p = p->next) p->color = rgb{40, 200, 40};
  EXPECT_EQ(shown(), before);  // nothing until the program waits again
  refresh_preview();
  EXPECT_NE(shown(), before);
  scene_view view;
  EXPECT_EQ(shown(), rendered({obj}, view));
}

TEST_F(preview_window_test, DragTurnsKeysZoomAndReset) {
  start_ok();
  object* obj = cube("box", 0, {200, 120, 40});
  open_on(obj);
  const scene_view start = preview_window.view;
  const int y = preview_picture_top() + 50;
  hl_queue_mouse_move("preview", 60, y);
  hl_queue_button_down("preview", 1);
  hl_queue_mouse_move("preview", 80, y - 10);
  hl_queue_button_up("preview", 1);
  run();
  EXPECT_DOUBLE_EQ(preview_window.view.azimuth, start.azimuth - 10.0);   // dragged right: turned right
  EXPECT_DOUBLE_EQ(preview_window.view.elevation, start.elevation - 5.0);  // dragged up: seen from lower
  EXPECT_EQ(shown(), rendered({obj}, preview_window.view));
  hl_queue_keys("preview", "+");
  run();
  const double keyed = preview_window.view.zoom;
  EXPECT_GT(keyed, start.zoom);
  hl_queue_wheel("preview", 2);  // two notches away: two steps in
  run();
  EXPECT_DOUBLE_EQ(preview_window.view.zoom, keyed * 1.25 * 1.25);
  hl_queue_wheel("preview", -2);
  run();
  EXPECT_DOUBLE_EQ(preview_window.view.zoom, keyed);
  EXPECT_EQ(shown(), rendered({obj}, preview_window.view));
  hl_queue_keys("preview", "r");
  run();
  EXPECT_EQ(preview_window.view.azimuth, start.azimuth);
  EXPECT_EQ(preview_window.view.zoom, start.zoom);
  EXPECT_EQ(shown(), rendered({obj}, start));
}

TEST_F(preview_window_test, AllObjectsToggleShowsTheOthers) {
  start_ok();
  object* left = cube("left", -3, {200, 40, 40});
  object* right = cube("right", 3, {40, 40, 200});
  open_on(left);
  scene_view view;
  EXPECT_EQ(shown(), rendered({left}, view));
  hl_queue_gadget_click("preview", preview_all_objects);
  run();
  std::vector<const object*> all;
  for (const object* obj = object_list.first_object; obj; obj = obj->next) all.push_back(obj);
  ASSERT_GE(all.size(), 3u);  // start-up's own object, left and right
  EXPECT_EQ(shown(), rendered(all, view));
  EXPECT_NE(std::find(all.begin(), all.end(), right), all.end());
}

}  // namespace
