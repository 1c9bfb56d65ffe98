// The progress indicator of long operations: "Working(" and a percentage at
// the start of row 0 over the view area, "Done" when the fraction reaches
// exactly 1.0. It is drawn at once and survives redraws; `working` is set
// exactly while the "Working(" text is on screen.
#include <cstdio>

#include "views/editor_state.h"
#include "views/readouts.h"
#include "views/view_drawing.h"
#include "views/view_state.h"

void show_progress(double fraction) {
  ui_display* d = editor.display;
  if (!d || !editor.main_window) return;
  // First text column over the view area.
  int c = d->char_width > 0 ? 120 / d->char_width : 0;
  ui_color color = d->default_colors[3];
  if (fraction != 1.0) {
    if (!view_state.working) {
      view_state.working = 1;
      print_readout(c + 1, 0, "Working(", color);
    }
    char text[400];  // a fraction far out of range prints long
    std::snprintf(text, sizeof text, "%3.0f%%)", fraction * 100.0);
    print_readout(c + 9, 0, text, color);
  } else if (view_state.working) {
    print_readout(c + 1, 0, "Done                ", color);
    view_state.working = 0;
  }
}
