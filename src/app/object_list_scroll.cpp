// The object list's scroll bar (see object_list_scroll.h). The list's place
// is object_list.list_top; the bar is drawn from it after every full redraw
// of the rows, and a drag keeps where in the thumb it was grabbed
// (object_list_window.bar_grab, -1 when no drag is going on).
#include "app/object_list_scroll.h"

#include <algorithm>
#include <cstdint>

#include "app/object_list_window.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"

namespace {

// Proportional length: a 100-pixel track, 40 rows and 10 visible give 25. The product is taken in
// 64 bits so large lists cannot overflow, and the minimum is capped at the track so clamp's lower
// bound never exceeds its upper one.
int thumb_length(int track_len, int min_len, int total, int visible) {
  if (total <= visible) return track_len;
  const int len = static_cast<int>(int64_t{track_len} * visible / total);
  return std::clamp(len, std::min(min_len, track_len), track_len);
}

ui_window* list_window() { return ui_find_window(editor.display, "object_list"); }

// Counts steps from the first object; for nullptr, or an object not in the list, the result is the
// list's length, which object_total relies on.
int index_of(const object* target) {
  int i = 0;
  for (const object* o = object_list.first_object; o && o != target; o = o->next) ++i;
  return i;
}

int object_total() { return index_of(nullptr); }

// An oversized first stops on the last object instead of running off the list; nothing is redrawn
// when the top is unchanged, so mouse motion within one row costs nothing.
void show_from(int first) {
  object* top = object_list.first_object;
  for (int i = 0; top && top->next && i < first; ++i) top = top->next;
  if (top == object_list.list_top) return;
  object_list.list_top = top;
  refresh_object_list(0);
}

// A click on the track outside the thumb moves a page (the rows in sight)
// towards it; paging down stops at the last page.
void page(bool down) {
  // With 30 objects, 10 rows and the list at 15, paging down gives max(15, min(25, 20)) = 20; the
  // outer max keeps a list already past its last page from jumping back.
  const int rows = object_list_rows(), first = index_of(object_list.list_top);
  if (down) show_from(std::max(first, std::min(first + rows, object_total() - rows)));
  else show_from(std::max(0, first - rows));
}

}  // namespace

// Example: track 100, total 40, visible 10, first 15 give length 25 and last_first 30, so top = 75
// * 15 / 30 = 37 and the span is 37..62. A track of zero or less gives an empty span.
scroll_span scroll_thumb(int track_len, int min_len, int total, int visible, int first) {
  if (track_len <= 0) return {};
  const int len = thumb_length(track_len, min_len, total, visible);
  const int last_first = total - visible;
  if (last_first <= 0) return {0, len};
  const int top = static_cast<int>(int64_t{track_len - len} * std::clamp(first, 0, last_first) / last_first);
  return {top, top + len};
}

// The inverse of scroll_thumb, rounded to the nearest row: room 75, last_first 30 and offset 37
// give (1110 + 37) / 75 = 15.
int scroll_first_for(int offset, int track_len, int min_len, int total, int visible) {
  const int last_first = total - visible;
  const int room = track_len - thumb_length(track_len, min_len, total, visible);
  if (last_first <= 0 || room <= 0) return 0;
  const int64_t at = std::clamp(offset, 0, room);
  return static_cast<int>((at * last_first + room / 2) / room);
}

object_list_bar_area object_list_bar() {
  ui_window* w = list_window();
  const int rows = object_list_rows();
  if (!object_list_window.object_list_open || !w || rows <= 0) return {};
  const ui_display* d = editor.display;
  object_list_bar_area bar;
  bar.right = w->client_w;
  bar.left = std::max(0, bar.right - 2 * d->char_width);
  bar.top = ui_row_y(d, object_list_first_row);
  bar.bottom = ui_row_y(d, object_list_first_row + rows);
  // Inside a one-pixel outline.
  const int track = bar.bottom - bar.top - 2;
  // The minimum thumb is half a line high; object_list_bar_mouse passes the same track and
  // minimum, so dragging and drawing agree.
  const scroll_span thumb = scroll_thumb(track, d->line_height / 2, object_total(), rows, index_of(object_list.list_top));
  bar.thumb_top = bar.top + 1 + thumb.top;
  bar.thumb_bottom = bar.top + 1 + thumb.bottom;
  return bar;
}

void draw_object_list_bar() {
  const object_list_bar_area bar = object_list_bar();
  ui_window* w = list_window();
  // Too small to hold the outline, the inner fill and a thumb inset by two pixels: nothing is
  // drawn.
  if (!w || bar.right - bar.left < 5 || bar.bottom - bar.top < 3) return;
  const ui_color* slots = editor.display->default_colors;
  ui_set_draw_mode(w, 1);
  ui_set_color(w, slots[1]);
  ui_draw_rectangle(w, bar.left, bar.top, bar.right, bar.bottom);
  ui_set_color(w, slots[2]);
  ui_draw_rectangle(w, bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1);
  ui_set_color(w, slots[1]);
  ui_draw_rectangle(w, bar.left + 2, bar.thumb_top, bar.right - 2, bar.thumb_bottom);
}

// A press on the track starts a drag only inside the thumb, recording how far below the thumb's
// top it grabbed; `(buttons & 3) != 1` refuses presses other than the first button alone.
bool object_list_bar_mouse(const ui_event* e) {
  int16_t& grab = object_list_window.bar_grab;
  const object_list_bar_area bar = object_list_bar();
  const bool on_bar = e->x >= bar.left && e->x < bar.right && e->y >= bar.top && e->y < bar.bottom;
  switch (e->kind) {
    case ev_button_down:
      if (!on_bar || (e->buttons & 3) != 1) return false;
      if (e->y < bar.thumb_top) page(false);
      else if (e->y >= bar.thumb_bottom) page(true);
      else grab = static_cast<int16_t>(e->y - bar.thumb_top);
      return true;
    case ev_mouse_move:
      if (grab < 0) return false;
      // The thumb's new top inside the outline is the pointer less the grab offset, the bar's top
      // and the one-pixel border.
      show_from(scroll_first_for(e->y - grab - bar.top - 1, bar.bottom - bar.top - 2, editor.display->line_height / 2,
                                 object_total(), object_list_rows()));
      return true;
    case ev_button_up: {
      // A release ending a drag is claimed even off the bar, so it is not also taken by click_row
      // as a choice of row.
      const bool dragging = grab >= 0;
      grab = -1;
      return dragging || on_bar;
    }
    default: return false;
  }
}
