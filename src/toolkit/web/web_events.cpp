// Waiting for input in the browser. The page's script queues input from its
// handlers and resolves a Promise; ui_wait_event awaits that Promise through
// Asyncify, so the tab stays responsive while the program waits, and modal
// requesters are ordinary nested loops of the program.
#include <emscripten.h>

#include "toolkit/web/web_layer.h"

// clang-format off
EM_JS(int, web_js_pending, (), { return Gimblet.pendingInput(); });
// Takes the oldest queued input: window, kind, a, b into fields; its text
// (cut to cap - 1 bytes) into text. 0 when none is queued.
EM_JS(int, web_js_take, (int* fields, char* text, int cap), { return Gimblet.takeInput(fields, text, cap); });
EM_ASYNC_JS(void, web_js_wait_input, (), { await Gimblet.waitInput(); });
EM_ASYNC_JS(void, web_js_wait_input_for, (int ms), { await Gimblet.waitInput(ms); });
EM_ASYNC_JS(void, web_js_yield, (), { await new Promise(resolve => setTimeout(resolve, 0)); });
// clang-format on

bool web_pull_input() {
  bool any = false;
  int fields[4];
  char text[256];
  while (web_js_pending() > 0 && web_js_take(fields, text, sizeof text)) {
    auto* w = reinterpret_cast<ui_window*>(static_cast<intptr_t>(fields[0]));
    ui_queue_event(web_layer.events, w, static_cast<int16_t>(fields[1]), fields[2], fields[3], text);
    any = true;
  }
  return any;
}

void web_yield_if_late() {
  double now = emscripten_get_now();
  if (web_layer.waiting || now - web_layer.last_yield_ms < 100) return;
  web_js_yield();
  web_layer.last_yield_ms = emscripten_get_now();
}

void ui_wait_event(ui_display* d) {
  if (!d) return;
  ui_present_changes(d);
  web_sync_files();
  web_pull_input();
  while (web_layer.events.pending.empty()) {
    web_layer.waiting = true;
    web_js_wait_input();
    web_layer.waiting = false;
    web_pull_input();
  }
  web_layer.last_yield_ms = emscripten_get_now();
}

// The timed wait of the contract (timers of the program's own, such as an
// autosave): as ui_wait_event, but it gives up after timeout_ms.
bool ui_wait_event_for(ui_display* d, int timeout_ms) {
  if (!d) return false;
  ui_present_changes(d);
  web_sync_files();
  web_pull_input();
  if (web_layer.events.pending.empty()) {
    web_layer.waiting = true;
    web_js_wait_input_for(timeout_ms < 0 ? 0 : timeout_ms);
    web_layer.waiting = false;
    web_pull_input();
  }
  web_layer.last_yield_ms = emscripten_get_now();
  return !web_layer.events.pending.empty();
}

// The page reports mouse motion whenever the pointer is over a canvas, so
// the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  web_pull_input();
  ui_deliver_queued(web_layer.events);
}
