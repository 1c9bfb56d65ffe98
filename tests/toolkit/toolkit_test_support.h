// Small helpers for the toolkit's own tests: a callback that records every
// event it gets, and a window built and opened the way the resource parser
// would build it.
#pragma once
#include <functional>
#include <vector>

#include "support/headless_fixture.h"
#include "toolkit/platform.h"

// Every event delivered to record_event since the last clear; an optional
// hook runs inside the callback (to close windows, nest modal loops, ...).
struct event_record {
  std::vector<ui_event> events;
  std::function<void(ui_event*)> hook;
};
extern event_record recorded;
int16_t record_event(ui_event* ev);

// A window of 40 x 10 cells named `name`, with the recording callback.
ui_window* build_window(const char* name, uint16_t flags = wf_drag);
// Builds and opens it on editor.screen.
ui_window* open_window(const char* name, uint16_t flags = wf_drag);

// The toolkit fixture also forgets recorded events.
class toolkit_fixture : public headless_fixture {
 protected:
  void SetUp() override {
    headless_fixture::SetUp();
    recorded = event_record{};
  }
  void TearDown() override {
    recorded = event_record{};
    headless_fixture::TearDown();
  }
};
