// Building windows for the resource parser: window records, the text cursor,
// labels and gadgets laid out in text cells. Every record is complete and
// linked only once its platform part exists; a refused part leaves nothing.
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
// Flags that describe a window's live state; ui_build_window clears them from whatever flags the
// resource passes, so a new record never starts out marked open, opening or with menus.
constexpr uint16_t runtime_flags = wf_open | wf_opening | wf_has_menus;
// Widths in text cells of an input field: 8 for integer or real values, 12 for text.
constexpr int number_field_cells = 8, text_field_cells = 12;

// Takes ownership of g: if the platform refuses the gadget, it is deleted and null returned with
// gadget_count unchanged, so the gadget array holds only gadgets whose control exists. Callers
// check gadget_count against ui_max_gadgets before building g.
ui_gadget* add_gadget(ui_window* w, ui_gadget* g) {
  if (!sys_prepare_gadget(w, g) || sys_create_control(w, g) != 0) {
    delete g;
    return nullptr;
  }
  w->gadgets[w->gadget_count++] = g;
  return g;
}

// Converts the cursor's cell to pixels; with char_width 8, column 3 gives x = 3 * 8 + 1 = 25.
void place_at_cursor(const ui_window* w, ui_gadget* g) {
  g->x = static_cast<int16_t>(ui_column_x(w->display, w->cursor_column));
  g->y = static_cast<int16_t>(ui_row_y(w->display, w->cursor_row));
}

// Moves only the column; the row changes through ui_build_move alone.
void advance_cursor(ui_window* w, int columns) {
  w->cursor_column = static_cast<int16_t>(w->cursor_column + columns);
}
}  // namespace

// On a refused platform window the record is freed and never linked. Each new window goes to the
// front of the display's list, so the list runs from the last built to the first.
ui_window* ui_build_window(ui_display* d, const char* name, const char* title, int16_t x, int16_t y, int16_t w,
                           int16_t h, uint16_t flags) {
  if (!d) return nullptr;
  auto* win = new ui_window;
  win->display = d;
  ui_copy_text(win->name, sizeof win->name, name);
  ui_copy_text(win->title, sizeof win->title, title);
  win->res_x = x;
  win->res_y = y;
  win->res_w = w;
  win->res_h = h;
  win->flags = flags & static_cast<uint16_t>(~runtime_flags);
  if (!sys_create_window(win)) {
    delete win;
    return nullptr;
  }
  win->next = d->windows;
  d->windows = win;
  return win;
}

void ui_build_move(ui_window* w, int16_t column, int16_t row) { ui_move_cursor(w, column, row); }

void ui_build_label(ui_window* w, const char* text) {
  // A label past ui_max_labels is dropped without notice.
  if (!w || !text || w->label_count >= ui_max_labels) return;
  ui_label& l = w->labels[w->label_count++];
  l.column = w->cursor_column;
  l.row = w->cursor_row;
  l.text = ui_cut_text(text, ui_text_max);
  // The cursor moves by the byte length of the cut text, not by its character count.
  advance_cursor(w, static_cast<int>(l.text.size()));
}

ui_gadget* ui_build_input(ui_window* w, int16_t id, int16_t value_kind) {
  if (!w || !w->display || w->gadget_count >= ui_max_gadgets) return nullptr;
  auto* g = new ui_gadget;
  g->kind = gk_input;
  // Any value kind but integer or real builds a text field.
  g->flags = value_kind == gf_integer || value_kind == gf_real ? value_kind : int16_t{gf_text};
  g->id = id;
  int cells = g->flags == gf_text ? text_field_cells : number_field_cells;
  // One blank cell before the field and one after: a text field built at column 0 sits at column
  // 1, and the cursor ends at column 1 + 12 + 1 = 14.
  advance_cursor(w, 1);
  place_at_cursor(w, g);
  g->width = static_cast<int16_t>(cells * w->display->char_width);
  advance_cursor(w, cells + 1);
  if (g->flags == gf_text) g->text = "(none)";
  return add_gadget(w, g);
}

ui_gadget* ui_build_button(ui_window* w, const char* label, int16_t id, int16_t flags, int16_t group) {
  if (!w || !w->display || w->gadget_count >= ui_max_gadgets) return nullptr;
  auto* g = new ui_gadget;
  g->kind = gk_button;
  g->flags = flags;
  g->id = id;
  g->group = group;
  g->text = ui_cut_text(label, ui_text_max);
  g->state = (flags & gf_on) ? 1 : 0;
  place_at_cursor(w, g);
  // The button's width comes from the platform, then is rounded up to whole cells; width 50 with
  // char_width 8 moves the cursor (50 + 7) / 8 = 7 columns.
  int width = sys_button_width(w->display, g->text.c_str(), flags);
  g->width = static_cast<int16_t>(width);
  // A char_width of 0 or less counts as 1 so the division cannot fail.
  int cw = w->display->char_width > 0 ? w->display->char_width : 1;
  advance_cursor(w, (width + cw - 1) / cw);
  return add_gadget(w, g);
}

void ui_build_gadget_min(ui_gadget* g, double v) {
  if (g) g->min = v;
}

void ui_build_gadget_max(ui_gadget* g, double v) {
  if (g) g->max = v;
}

void ui_build_gadget_long(ui_window* w, ui_gadget* g, int32_t v) {
  if (!w || !g) return;
  g->long_value = v;
  ui_refresh_gadget(w, g);
}

void ui_build_gadget_float(ui_window* w, ui_gadget* g, double v) {
  if (!w || !g) return;
  g->float_value = v;
  ui_refresh_gadget(w, g);
}

void ui_build_first_active(ui_window* w, int16_t id) {
  if (w) w->first_active = id;
}

// Unlinks w from its display's window list and clears the display's modal window if it was w, then
// frees it.
void ui_build_destroy_window(ui_window* w) {
  if (!w) return;
  if (ui_display* d = w->display) {
    for (ui_window** p = &d->windows; *p; p = &(*p)->next) {
      if (*p == w) {
        *p = w->next;
        break;
      }
    }
    if (d->modal == w) d->modal = nullptr;
  }
  ui_free_window(w);
}

// Does not unlink w from the display's list, so callers must do that first, as
// ui_build_destroy_window and ui_close_display do. Each control is destroyed on the platform
// before its gadget record is deleted.
void ui_free_window(ui_window* w) {
  if (w->flags & wf_open) sys_hide_window(w);
  for (int i = 0; i < w->gadget_count; ++i) {
    sys_destroy_control(w, w->gadgets[i]);
    delete w->gadgets[i];
  }
  for (int i = 0; i < w->menu_count; ++i) ui_free_menu(w->menus[i]);
  sys_destroy_window(w);
  delete w;
}
