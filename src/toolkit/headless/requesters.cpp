// Headless file and colour requesters: each call records what was asked and
// takes the next queued answer; with none queued the test stalls loudly.
#include "toolkit/headless/headless_state.h"
#include "toolkit/toolkit_private.h"

namespace {
std::string text_or_empty(const char* s) { return s ? s : ""; }
}  // namespace

const char* ui_file_requester(ui_window* w, const char* title, const char* pattern, const char* description,
                              int save) {
  hl_state.file_requests.push_back(
      {w, text_or_empty(title), text_or_empty(pattern), text_or_empty(description), save != 0});
  if (hl_state.file_answers.empty() && hl_state.auto_dismiss) {
    ++hl_state.auto_dismissed;
    return nullptr;
  }
  if (hl_state.file_answers.empty())
    hl_stall("ui_file_requester (" + text_or_empty(description) + ", " + text_or_empty(pattern) +
             ") with no answer queued");
  std::optional<std::string> answer = std::move(hl_state.file_answers.front());
  hl_state.file_answers.pop_front();
  if (!answer) return nullptr;
  // The whole path, as the real editor returns it: a cut path would open or
  // overwrite another file.
  hl_state.file_path = *answer;
  return hl_state.file_path.c_str();
}

ui_color ui_color_requester(ui_screen* s, ui_window* w, ui_color current) {
  hl_state.color_requests.push_back({s, w, current});
  if (hl_state.color_answers.empty() && hl_state.auto_dismiss) {
    ++hl_state.auto_dismissed;
    return ui_no_color;
  }
  if (hl_state.color_answers.empty()) hl_stall("ui_color_requester with no answer queued");
  ui_color c = hl_state.color_answers.front();
  hl_state.color_answers.pop_front();
  return c;
}

void hl_queue_file_answer(const char* path) { hl_state.file_answers.emplace_back(text_or_empty(path)); }
void hl_queue_file_cancel() { hl_state.file_answers.emplace_back(std::nullopt); }
void hl_queue_color_answer(int r, int g, int b) { hl_state.color_answers.push_back(ui_rgb(r, g, b)); }
void hl_queue_color_cancel() { hl_state.color_answers.push_back(ui_no_color); }
