// What the views ask of the program around them: one record of plain function
// pointers that the program fills at start-up. Every pointer is always set;
// reset_view_hooks() restores defaults that do nothing, so the views run
// alone in tests of their own.
#pragma once

struct view_hooks_record {
  // A press, release or full redraw may have changed the current object's
  // counts: wherever they are listed, its row shows them again.
  void (*current_counts_changed)();
};

extern view_hooks_record view_hooks;

void reset_view_hooks();
