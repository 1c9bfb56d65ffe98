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
#include "operations/transforms.h"
#include "views/editing_modes.h"
#include "views/main_commands.h"

void set_mode(int) {}
rgb current_color() { return rgb{255, 255, 255}; }

void request_quit(const char*, ...) { app.running = 0; }
void update_title() {}
void refresh_object_list(int) {}
int warn_unsaved() { return 1; }
void clear_copy_made() {}
