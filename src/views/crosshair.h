// The crosshair through the cursor point, set in the crosshair colour on top
// of everything in the view. It keeps the pixels it covers, so taking it off
// puts back exactly what was beneath, whatever that was; inverted overlays
// drawn while it shows go beneath it (begin_inversion, views/clipping.h).
#pragma once

// Shows the crosshair at the cursor point when it is off the screen, takes it
// off (from where it was shown) when it is on: callers draw it once before a
// change and once after, as they did with an inverted crosshair.
void draw_crosshair();
// Whether it is on the screen now.
bool crosshair_shown();
// The view was painted over: the crosshair is no longer on the screen.
void forget_crosshair();
