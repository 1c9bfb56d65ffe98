// The run flag and the reset of the app's records.
#include "app/app_state.h"

#include "app/commands/keyboard_commands.h"
#include "app/file_places.h"
#include "app/generator_requesters.h"
#include "app/object_list_window.h"
#include "app/preview_window.h"
#include "app/operation_requesters.h"
#include "app/recent_files.h"
#include "app/recovery_files.h"
#include "app/remembered_options.h"
#include "app/settings.h"
#include "app/stats_colors.h"
#include "app/window_places.h"

// Replaced wholesale by reset_app_state, so running returns to 1 there.
app_record app;

// Resets the run flag, then each module's records; a record whose reset is not called here keeps
// its values through this call.
void reset_app_state() {
  app = app_record{};
  reset_settings();
  reset_file_places();
  reset_object_list_window();
  reset_preview_window();
  reset_keyboard_state();
  reset_requester_choices();
  reset_generator_requesters();
  reset_set_colors();
  reset_recovery();
  reset_recent_files();
  reset_window_places();
  reset_remembered_options();
}
