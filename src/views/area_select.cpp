// The area band of modes 4, 5 and 20: select, deselect or zoom into the
// rectangle the band spans, edges included; the vertices come from the
// screen grid, in slot order. A band without width or height
// does nothing.
#include <algorithm>

#include "model/object.h"
#include "model/selection.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/interaction_state.h"
#include "views/mode_drags.h"
#include "views/vertex_search.h"
#include "views/view_drawing.h"

namespace {

// Band corners after finish_band orders them: x0 <= x1 and y0 <= y1, both spans non-zero.
struct band_rect {
  int x0, y0, x1, y1;
};

// A vertex counts as added when select_vertex returns true, otherwise as already selected; hidden
// vertices are skipped and counted in neither.
void select_in(const band_rect& r) {
  object* obj = object_list.current_object;
  int added = 0, already = 0;
  for_vertices_on_screen_in(obj, r.x0, r.y0, r.x1, r.y1, [&](vertex* v) {
    if (v->flags & vf_hidden) return;
    if (select_vertex(v))
      ++added;
    else
      ++already;
  });
  // For example "Selected 3 verts (2 in the area were already selected)", with the bracket only
  // when some were already selected.
  ui_console_printf(editor.console, "Selected %d verts", added);
  if (already) ui_console_printf(editor.console, " (%d in the area were already selected)", already);
  ui_console_print(editor.console, "\n");
}

void deselect_in(const band_rect& r) {
  object* obj = object_list.current_object;
  for_vertices_on_screen_in(obj, r.x0, r.y0, r.x1, r.y1, [](vertex* v) { deselect_vertex(v); });
}

void zoom_into(const band_rect& r) {
  // kx and ky are whole ratios of view span to band span: a 640-wide view with a 160 band gives kx
  // 4, a 480-high view with a 240 band gives ky 2, so scale_x is divided by 3.
  view_state.view_origin = screen_to_world((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, false);
  const int kx = (view_state.right - view_state.left) / (r.x1 - r.x0);
  const int ky = (view_state.bottom - view_state.top) / (r.y1 - r.y0);
  view_state.scale_x /= (kx + ky) / 2.0;
  view_state.scale_y = view_state.scale_x * view_settings.aspect;
  project_object(object_list.current_object);
  redraw_view();
}

}  // namespace

// The band starts as a single point at the press, with the shift state kept for later.
void start_band(int x, int y, int shift) {
  interaction.band_x0 = interaction.band_x1 = static_cast<int16_t>(x);
  interaction.band_y0 = interaction.band_y1 = static_cast<int16_t>(y);
  interaction.shift_at_press = static_cast<uint8_t>(shift);
  interaction.drag = drag_band;
  draw_band();
}

void finish_band() {
  draw_band();
  band_rect r{std::min(interaction.band_x0, interaction.band_x1), std::min(interaction.band_y0, interaction.band_y1),
              std::max(interaction.band_x0, interaction.band_x1), std::max(interaction.band_y0, interaction.band_y1)};
  // Leaving here also keeps zoom_into from dividing by a zero band span.
  if (r.x0 == r.x1 || r.y0 == r.y1) return;
  switch (interaction.mode) {
    case mode_area_select: select_in(r); break;
    case mode_area_deselect: deselect_in(r); break;
    case mode_area_zoom: zoom_into(r); break;
    default: break;
  }
}
