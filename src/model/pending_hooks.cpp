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
#include "views/view_drawing.h"
#include "views/view_geometry.h"

void project_vertex(vertex*) {}
void redraw_view() {}
void show_progress(double) {}
void draw_vertex_mark(vertex*, ui_color) {}
void draw_line_element(line*, ui_color) {}
void draw_poly_outline(poly*, ui_color) {}
void draw_selection_box(vertex*) {}
void distance_tool_release_vertex(const vertex*) {}
void set_mode(int) {}
rgb current_color() { return rgb{255, 255, 255}; }

void request_quit(const char*, ...) { app.running = 0; }
void update_title() {}
void refresh_object_list(int) {}
int warn_unsaved() { return 1; }
void clear_copy_made() {}
void project_object(object*) {}
void zoom_fit(zoom_target) {}
