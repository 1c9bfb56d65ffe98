// The headless program fixture: one place that resets every program-wide
// record, so each subsystem adds its reset here once.
#include "support/headless_fixture.h"

#include "app/settings.h"
#include "formats/load_save.h"
#include "model/object.h"
#include "formats/line_scanner.h"
#include "formats/word_reader.h"
#include "views/build_state.h"
#include "views/view_state.h"

namespace {
// The app handles go first: the display is closed by then, and freeing the
// objects must not print to its console.
void reset_program_state() {
  reset_app_state();
  reset_object_list();
  reset_settings();
  scan_reset();
  word_reset();
  reset_view_state();
  reset_build();
  hl_reset();
  reset_load_save();
}
}  // namespace

void start_headless_app() {
  reset_program_state();
  app.display = ui_open_display();
  ASSERT_NE(app.display, nullptr);
  app.screen = ui_open_default_screen(app.display, "");
  ASSERT_NE(app.screen, nullptr);
  app.console = ui_create_console(app.display, 35, 78, 65, 22, cf_percent);
  ASSERT_NE(app.console, nullptr);
  ASSERT_EQ(ui_open_console(app.console, app.screen), 1);
}

void stop_headless_app() {
  if (app.display) ui_close_display(app.display);
  reset_program_state();
}
