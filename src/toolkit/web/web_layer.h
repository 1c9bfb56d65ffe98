// Internals of the browser platform layer (WebAssembly, Emscripten): its
// program-wide record and the calls into the page's script (web_page.js).
// Windows, controls, menus and the console are elements of one page; a
// window's pixels are its framebuffer put on a <canvas>. Browser callbacks
// only queue input in the page's script; the program's own loop takes it
// over (web_pull_input) and delivers it, so no callback ever runs the core.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/event_queue.h"
#include "toolkit/platform.h"

struct web_layer_record {
  ui_display* display = nullptr;
  ui_event_queue events;    // input taken from the page, waiting for delivery
  std::string chosen_path;  // last file requester result
  double last_yield_ms = 0;  // when the browser last got control (performance.now())
  // True while the program is suspended waiting for input: a call from the
  // page then (a measurement) must never suspend it a second time.
  bool waiting = false;
};

extern web_layer_record web_layer;

// Fixed text metrics: the same cell grid as the headless layer, so windows
// lay out alike and the views draw the same pixels.
constexpr int web_char_width = 7;
constexpr int web_char_height = 13;
constexpr int web_line_height = 16;
constexpr int web_baseline = 10;
// A frame is this much larger than its client area (border, title bar and
// menu bar), as in the headless layer.
constexpr int web_border_w = 8;
constexpr int web_border_h = 36;
// What the page answers for the place of a frame it does not have.
constexpr int web_no_frame = -100000;
constexpr int web_client_max = 4096;

// The page's script names windows, menus and controls by these numbers.
inline int web_id(const void* p) { return static_cast<int>(reinterpret_cast<intptr_t>(p)); }

// Moves what the page queued into web_layer.events; true when anything came.
bool web_pull_input();
// Lets the browser run (paint, take input) when the program has kept it
// waiting for a while; only from the program's loop or long work, never
// from a browser callback.
void web_yield_if_late();
// Downloads files saved since the last call and keeps the options file in
// the browser's storage.
void web_sync_files();
