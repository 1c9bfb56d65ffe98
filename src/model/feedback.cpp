// The feedback record's do-nothing defaults and the console helpers.
#include "model/feedback.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace feedback_defaults {
void drop_text(const char*) {}
void ignore_progress(double) {}
void ignore_vertex(vertex*, element_change) {}
void ignore_line(line*, element_change) {}
void ignore_poly(poly*, element_change) {}
void ignore_object(object*) {}
void ignore_flag(int) {}
void ignore() {}
// Returns 0, which ask_overflow callers read as "cancel", so a program without its own answer
// never goes on without undo.
int answer_cancel() { return 0; }
}  // namespace feedback_defaults

// A null text is dropped here and never reaches console_text.
void console_print(const char* text) {
  if (text) feedback.console_text(text);
}

namespace {
// The formatted text to the console, and to the notices when `notice`.
void emit(bool notice, const char* fmt, va_list args) {
  // The first vsnprintf uses up args, so the second pass needs its own copy.
  va_list again;
  va_copy(again, args);
  // The length is measured with no buffer; a negative result (a formatting error) leaves the text
  // empty.
  const int whole = std::vsnprintf(nullptr, 0, fmt, args);
  std::string text(whole > 0 ? static_cast<size_t>(whole) : 0, '\0');
  // size() + 1 counts the terminating null: a length of 5 writes five characters and the null.
  if (whole > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, again);
  va_end(again);
  feedback.console_text(text.c_str());
  if (notice) feedback.notice(text.c_str());
}
}  // namespace

void console_printf(const char* fmt, ...) {
  if (!fmt) return;
  va_list args;
  va_start(args, fmt);
  emit(false, fmt, args);
  va_end(args);
}

void console_notice(const char* fmt, ...) {
  if (!fmt) return;
  va_list args;
  va_start(args, fmt);
  emit(true, fmt, args);
  va_end(args);
}
