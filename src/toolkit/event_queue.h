// The input queue a window-system layer keeps between its handlers and the
// core: handlers only queue, the program's own loop delivers. Invariant: an
// event is taken off the queue before it is delivered, so deliveries may nest
// (a callback runs a modal loop) and a window's events go with the window.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "toolkit/toolkit.h"

// One input waiting for delivery; a and b carry the kind's values
// (position, buttons, key, gadget id and state, menu and item, size).
struct ui_pending_event {
  ui_window* window = nullptr;
  int16_t kind = 0;
  int a = 0, b = 0;
  std::string text;
};

struct ui_event_queue {
  std::deque<ui_pending_event> pending;
};

// Queues an event for w (none for a null window). Events that only say
// "something to do" (refresh, timer) are queued once per window; a mouse
// move or size replaces one of the same window still waiting last.
void ui_queue_event(ui_event_queue& q, ui_window* w, int16_t kind, int a = 0, int b = 0, std::string text = {});
// Drops every queued event of a window that is going away.
void ui_forget_window_events(ui_event_queue& q, ui_window* w);
// Delivers the queue in order through the ui_deliver_* calls, including what
// callbacks queue meanwhile, until it is empty. After a click a toggle or
// radio control is shown the core's state again (a radio clicked while on
// stays on).
void ui_deliver_queued(ui_event_queue& q);
