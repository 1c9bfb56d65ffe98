// The object list's scroll bar: a track down the list window's right edge
// beside the list rows, whose thumb shows which part of the list is in sight
// and how much of it. Dragging the thumb scrolls, a click above or below it
// pages. Drawn with the shared drawing operations like the rows.
#pragma once
#include "toolkit/toolkit.h"

struct scroll_span {
  int top = 0, bottom = 0;  // pixels from the track's top, bottom exclusive
};

// The thumb in a track of track_len pixels, for a list of `total` rows of
// which `visible` show from row `first`: the whole track when everything
// fits, else in proportion to the part in sight, at least min_len long
// (within the track), at the bottom from the last page on.
scroll_span scroll_thumb(int track_len, int min_len, int total, int visible, int first);
// The first row shown when the thumb's top is `offset` pixels down the
// track: 0 at the top, total - visible at the bottom, nearest in between.
int scroll_first_for(int offset, int track_len, int min_len, int total, int visible);

// The bar of the open list window in its client pixels (right and bottom
// exclusive); all zero while the window is closed or has no row.
struct object_list_bar_area {
  int left = 0, right = 0, top = 0, bottom = 0;  // the track, outline included
  int thumb_top = 0, thumb_bottom = 0;
};
object_list_bar_area object_list_bar();
// Draws the bar as the list now stands.
void draw_object_list_bar();
// Mouse input for the list window: true when the bar took the event (a
// press on it, the drag it started, the release ending that).
bool object_list_bar_mouse(const ui_event* e);
