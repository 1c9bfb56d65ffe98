// The box shown during scale and stretch drags, drawn by inversion.
#pragma once
#include "views/view_geometry.h"

// Corners are numbered 4*d + 2*v + h (0 or 1 for the low or high side along
// the view's depth, vertical and horizontal axes). The front face always; the
// depth edges and back face only while depth_view is on.
void draw_transform_box(const clip_point corners[8]);
