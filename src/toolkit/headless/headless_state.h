// The headless layer's one program-wide record: the input queue, queued
// requester answers, logs and failure injections. hl_reset() restores it.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/headless/headless.h"

enum class hl_event_kind {
  mouse_move,
  button_down,
  button_up,
  key,
  menu,
  gadget_click,
  text_focus_in,
  text_change,
  text_return,
  text_focus_out,
  close,
  resize,
  refresh,
  timer,
  wheel,
  drop,
};

struct hl_queued_event {
  hl_event_kind kind = hl_event_kind::refresh;
  hl_target target{static_cast<ui_window*>(nullptr)};
  int a = 0, b = 0;  // x/y, buttons, key, menu/item, gadget id, width/height
  std::string text;
};

struct hl_state_record {
  ui_display* display = nullptr;       // the display opened last
  ui_console* last_console = nullptr;  // the console opened last, while open
  std::deque<hl_queued_event> events;
  std::deque<std::optional<std::string>> file_answers;  // nullopt = cancel
  std::deque<ui_color> color_answers;
  std::vector<hl_message> messages;
  std::vector<hl_text_draw> text_log;
  std::vector<hl_file_request> file_requests;
  std::vector<hl_color_request> color_requests;
  int fail[hl_fail_point_count] = {};
  ui_window* focus_window = nullptr;
  int focus_gadget = 0;
  std::string file_path;  // the last path handed out by ui_file_requester, whole
  bool auto_dismiss = false;
  int auto_dismissed = 0;
  ui_window* last_closed_modal = nullptr;  // closed by auto-dismissal
  int modal_closes = 0;                    // in a row, of that window
  std::vector<int> timed_waits;            // the timeout of each ui_wait_event_for, in order
};

extern hl_state_record hl_state;

// True (and one failure used up) when the operation is to fail now.
bool hl_should_fail(hl_fail_point point);
// Throws headless_stall after printing the reason to stderr.
[[noreturn]] void hl_stall(const std::string& reason);
// Sets the client size (kept within 0..hl_client_max) and sizes the
// framebuffer to it, new pixels in the window-text background.
void hl_size_client(ui_window* w, int client_w, int client_h);
// Delivers one queued event through the toolkit core.
void hl_deliver(const hl_queued_event& ev);
