// Named views and the eye's frame from azimuth and elevation.
#include "scene/scene_view.h"

#include <cmath>
#include <cstring>

namespace {

struct named_view {
  const char* name;
  double azimuth, elevation;
};

constexpr named_view named_views[] = {
    {"front", 0.0, 0.0},   {"back", 180.0, 0.0}, {"left", -90.0, 0.0},
    {"right", 90.0, 0.0},  {"top", 0.0, 90.0},   {"bottom", 0.0, -90.0},
    {"iso", 45.0, 35.264389682754654},
};

constexpr double degrees = M_PI / 180.0;

}  // namespace

bool set_named_view(scene_view& view, const char* name) {
  for (const named_view& n : named_views) {
    if (std::strcmp(n.name, name) != 0) continue;
    view.azimuth = n.azimuth;
    view.elevation = n.elevation;
    return true;
  }
  return false;
}

const char* named_view_list() { return "front|back|left|right|top|bottom|iso"; }

scene_frame view_frame(const scene_view& view) {
  const double az = view.azimuth * degrees, el = view.elevation * degrees;
  // The eye sits at centre + e; the right vector stays level, so the top and
  // bottom views keep X to the right as the editor's top view does.
  const vec3 e{std::sin(az) * std::cos(el), std::sin(el), -std::cos(az) * std::cos(el)};
  scene_frame s;
  s.f = vec3{} - e;
  s.h = vec3{std::cos(az), 0.0, std::sin(az)};
  s.v = cross(s.f, s.h);
  return s;
}
