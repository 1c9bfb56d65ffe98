// The dial shown during rotate drags, drawn by inversion: a 50-pixel arm
// along the screen's x axis and one at the current angle.
#pragma once
#include "views/view_geometry.h"

void draw_rotation_dial(clip_point center, double angle);
