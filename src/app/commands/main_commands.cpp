// The colour chooser, unhide_all and emptying the current object (the
// current colour itself is the core's setting).
#include "app/commands/main_commands.h"

#include "app/held_commands.h"
#include "app/main_routine.h"
#include "model/journal.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/display_toggles.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

// Small commands acting on shared editor state: the core's current colour, the hidden flags of the
// current object's elements, and the current object's contents.
void choose_color() {
  const rgb now = core_settings.current_colour;
  const ui_color chosen = ui_color_requester(editor.screen, editor.main_window, ui_rgb(now.red, now.green, now.blue));
  // A result that is not an RGB colour, as on cancel, leaves the current colour unchanged.
  if (!ui_color_is_rgb(chosen)) return;
  const rgb c{static_cast<uint8_t>(ui_color_red(chosen)), static_cast<uint8_t>(ui_color_green(chosen)),
              static_cast<uint8_t>(ui_color_blue(chosen))};
  ui_console_printf(editor.console, "New color: rgb %d %d %d\n", c.red, c.green, c.blue);
  core_settings.current_colour = c;
  draw_color_swatch();
}

void unhide_all() {
  object* obj = object_list.current_object;
  if (!obj) return;
  for (int i = 0; i < obj->vertices; ++i) obj->vertex[i].flags &= ~vf_hidden;
  // Vertices are an array counted by vertices; polys and lines are linked lists ended by null.
  for (poly* p = obj->poly; p; p = p->next) p->flags &= ~pf_hidden;
  for (line* l = obj->line; l; l = l->next) l->flags &= ~lf_hidden;
}

int empty_current_object() {
  object* obj = unsaved_changes_may_go(object_list.current_object);
  // Null when the user declines to lose unsaved changes; then nothing is touched and 0 is
  // returned.
  if (!obj) return 0;
  empty_object(obj);
  select_mode_with_gadget(mode_add_vertex, gadget_add_vertex);
  reset_journal(obj);
  update_title();
  redraw_view();
  return 1;
}
