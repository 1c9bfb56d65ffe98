// The crosshair through the cursor point, set in the crosshair colour on top
// of everything in the view. It keeps the pixels it covers, so taking it off
// puts back exactly what was beneath, whatever that was; inverted overlays
// drawn while it shows go beneath it (begin_inversion, views/clipping.h).
#pragma once

// Shows the crosshair at the cursor point unless it is on the screen already.
void show_crosshair();
// Takes it off (from where it was shown) if it is on the screen. Callers hide
// it before a change and show it after (when "crosshair" is on), and either
// is right even when a redraw in between showed it again.
void hide_crosshair();
// Shows it when it is off the screen, takes it off when it is on.
void draw_crosshair();
// Whether it is on the screen now.
bool crosshair_shown();
// The view was painted over: the crosshair is no longer on the screen.
void forget_crosshair();
