// Stand-ins for the view, app, operations and format functions the model
// calls, until their owners provide the real ones. Delete each definition as
// its owner's lands; delete the file when it is empty.
#include <cstdarg>
#include <cstdio>

#include "app/app_state.h"
#include "app/main_routine.h"
#include "app/message_requesters.h"
#include "app/object_list_window.h"
#include "formats/load_save.h"
#include "views/main_commands.h"

main_commands_record main_commands;
void reset_main_commands() { main_commands = main_commands_record{}; }
rgb current_color() { return main_commands.current_colour; }

void request_quit(const char*, ...) { app.running = 0; }
void update_title() {}
void refresh_object_list(int) {}
int warn_unsaved() { return 1; }
int warn_overflow() { return 0; }
void set_load_status(status_code) {}
