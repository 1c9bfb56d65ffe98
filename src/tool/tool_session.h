// The program state the batch tool runs the core in, set up once per run:
// the core's feedback record pointed at the tool (console text collected for
// stderr, progress to the progress bar), objects made without undo journals
// (so no journal question can ever be asked), and the few settings the
// operations read.
#pragma once
#include <string>

#include "model/vertex_limit.h"

struct object;

// Starts from every record's defaults with an empty object list.
void start_tool_session();
void end_tool_session();

// The console text the core wrote, in steps: a step starts before each
// piece of work (reading a file, an operation on one object, writing), so a
// failure can show just the lines of the step that failed.
void begin_core_step();
// The text written since the current step began.
std::string step_messages();
// Everything written in the run so far.
std::string all_core_messages();
// The step's text on stderr; its notices count as shown.
void print_step_messages();
// Notices (feedback.notice: geometry dropped, split or left out) not yet
// shown, those of the current step only when `with_step`; they count as
// shown from now on.
std::string unshown_notices(bool with_step);

// A new empty object with room for `capacity` vertices, made current.
// None when it cannot be made.
object* new_tool_object(const char* name, int capacity);

// The merge of close vertices reads these.
void set_merge_choices(double distance, bool connected, bool by_grid);

// World axes (0 X, 1 Y, 2 Z) of the editor's start-up view, the top view:
// it looks along Y (extrude's depth direction) and shows Z upright (the axis
// spin turns about), so the tool's defaults give what the editor gives.
constexpr int startup_depth_axis = 1;
constexpr int startup_vertical_axis = 2;

// The vertex-array limit the tool runs with unless --max-vertices names
// another: the widest the model allows, far above the editor's default.
constexpr long tool_max_vertices_default = max_max_vertices;
void apply_vertex_limit(long max_vertices);
