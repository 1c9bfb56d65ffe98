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
  editor.display = ui_open_display();
  ASSERT_NE(editor.display, nullptr);
  editor.screen = ui_open_default_screen(editor.display, "");
  ASSERT_NE(editor.screen, nullptr);
  editor.console = ui_create_console(editor.display, 35, 78, 65, 22, cf_percent);
  ASSERT_NE(editor.console, nullptr);
  ASSERT_EQ(ui_open_console(editor.console, editor.screen), 1);
}

void stop_headless_app() {
  if (editor.display) ui_close_display(editor.display);
  reset_everything();
}
