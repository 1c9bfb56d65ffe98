// Collecting drawn pixels and showing them: every drawing operation only
// widens its window's changed rectangle; the rectangle reaches the platform
// (sys_present) once, when the program goes back to wait for events, or
// during long work at most every 40 ms. Handing the window system each line
// or pixel on its own made a dense dot grid take minutes to show.
#include <algorithm>
#include <chrono>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
constexpr auto show_interval = std::chrono::milliseconds(40);

bool has_changes(const ui_window* w) { return w->changed_left < w->changed_right; }

void show_window_changes(ui_window* w) {
  int left = std::max(w->changed_left, 0), top = std::max(w->changed_top, 0);
  int right = std::min(w->changed_right, w->fb.width), bottom = std::min(w->changed_bottom, w->fb.height);
  w->changed_left = w->changed_right = 0;
  // The framebuffer may have shrunk since the pixels were drawn.
  if (left < right && top < bottom) sys_present(w, left, top, right, bottom);
}
}  // namespace

void ui_present(ui_window* w, int left, int top, int right, int bottom, int weight) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, w->fb.width);
  bottom = std::min(bottom, w->fb.height);
  if (left >= right || top >= bottom) return;
  if (!has_changes(w)) {
    w->changed_left = left;
    w->changed_top = top;
    w->changed_right = right;
    w->changed_bottom = bottom;
  } else {
    w->changed_left = std::min(w->changed_left, left);
    w->changed_top = std::min(w->changed_top, top);
    w->changed_right = std::max(w->changed_right, right);
    w->changed_bottom = std::max(w->changed_bottom, bottom);
  }
  ui_display* d = w->display;
  if (!d) return;
  // Reading the clock for every pixel would cost more than the pixel.
  d->draws_unclocked += weight;
  if (d->draws_unclocked < ui_present_clock_weight) return;
  d->draws_unclocked = 0;
  if (std::chrono::steady_clock::now() - d->last_shown >= show_interval) ui_present_changes(d);
}

void ui_present_changes(ui_display* d) {
  if (!d) return;
  for (ui_window* w = d->windows; w; w = w->next)
    if (has_changes(w)) show_window_changes(w);
  d->last_shown = std::chrono::steady_clock::now();
  d->draws_unclocked = 0;
}
