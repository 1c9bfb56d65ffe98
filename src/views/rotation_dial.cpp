// Rotation dial. The arm end is truncated toward zero, as every other
// computed pixel.
#include "views/rotation_dial.h"

#include <cmath>

#include "views/clipping.h"

void draw_rotation_dial(clip_point center, double angle) {
  ui_window* w = begin_inversion();
  if (!w) return;
  if (!std::isfinite(angle)) angle = 0.0;
  int32_t x = center.x, y = center.y;
  center.code = clip_code(x, y);
  clip_point zero{x + 50, y, clip_code(x + 50, y)};
  int32_t ax = x + static_cast<int32_t>(std::trunc(50.0 * std::cos(angle)));
  int32_t ay = y - static_cast<int32_t>(std::trunc(50.0 * std::sin(angle)));
  draw_clipped_line(zero, center);
  draw_clipped_line(center, {ax, ay, clip_code(ax, ay)});
  end_inversion(w);
}
