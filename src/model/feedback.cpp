// The feedback record's do-nothing defaults and the console helpers.
#include "model/feedback.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
void drop_text(const char*) {}
void ignore_progress(double) {}
void ignore_vertex(vertex*, element_change) {}
void ignore_line(line*, element_change) {}
void ignore_poly(poly*, element_change) {}
void ignore_object(object*) {}
void ignore_flag(int) {}
void ignore() {}
int answer_cancel() { return 0; }

constexpr feedback_record defaults{
    .console_text = drop_text,
    .progress = ignore_progress,
    .vertex_changed = ignore_vertex,
    .line_changed = ignore_line,
    .poly_changed = ignore_poly,
    .object_moved = ignore_object,
    .object_changed = ignore_flag,
    .object_list_changed = ignore_flag,
    .current_object_changed = ignore,
    .alert = drop_text,
    .journal_fatal = drop_text,
    .ask_overflow = answer_cancel,
};
}  // namespace

// Constant-initialised: the defaults hold before any code runs.
feedback_record feedback = defaults;

void reset_feedback() { feedback = defaults; }

void console_print(const char* text) {
  if (text) feedback.console_text(text);
}

void console_printf(const char* fmt, ...) {
  if (!fmt) return;
  va_list args, again;
  va_start(args, fmt);
  va_copy(again, args);
  const int whole = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string text(whole > 0 ? static_cast<size_t>(whole) : 0, '\0');
  if (whole > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, again);
  va_end(again);
  feedback.console_text(text.c_str());
}
