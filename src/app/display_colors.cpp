// The "set_colors" requester. It edits `set_colors_palette`, which reaches
// the settings only on Apply; Cancel and closing drop it. Swatches are drawn
// at column 15, one per text row 0..5, each in the colour the view is drawn
// in (the grid and the crosshair are set in theirs too); Apply redraws.
#include "app/stats_colors.h"

#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

namespace {

constexpr int swatch_column = 15;
constexpr int swatch_width = 50, swatch_height = 12;

constexpr int swatch_slots = set_colors_swatches;
ui_color* const palette_slots[swatch_slots] = {&view_settings.bg_color,   &view_settings.vert_color,
                                               &view_settings.poly_color, &view_settings.line_color,
                                               &view_settings.grid_color, &view_settings.xhair_color};

void draw_swatches(ui_window* w) {
  ui_set_draw_mode(w, 1);
  for (int row = 0; row < swatch_slots; ++row) {
    const int x = ui_column_x(w->display, swatch_column), y = ui_row_y(w->display, row);
    ui_set_color(w, set_colors_palette.color[row]);
    ui_draw_rectangle(w, x, y, x + swatch_width, y + swatch_height);
  }
}

void choose_slot(ui_window* w, int slot) {
  const ui_color chosen = ui_color_requester(editor.screen, w, set_colors_palette.color[slot]);
  if (chosen == ui_no_color) return;
  set_colors_palette.color[slot] = chosen;
  draw_swatches(w);
}

int16_t set_colors_callback(ui_event* e) {
  ui_window* w = e->window;
  switch (e->kind) {
    case ev_gadget:
      if (e->gadget_id >= sc_first_choice && e->gadget_id <= sc_last_choice) {
        choose_slot(w, e->gadget_id - sc_first_choice);
      } else if (e->gadget_id == sc_apply) {
        for (int i = 0; i < swatch_slots; ++i) *palette_slots[i] = set_colors_palette.color[i];
        ui_close_window(w);
        redraw_view();  // in the colours the swatches showed
      } else if (e->gadget_id == sc_cancel) {
        ui_close_window(w);
      }
      break;
    case ev_close: ui_close_window(w); break;
    case ev_refresh: draw_swatches(w); break;
    default: break;
  }
  return 0;
}

}  // namespace

set_colors_record set_colors_palette;

void reset_set_colors() { set_colors_palette = set_colors_record{}; }

void open_set_colors() {
  ui_window* w = ui_find_window(editor.display, "set_colors");
  if (!w) return;
  ui_set_callback(w, set_colors_callback);
  const ui_status opened = ui_open_window(w, editor.screen);
  if (opened != ui_done && opened != ui_already_open) return;
  for (int i = 0; i < swatch_slots; ++i) set_colors_palette.color[i] = *palette_slots[i];
  draw_swatches(w);
}
