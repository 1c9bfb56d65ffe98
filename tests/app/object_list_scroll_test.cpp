// The object list's scroll bar: the thumb's size and place for lists that
// fit, a few pages and many pages; dragging it and clicking the track
// scroll the list, and the current row still comes back into sight.
#include "app/object_list_scroll.h"
#include "app/object_list_window.h"
#include "model/object.h"
#include "support/app_session.h"
#include "toolkit/color.h"
#include "views/editor_state.h"

namespace {

TEST(scroll_thumb, size_and_place_follow_the_part_in_sight) {
  struct row {
    const char* name;
    int track, total, first;
    int top, bottom;
  };
  // Tracks of 100 pixels, 10 rows in sight, thumbs at least 8 long.
  const row rows[] = {
      {"fits", 100, 5, 0, 0, 100},
      {"fits exactly", 100, 10, 0, 0, 100},
      {"empty list", 100, 0, 0, 0, 100},
      {"19 at the top", 100, 19, 0, 0, 52},
      {"19 in the middle", 100, 19, 4, 21, 73},
      {"19 on the last page", 100, 19, 9, 48, 100},
      {"19 past the last page", 100, 19, 15, 48, 100},
      {"200 at the top", 100, 200, 0, 0, 8},
      {"200 halfway", 100, 200, 95, 46, 54},
      {"200 on the last page", 100, 200, 190, 92, 100},
      {"200 in a track shorter than a thumb", 5, 200, 190, 0, 5},
      {"no track", 0, 200, 0, 0, 0},
  };
  for (const row& r : rows) {
    const scroll_span thumb = scroll_thumb(r.track, 8, r.total, 10, r.first);
    EXPECT_EQ(thumb.top, r.top) << r.name;
    EXPECT_EQ(thumb.bottom, r.bottom) << r.name;
  }
}

TEST(scroll_thumb, the_thumbs_place_gives_the_first_row_back) {
  for (int first = 0; first <= 9; ++first)
    EXPECT_EQ(scroll_first_for(scroll_thumb(100, 8, 19, 10, first).top, 100, 8, 19, 10), first) << first;
  EXPECT_EQ(scroll_first_for(-30, 100, 8, 200, 10), 0);
  EXPECT_EQ(scroll_first_for(92, 100, 8, 200, 10), 190);
  EXPECT_EQ(scroll_first_for(500, 100, 8, 200, 10), 190);
  EXPECT_EQ(scroll_first_for(46, 100, 8, 200, 10), 95);
  EXPECT_EQ(scroll_first_for(50, 100, 8, 5, 10), 0);  // everything fits
}

class object_list_scroll_test : public app_session {
 protected:
  // A session whose list holds `count` objects, the first current.
  void start_with(int count) {
    start_ok();
    for (int i = 1; i < count; ++i) new_object(20);
    refresh_object_list(0);
    rows = object_list_rows();
    ASSERT_GT(rows, 2);
    ASSERT_LT(rows, 19);
  }
  static int index_of(const object* target) {
    int i = 0;
    for (const object* o = object_list.first_object; o && o != target; o = o->next) ++i;
    return i;
  }
  static int top_index() { return index_of(object_list.list_top); }
  ui_pixel pixel(int x, int y) const {
    const ui_window* w = ui_find_window(editor.display, "object_list");
    return w->fb.pixels[static_cast<size_t>(y) * w->fb.width + x];
  }
  static ui_pixel slot(int i) { return ui_color_pixel(editor.display->default_colors[i]); }
  void press_at(int x, int y) {
    hl_queue_mouse_move("object_list", x, y);
    hl_queue_button_down("object_list", 1);
    run();
  }
  void release_at(int x, int y) {
    hl_queue_mouse_move("object_list", x, y);
    hl_queue_button_up("object_list", 1);
    run();
  }
  int rows = 0;
};

// The bar stands at the window's right edge beside the rows; its thumb is
// drawn over the track, as long as the part of the list in sight.
TEST_F(object_list_scroll_test, the_thumb_shows_the_part_in_sight) {
  for (int count : {1, 19, 200}) {
    SCOPED_TRACE(count);
    TearDown();
    SetUp();
    start_with(count);
    const object_list_bar_area bar = object_list_bar();
    const ui_window* w = ui_find_window(editor.display, "object_list");
    EXPECT_EQ(bar.right, w->client_w);
    EXPECT_EQ(bar.top, ui_row_y(editor.display, object_list_first_row));
    EXPECT_EQ(bar.bottom, ui_row_y(editor.display, object_list_first_row + rows));
    const int track = bar.bottom - bar.top - 2;
    const int thumb = bar.thumb_bottom - bar.thumb_top;
    EXPECT_EQ(bar.thumb_top, bar.top + 1);
    if (count == 1) EXPECT_EQ(thumb, track);
    else EXPECT_EQ(thumb, std::max(track * rows / count, editor.display->line_height / 2));
    const int x = (bar.left + bar.right) / 2;
    EXPECT_EQ(pixel(x, bar.thumb_top), slot(1));
    EXPECT_EQ(pixel(x, bar.thumb_bottom - 1), slot(1));
    if (count > 1) EXPECT_EQ(pixel(x, bar.thumb_bottom), slot(2));
    EXPECT_EQ(pixel(bar.left, bar.top), slot(1));  // the outline
  }
}

// Dragging the thumb to the track's bottom shows the last page, and back up
// the first; the drag never switches objects, wherever it is let go.
TEST_F(object_list_scroll_test, dragging_the_thumb_scrolls) {
  start_with(19);
  object* current_before = current();
  object_list_bar_area bar = object_list_bar();
  const int x = (bar.left + bar.right) / 2;
  press_at(x, bar.thumb_top + 2);
  hl_queue_mouse_move("object_list", x, bar.bottom + 40);  // beyond the track: still dragging
  run();
  EXPECT_EQ(top_index(), 19 - rows);
  bar = object_list_bar();
  EXPECT_EQ(bar.thumb_bottom, bar.bottom - 1);
  // Halfway down the track's room: the middle of the list.
  const int room = (bar.bottom - bar.top - 2) - (bar.thumb_bottom - bar.thumb_top);
  const int halfway = bar.top + 1 + room / 2 + 2;
  hl_queue_mouse_move("object_list", x, halfway);
  run();
  EXPECT_NEAR(top_index(), (19 - rows) / 2, 1);
  release_at(20, halfway);  // over a row
  EXPECT_EQ(current(), current_before);
  hl_queue_mouse_move("object_list", x, bar.top);  // no drag any more
  run();
  EXPECT_NEAR(top_index(), (19 - rows) / 2, 1);
  EXPECT_EQ(object_list_window.bar_grab, -1);
}

// A click on the track below the thumb moves a page down, stopping at the
// last page; above it a page up. A click on the bar switches no object.
TEST_F(object_list_scroll_test, clicks_beside_the_thumb_page) {
  start_with(19);
  object* current_before = current();
  const int x = (object_list_bar().left + object_list_bar().right) / 2;
  int expected = 0;
  do {
    hl_queue_click("object_list", x, object_list_bar().bottom - 2);
    run();
    expected = std::min(expected + rows, 19 - rows);
    ASSERT_EQ(top_index(), expected);
  } while (expected < 19 - rows);
  hl_queue_click("object_list", x, object_list_bar().bottom - 2);  // on the thumb now
  run();
  EXPECT_EQ(top_index(), 19 - rows);
  hl_queue_click("object_list", x, object_list_bar().top + 1);
  run();
  EXPECT_EQ(top_index(), 19 - 2 * rows);
  EXPECT_EQ(current(), current_before);
}

// After scrolling the current row away with the bar, choosing the next
// object brings its row back into sight and the thumb follows.
TEST_F(object_list_scroll_test, the_current_row_comes_back_into_sight) {
  start_with(200);
  const int x = (object_list_bar().left + object_list_bar().right) / 2;
  press_at(x, object_list_bar().thumb_top + 1);
  release_at(x, object_list_bar().bottom);
  ASSERT_EQ(top_index(), 200 - rows);
  keys("n");
  ASSERT_EQ(index_of(current()), 1);
  EXPECT_GE(1, top_index());
  EXPECT_LT(1, top_index() + rows);
  EXPECT_EQ(object_list_bar().thumb_top, object_list_bar().top + 1);
}

}  // namespace
