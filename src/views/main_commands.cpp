// Current colour, the both-sides choice, the colour chooser and unhide_all.
#include "views/main_commands.h"

#include "app/app_state.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/view_drawing.h"

main_commands_record main_commands;

// Assigns a value-initialised record, so every field returns to its default value.
void reset_main_commands() { main_commands = main_commands_record{}; }

rgb current_color() { return main_commands.current_colour; }

void choose_color() {
  const rgb now = main_commands.current_colour;
  const ui_color chosen = ui_color_requester(app.screen, app.main_window, ui_rgb(now.red, now.green, now.blue));
  // A result that is not an RGB colour, as when the requester is cancelled, returns here with the
  // current colour, the console and the swatch all left untouched.
  if (!ui_color_is_rgb(chosen)) return;
  const rgb c{static_cast<uint8_t>(ui_color_red(chosen)), static_cast<uint8_t>(ui_color_green(chosen)),
              static_cast<uint8_t>(ui_color_blue(chosen))};
  ui_console_printf(app.console, "New color: rgb %d %d %d\n", c.red, c.green, c.blue);
  main_commands.current_colour = c;
  draw_color_swatch();
}

void unhide_all() {
  object* obj = object_list.current_object;
  // Without a current object nothing is cleared; with one, only the flags change and no redraw is
  // made here.
  if (!obj) return;
  for (int i = 0; i < obj->vertices; ++i) obj->vertex[i].flags &= ~vf_hidden;
  for (poly* p = obj->poly; p; p = p->next) p->flags &= ~pf_hidden;
  for (line* l = obj->line; l; l = l->next) l->flags &= ~lf_hidden;
}
