// The batch tool's program state. The core still reports through the
// toolkit's console and reads the editor's settings record, so the tool
// opens a display of the headless platform layer (no window, no screen of
// a window system) with a console whose text it collects.
#include "tool/tool_session.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "app/startup.h"
#include "model/journal.h"
#include "model/object.h"
#include "toolkit/headless/headless.h"
#include "toolkit/toolkit.h"
#include "views/view_state.h"

namespace {
size_t step_start = 0;  // bytes of the console text before the current step

std::string console_text() { return app.console ? hl_console_output(app.console) : std::string(); }
}  // namespace

void start_tool_session() {
  reset_program_state();
  hl_reset();
  // Objects are made without journals: nothing the tool does is undone, and
  // a journal that cannot take an operation would ask the user.
  settings.default_undo = 0;
  app.display = ui_open_display();
  if (app.display) app.screen = ui_open_default_screen(app.display, "");
  if (app.screen) app.console = ui_create_console(app.display, 35, 78, 65, 22, cf_percent);
  if (app.console && ui_open_console(app.console, app.screen) != 1) {
    ui_destroy_console(app.console);
    app.console = nullptr;
  }
  step_start = 0;
}

void end_tool_session() {
  reset_object_list();
  if (app.display) ui_close_display(app.display);
  reset_program_state();
  hl_reset();
}

void begin_core_step() { step_start = console_text().size(); }

std::string step_messages() {
  const std::string all = console_text();
  return all.size() > step_start ? all.substr(step_start) : std::string();
}

std::string all_core_messages() { return console_text(); }

object* new_tool_object(const char* name, int capacity) {
  object* obj = new_object(capacity);
  if (!obj) return nullptr;
  set_undo_active(obj, 0);
  set_object_name(obj, name);
  set_current_object(obj);
  return obj;
}

void set_merge_choices(double distance, bool connected, bool by_grid) {
  settings.merge_distance = distance;
  settings.merge_connected = connected ? 1 : 0;
  settings.merge_by_grid = by_grid ? 1 : 0;
}

void set_extrude_depth_axis(int axis) { view_state.d.axis = static_cast<int16_t>(axis); }

int startup_depth_axis() { return view_state_record{}.d.axis; }
int startup_vertical_axis() { return view_state_record{}.v.axis; }

// The model's limit cannot be changed yet.
void apply_vertex_limit(long) {}
