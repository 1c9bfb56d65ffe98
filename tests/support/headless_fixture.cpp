// The headless program fixture: every program-wide record is reset through
// the program's own reset_program_state, so a new record is added once, there.
#include "support/headless_fixture.h"

#include "app/startup.h"

namespace {
void reset_everything() {
  reset_program_state();
  hl_reset();
}
}  // namespace

void start_headless_app() {
  reset_everything();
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
  reset_everything();
}
