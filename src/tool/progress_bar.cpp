// The progress bar: one line rewritten in place with a carriage return.
#include "tool/progress_bar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/os.h"

namespace {
using clock_type = std::chrono::steady_clock;

// Work shorter than this, counted from progress_begin, never draws a bar, so quick runs print
// nothing to stderr.
constexpr auto quiet_time = std::chrono::seconds(1);
constexpr auto redraw_gap = std::chrono::milliseconds(100);

// The single state shared by every function below; progress_end resets it to these defaults, so
// nothing is drawn until progress_begin sets running again.
struct progress_record {
  bool running = false;
  bool drawn = false;
  std::string label;
  double from = 0.0, to = 1.0;  // the current part of the whole
  clock_type::time_point start, last_draw;
};
progress_record progress;

int terminal_width() {
  const int columns = os_terminal_columns();
  return columns > 0 ? columns : 80;
}
}  // namespace

std::string progress_line(const std::string& label, double fraction, int width) {
  if (!(fraction >= 0.0)) fraction = 0.0;  // also NaN
  if (fraction > 1.0) fraction = 1.0;
  const int percent = static_cast<int>(std::floor(fraction * 100.0));
  char tail_text[8];
  std::snprintf(tail_text, sizeof tail_text, " %3d%%", percent);  // fixed width, so the bar never jumps
  const std::string tail = tail_text;
  // With width 80 and tail " 42%" (5 columns), room is 80-1-5-3 = 71; the label "rendering" takes
  // 9, leaving a bar of 62 with floor(0.42*62) = 26 '#'.
  const int room = width - 1 - static_cast<int>(tail.size()) - 3;  // one column kept free, " [" and "]"
  std::string name = label;
  int bar = room - static_cast<int>(name.size());
  // The label is cut so the bar keeps 10 columns if room allows: at width 20, room is 11, keep is
  // 1, the label shrinks to one letter and the bar is 10.
  if (bar < 10) {
    const int keep = room - 10 > 0 ? room - 10 : 0;
    if (static_cast<int>(name.size()) > keep) name = name.substr(0, keep);
    bar = room - static_cast<int>(name.size());
  }
  // On very narrow terminals (room below 1), only the number and '%' are printed.
  if (bar < 1) return std::to_string(percent) + "%";
  const int filled = static_cast<int>(std::floor(fraction * bar));
  return name + " [" + std::string(filled, '#') + std::string(bar - filled, '.') + "]" + tail;
}

void progress_begin(const std::string& label) {
  // Ending first erases a bar left by earlier work and clears its state before the new timing
  // starts.
  progress_end();
  progress.running = os_stderr_is_terminal();
  progress.label = label;
  progress.start = clock_type::now();
}

namespace {
void show(double fraction) {
  if (!progress.running) return;
  const auto now = clock_type::now();
  if (now - progress.start < quiet_time) return;
  if (progress.drawn && now - progress.last_draw < redraw_gap) return;
  progress.drawn = true;
  progress.last_draw = now;
  std::fprintf(stderr, "\r%s", progress_line(progress.label, fraction, terminal_width()).c_str());
  std::fflush(stderr);
}
}  // namespace

void progress_part(double from, double to) {
  progress.from = from;
  progress.to = to;
  show(from);
}

void progress_within(double fraction) {
  if (!(fraction >= 0.0)) fraction = 0.0;
  if (fraction > 1.0) fraction = 1.0;
  // Maps the part's own fraction onto the whole: in part 0.25..0.5, a fraction of 0.5 shows 0.375.
  show(progress.from + fraction * (progress.to - progress.from));
}

void progress_end() {
  if (progress.drawn) {
    // Overwrites with width-1 spaces, the most a bar line uses, then returns to column 0 so later
    // output starts clean.
    std::fprintf(stderr, "\r%*s\r", terminal_width() - 1, "");
    std::fflush(stderr);
  }
  progress = progress_record{};
}
