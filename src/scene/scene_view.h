// Where a solid picture of objects is seen from: the direction of the eye
// (azimuth and elevation in degrees about the objects' centre), the lens zoom,
// and what is drawn besides the shaded polys. The named views look along the
// editor's own view axes: front from -Z (X right, Y up), top from +Y (X right,
// Z up), right from +X (Z right, Y up, the editor's side view), and back,
// bottom, left opposite them; iso looks from the (+X, +Y, -Z) octant.
#pragma once
#include <cstdint>

#include "model/vec3.h"

// Azimuth 0 looks from the front (-Z); positive turns the eye toward +X
// (90 is the right view). Elevation positive raises the eye toward +Y (90 is
// the top view).
struct scene_view {
  double azimuth = 45.0;
  double elevation = 35.264389682754654;  // atan(1 / sqrt 2): the iso view
  double zoom = 1.0;                      // 1 fits the objects' bounding sphere
  bool wireframe = false;                 // poly edges drawn over the faces
  bool mark_selected = true;              // selected vertices marked
  uint32_t background = 0xff303038;       // 0xAARRGGBB
};

constexpr double scene_zoom_min = 0.1;
constexpr double scene_zoom_max = 20.0;

// "front", "back", "left", "right", "top", "bottom", "iso": sets the view's
// azimuth and elevation; false (view unchanged) for any other name.
bool set_named_view(scene_view& view, const char* name);
// "front|back|left|right|top|bottom|iso", for help and error texts.
const char* named_view_list();

// The eye's frame: h to the right, v up, f into the picture (f = h x v, as
// the editor's depth axis), unit length.
struct scene_frame {
  vec3 h, v, f;
};
scene_frame view_frame(const scene_view& view);
