// The core fixture's recorders. The overflow answer acts as the editor's
// requester does: going on switches undo off for the current object.
#include "support/core_fixture.h"

#include <algorithm>

#include "formats/line_scanner.h"
#include "formats/load_messages.h"
#include "model/core_state.h"
#include "model/journal.h"

namespace {
core_reports seen;

void record_text(const char* text) { seen.console += text; }
void record_message(const char* text) { seen.messages.emplace_back(text); }
void record_fatal(const char* text) {
  record_message(text);
  seen.running = 0;
}
void record_progress(double fraction) { seen.progress.push_back(fraction); }
int answer_question() {
  ++seen.questions;
  if (seen.answer) set_undo_active(object_list.current_object, 0);
  return seen.answer;
}
}  // namespace

void start_core() {
  reset_core_state();
  begin_load_messages();  // readers called directly count their messages afresh
  seen = core_reports{};
  record_feedback();
}

void record_feedback() {
  feedback.console_text = record_text;
  feedback.alert = record_message;
  feedback.journal_fatal = record_fatal;
  feedback.progress = record_progress;
  feedback.ask_overflow = answer_question;
}

// A test that failed half-way may leave the scanner's file open.
void stop_core() {
  scan_close();
  reset_core_state();
  begin_load_messages();
}

core_reports& reported() { return seen; }

std::string console_since(size_t& mark) {
  std::string fresh = seen.console.substr(std::min(mark, seen.console.size()));
  mark = seen.console.size();
  return fresh;
}

std::string last_message() { return seen.messages.empty() ? std::string() : seen.messages.back(); }

void expect_near(vec3 got, vec3 want, double tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}
