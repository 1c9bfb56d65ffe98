// The batch tool's program state: the core's records at their defaults, its
// feedback record pointed at the tool (console text collected for stderr,
// progress to the progress bar, message boxes as console text), and new
// objects made without undo journals.
#include "tool/tool_session.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/core_state.h"
#include "tool/progress_bar.h"

namespace {
std::string console;    // everything the core wrote in this run
size_t step_start = 0;  // bytes of it before the current step

// A notice and where it stands in the console text.
struct notice_line {
  size_t at;
  std::string text;
  bool shown = false;
};
std::vector<notice_line> notices;

void collect_notice(const char* text) { notices.push_back({console.size(), text}); }

// The core's text but for the editor's lines on objects deleted or made
// current: the tool deletes only what a failed read or an operation leaves
// over, and its user chooses no current object.
void collect_text(const char* text) {
  if (std::strncmp(text, "Deleting object '", 17) != 0 && std::strncmp(text, "Current object is now '", 23) != 0)
    console += text;
}
void collect_alert(const char* text) {
  console += text;
  console += '\n';
}
}  // namespace

void start_tool_session() {
  reset_core_state();
  feedback.console_text = collect_text;
  feedback.alert = collect_alert;
  feedback.journal_fatal = collect_alert;
  feedback.progress = progress_within;
  feedback.notice = collect_notice;
  // Objects are made without journals: nothing the tool does is undone, and
  // a journal that cannot take an operation would ask the user.
  core_settings.default_undo = 0;
  set_vertex_limit_hint("use --max-vertices N");
  console.clear();
  notices.clear();
  step_start = 0;
}

void end_tool_session() { reset_core_state(); }

void begin_core_step() { step_start = console.size(); }
std::string step_messages() { return console.substr(step_start); }
std::string all_core_messages() { return console; }

void print_step_messages() {
  std::fputs(step_messages().c_str(), stderr);
  for (notice_line& n : notices) n.shown = n.shown || n.at >= step_start;
}

std::string unshown_notices(bool with_step) {
  std::string text;
  for (notice_line& n : notices) {
    if (n.shown || (!with_step && n.at >= step_start)) continue;
    text += n.text;
    n.shown = true;
  }
  return text;
}

object* new_tool_object(const char* name, int capacity) {
  object* obj = new_object(capacity);
  if (!obj) return nullptr;
  set_object_name(obj, name);
  set_current_object(obj);
  return obj;
}

void set_merge_choices(double distance, bool connected, bool by_grid) {
  core_settings.merge_distance = distance;
  core_settings.merge_connected = connected ? 1 : 0;
  core_settings.merge_by_grid = by_grid ? 1 : 0;
}

void apply_vertex_limit(long max_vertices) { set_max_vertices(max_vertices); }
