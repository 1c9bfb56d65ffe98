// Modal loops: events keep flowing to every window, closing the modal window
// ends the loop, nested loops share one slot, and waiting with nothing to
// wait for stalls loudly instead of hanging.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

namespace {
// The requester's callback: button 1 closes it, button 2 opens the inner one
// modally.
int16_t requester_callback(ui_event* ev) {
  record_event(ev);
  if (ev->kind != ev_gadget) return 0;
  if (ev->gadget_id == 1) {
    ev->window->answer = 1;
    ui_close_window(ev->window);
  } else if (ev->gadget_id == 2) {
    ui_window* inner = ui_open_window_by_name("inner", editor.screen);
    ui_run_modal(inner);
  }
  return 0;
}

class modal : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    main_window = open_window("main");
    outer = open_window("outer");
    inner = build_window("inner");
    for (ui_window* w : {outer, inner}) {
      ui_set_callback(w, requester_callback);
      ui_build_button(w, "OK", 1, 0, 0);
      ui_build_button(w, "More", 2, 0, 0);
    }
  }
  ui_window* main_window = nullptr;
  ui_window* outer = nullptr;
  ui_window* inner = nullptr;
};
}  // namespace

TEST_F(modal, EventsReachEveryWindowUntilTheModalOneCloses) {
  hl_queue_key(main_window, 'k');
  hl_queue_gadget_click("outer", 1);
  ui_run_modal(outer);
  EXPECT_EQ(editor.display->modal, nullptr);
  EXPECT_FALSE(ui_window_is_open(outer));
  EXPECT_EQ(outer->answer, 1);
  ASSERT_EQ(recorded.events.size(), 2u);
  EXPECT_EQ(recorded.events[0].window, main_window);
}

TEST_F(modal, ClosingTheInnerWindowEndsBothLoops) {
  hl_queue_gadget_click(outer, 2);  // opens "inner" modally from the callback
  hl_queue_gadget_click(inner, 1);  // closes it
  ui_run_modal(outer);
  EXPECT_EQ(editor.display->modal, nullptr);
  EXPECT_FALSE(ui_window_is_open(inner));
  EXPECT_TRUE(ui_window_is_open(outer));  // still shown, but nobody waits for it
}

TEST_F(modal, ClosingAnotherWindowKeepsWaiting) {
  hl_queue_close(main_window);
  recorded.hook = [](ui_event* ev) {
    if (ev->kind == ev_close) ui_close_window(ev->window);
  };
  EXPECT_THROW(ui_run_modal(outer), headless_stall);
  EXPECT_EQ(editor.display->modal, outer);
  EXPECT_FALSE(ui_window_is_open(main_window));
}

TEST_F(modal, AWindowThatIsNotOpenIsNotWaitedFor) {
  ui_run_modal(inner);
  EXPECT_EQ(editor.display->modal, nullptr);
  ui_run_modal(nullptr);
}

TEST_F(modal, ClosingTheModalWindowClearsTheSlotAtOnce) {
  editor.display->modal = outer;
  ui_close_window(outer);
  EXPECT_EQ(editor.display->modal, nullptr);
}
