// The window-system layers' input queue: what repeats is merged, a closed
// window's events go, delivery keeps order (also for events queued by the
// callbacks it runs) and leaves toggle and radio controls showing the core's
// state.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/event_queue.h"
#include "toolkit/toolkit_test_support.h"

namespace {
// Each test gets two open windows, so events can be told apart by window, and an empty queue q of
// its own.
class event_queue : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    w1 = open_window("one");
    w2 = open_window("two");
    // ASSERT_NE inside SetUp ends the test before its body runs if either window failed to open.
    ASSERT_NE(w1, nullptr);
    ASSERT_NE(w2, nullptr);
  }
  ui_window* w1 = nullptr;
  ui_window* w2 = nullptr;
  ui_event_queue q;
};

// A compact event description; the tests map the window number to w1, w2 or nullptr through a
// lambda.
struct queued {
  int window;  // 1, 2, or 0 for none
  int16_t kind;
  int a, b;
};
}  // namespace

TEST_F(event_queue, RepeatsAreMergedOthersKept) {
  struct Case {
    const char* what;
    std::vector<queued> in;
    std::vector<queued> kept;
  };
  // Merging looks only at the queue's last entry and its window: in "only when it is last" the key
  // between the two moves keeps both moves, but two moves in a row leave just the second, (3, 4).
  const Case cases[] = {
      {"refresh once per window", {{1, ev_refresh, 0, 0}, {1, ev_key, 'a', 0}, {1, ev_refresh, 0, 0}},
       {{1, ev_refresh, 0, 0}, {1, ev_key, 'a', 0}}},
      {"timer once per window", {{1, ev_timer, 0, 0}, {2, ev_timer, 0, 0}, {1, ev_timer, 0, 0}},
       {{1, ev_timer, 0, 0}, {2, ev_timer, 0, 0}}},
      {"a move replaces the last move", {{1, ev_mouse_move, 1, 2}, {1, ev_mouse_move, 3, 4}},
       {{1, ev_mouse_move, 3, 4}}},
      {"only when it is last", {{1, ev_mouse_move, 1, 2}, {1, ev_key, 'a', 0}, {1, ev_mouse_move, 3, 4}},
       {{1, ev_mouse_move, 1, 2}, {1, ev_key, 'a', 0}, {1, ev_mouse_move, 3, 4}}},
      {"only of the same window", {{1, ev_mouse_move, 1, 2}, {2, ev_mouse_move, 3, 4}},
       {{1, ev_mouse_move, 1, 2}, {2, ev_mouse_move, 3, 4}}},
      {"a size replaces the last size", {{2, ev_resize, 100, 50}, {2, ev_resize, 120, 60}},
       {{2, ev_resize, 120, 60}}},
      {"keys and clicks never merge", {{1, ev_key, 'a', 0}, {1, ev_key, 'a', 0}, {1, ev_gadget, 3, 1}, {1, ev_gadget, 3, 1}},
       {{1, ev_key, 'a', 0}, {1, ev_key, 'a', 0}, {1, ev_gadget, 3, 1}, {1, ev_gadget, 3, 1}}},
      {"nothing for no window", {{0, ev_key, 'a', 0}, {0, ev_refresh, 0, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh queue per case keeps one case's pending events out of the next case's counts.
    ui_event_queue fresh;
    auto window = [&](int n) { return n == 1 ? w1 : n == 2 ? w2 : nullptr; };
    for (const queued& e : c.in) ui_queue_event(fresh, window(e.window), e.kind, e.a, e.b);
    // ASSERT rather than EXPECT, so the index loop below never reads past the end of pending.
    ASSERT_EQ(fresh.pending.size(), c.kept.size());
    for (size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_EQ(fresh.pending[i].window, window(c.kept[i].window));
      EXPECT_EQ(fresh.pending[i].kind, c.kept[i].kind);
      EXPECT_EQ(fresh.pending[i].a, c.kept[i].a);
      EXPECT_EQ(fresh.pending[i].b, c.kept[i].b);
    }
  }
}

TEST_F(event_queue, AClosedWindowsEventsGo) {
  ui_queue_event(q, w1, ev_key, 'a');
  ui_queue_event(q, w2, ev_key, 'b');
  ui_queue_event(q, w1, ev_refresh);
  ui_queue_event(q, w2, ev_close);
  // Of the four queued events, w1's key and refresh are dropped; w2's key 'b' and close stay in
  // their order.
  ui_forget_window_events(q, w1);
  ASSERT_EQ(q.pending.size(), 2u);
  EXPECT_EQ(q.pending[0].a, 'b');
  EXPECT_EQ(q.pending[1].kind, ev_close);
  // Delivery sends only what is left, so both recorded events belong to w2.
  ui_deliver_queued(q);
  ASSERT_EQ(recorded.events.size(), 2u);
  EXPECT_EQ(recorded.events[0].window, w2);
  EXPECT_EQ(recorded.events[1].window, w2);
}

TEST_F(event_queue, DeliversInOrderWhatCallbacksQueueToo) {
  // Gadget 7 exists so that the queued text event has a field to store "typed" in.
  ui_build_input(w2, 7, gf_text);
  std::vector<size_t> waiting;  // queue length seen by each callback
  // The hook records the queue length before doing anything else. The mouse move's callback
  // appends a key for w1 behind the three events still waiting, so that key is delivered fifth.
  // Lengths traced: 3, then 3 again because the new key replaces the move that left, then 2, 1 and
  // 0.
  recorded.hook = [&](ui_event* ev) {
    waiting.push_back(q.pending.size());
    if (ev->kind == ev_mouse_move) ui_queue_event(q, w1, ev_key, 'z');
  };
  ui_queue_event(q, w1, ev_mouse_move, 30, 40);
  ui_queue_event(q, w1, ev_button_down, 1);
  ui_queue_event(q, w2, ev_text, 7, 0, "typed");
  ui_queue_event(q, w2, ev_resize, 200, 90);
  ui_deliver_queued(q);
  EXPECT_TRUE(q.pending.empty());
  ASSERT_EQ(recorded.events.size(), 5u);
  EXPECT_EQ(recorded.events[0].x, 30);
  EXPECT_EQ(recorded.events[1].kind, ev_button_down);
  // The button event was queued without a position, yet it reports y 40, which it takes from the
  // move delivered before it.
  EXPECT_EQ(recorded.events[1].y, 40);
  EXPECT_EQ(recorded.events[2].gadget_id, 7);
  EXPECT_EQ(recorded.events[3].kind, ev_resize);
  // Delivering the resize stores the new client width in the window itself.
  EXPECT_EQ(w2->client_w, 200);
  EXPECT_EQ(recorded.events[4].key, 'z');
  EXPECT_EQ(ui_get_text(w2, 7), std::string("typed"));
  // Each event left the queue before its callback ran.
  EXPECT_EQ(waiting, (std::vector<size_t>{3, 3, 2, 1, 0}));
}

TEST_F(event_queue, ClickedTogglesAndRadiosShowTheCoresState) {
  ui_build_button(w1, "toggle", 1, gf_toggle, 0);
  ui_build_button(w1, "r1", 2, gf_radio | gf_on, 5);
  ui_build_button(w1, "r2", 3, gf_radio, 5);
  // A radio control flips itself off when clicked while on; the core keeps it on.
  hl_control_of(w1, 2)->checked = 0;
  ui_queue_event(q, w1, ev_gadget, 2, 0);
  ui_queue_event(q, w1, ev_gadget, 1, 1);
  ui_deliver_queued(q);
  EXPECT_EQ(ui_get_state(w1, 2), 1);
  EXPECT_EQ(hl_control_of(w1, 2)->checked, 1);
  EXPECT_EQ(ui_get_state(w1, 1), 1);
  EXPECT_EQ(hl_control_of(w1, 1)->checked, 1);
  // r2 shares group 5 with r1, and re-selecting r1 must not check r2.
  EXPECT_EQ(hl_control_of(w1, 3)->checked, 0);
}
