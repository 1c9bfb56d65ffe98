// Event delivery: the records are brought up to date before the callback
// runs (mouse position, button states, re-read fields, check marks, client
// size) and the callback sees the finished event.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

namespace {
// Every test here works on a single open window named "main".
class events : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    w = open_window("main");
    ASSERT_NE(w, nullptr);
  }
  // Only meaningful after at least one event has been recorded, since back() on an empty vector is
  // undefined.
  const ui_event& last() { return recorded.events.back(); }
  ui_window* w = nullptr;
};
}  // namespace

TEST_F(events, ButtonsReportTheLastMousePosition) {
  // No move has been seen yet, so this press reports position (0, 0).
  hl_queue_button_down(w, 1);  // before any move: (0, 0)
  hl_queue_mouse_move(w, 30, 40);
  // The buttons field receives the full sum, which the test expects to be 14.
  hl_queue_button_down(w, 2 + hl_double_click + hl_shift);
  // Queued by window name, not pointer, and its coordinates come from the move at (30, 40).
  hl_queue_button_up("main", 2);
  hl_dispatch();
  ASSERT_EQ(recorded.events.size(), 4u);
  EXPECT_EQ(recorded.events[0].kind, ev_button_down);
  EXPECT_EQ(recorded.events[0].x, 0);
  EXPECT_EQ(recorded.events[1].kind, ev_mouse_move);
  EXPECT_EQ(recorded.events[2].buttons, 14);
  EXPECT_EQ(recorded.events[2].x, 30);
  EXPECT_EQ(recorded.events[3].kind, ev_button_up);
  EXPECT_EQ(recorded.events[3].y, 40);
  EXPECT_EQ(last().window, w);
}

TEST_F(events, KeysIncludingCursorKeys) {
  hl_queue_keys(w, "a ");
  hl_queue_key(w, key_left);
  hl_dispatch();
  ASSERT_EQ(recorded.events.size(), 3u);
  EXPECT_EQ(recorded.events[0].key, 'a');
  EXPECT_EQ(recorded.events[1].key, ' ');
  // key_left reaches the callback as the key code 258.
  EXPECT_EQ(recorded.events[2].key, 258);
}

TEST_F(events, ButtonClicksUpdateStatesAndReturnTheFocus) {
  ui_build_button(w, "toggle", 1, gf_toggle, 0);
  ui_build_button(w, "r1", 2, gf_radio | gf_on, 5);
  ui_build_button(w, "r2", 3, gf_radio, 5);
  ui_build_button(w, "plain", 4, 0, 0);
  ui_build_input(w, 9, gf_text);
  // Input gadget 9 takes the focus; the button click below must hand it back to the window.
  ui_activate_gadget(w, 9);
  hl_queue_gadget_click(w, 1);
  hl_dispatch();
  EXPECT_EQ(last().kind, ev_gadget);
  EXPECT_EQ(last().gadget_id, 1);
  EXPECT_EQ(ui_get_state(w, 1), 1);
  EXPECT_EQ(hl_focus_gadget(), 0);  // keys reach the window again
  EXPECT_EQ(hl_focus_window(), w);
  // Traced: the toggle goes from on to off, clicking r2 turns r1 off because both are in group 5,
  // and the plain button reports state 1.
  hl_queue_gadget_click(w, 1);
  hl_queue_gadget_click(w, 3);
  hl_queue_gadget_click(w, 4);
  hl_dispatch();
  EXPECT_EQ(ui_get_state(w, 1), 0);
  EXPECT_EQ(hl_control_of(w, 1)->checked, 0);
  EXPECT_EQ(ui_get_state(w, 3), 1);
  EXPECT_EQ(ui_get_state(w, 2), 0);
  EXPECT_EQ(hl_control_of(w, 2)->checked, 0);
  EXPECT_EQ(ui_get_state(w, 4), 1);
}

TEST_F(events, TypedTextIsReadBack) {
  struct Case {
    int16_t kind;
    const char* typed;
    int32_t as_long;
    double as_real;
  };
  // Each case first sets the field to 7, so a result of 0 shows the typed text replaced the old
  // value. Integers skip leading blanks, stop at the first non-digit ("-17abc" gives -17), read
  // "x12" and "" as 0, and clamp overflow to INT32_MAX or INT32_MIN. For reals, "nan" and the
  // out-of-range "1e999" both read as 0.0.
  const Case cases[] = {
      {gf_integer, "42", 42, 0},
      {gf_integer, "  -17abc", -17, 0},
      {gf_integer, "+8", 8, 0},
      {gf_integer, "x12", 0, 0},
      {gf_integer, "", 0, 0},
      {gf_integer, "99999999999", INT32_MAX, 0},
      {gf_integer, "-99999999999", INT32_MIN, 0},
      {gf_real, "2.5e1xyz", 0, 25.0},
      {gf_real, " -.5", 0, -0.5},
      {gf_real, "abc", 0, 0.0},
      {gf_real, "nan", 0, 0.0},
      {gf_real, "1e999", 0, 0.0},
  };
  // A new id per case gives each case a freshly built field.
  int16_t id = 1;
  for (const Case& c : cases) {
    ui_build_input(w, id, c.kind);
    ui_set_long(w, id, 7);
    ui_set_float(w, id, 7.0);
    hl_queue_type_text(w, id, c.typed);
    hl_dispatch();
    if (c.kind == gf_integer)
      EXPECT_EQ(ui_get_long(w, id), c.as_long) << c.typed;
    else
      EXPECT_EQ(ui_get_float(w, id), c.as_real) << c.typed;
    ++id;
  }
}

TEST_F(events, TextFieldsKeepAtMost57Characters) {
  ui_build_input(w, 1, gf_text);
  // Seventy characters are typed, and only the first 57 are kept.
  std::string typed(70, 'q');
  hl_queue_text_change(w, 1, typed.c_str());
  hl_dispatch();
  EXPECT_EQ(std::string(ui_get_text(w, 1)), typed.substr(0, 57));
  EXPECT_EQ(last().kind, ev_text);
  EXPECT_EQ(last().gadget_id, 1);
  // The field itself takes no more than is kept, so what shows is what counts.
  EXPECT_EQ(hl_control_of(w, 1)->text, typed.substr(0, 57));
}

TEST_F(events, TypingGivesTextEventsOnFocusChangesAndReturn) {
  ui_build_input(w, 1, gf_text);
  // Typing "ab" and ending with Return produces the five events below; the ev_text_done is
  // followed by one more ev_text, and afterwards the focus has left the gadget.
  hl_queue_type_text(w, 1, "ab", hl_end_return);
  hl_dispatch();
  const int16_t expected[] = {ev_text, ev_text, ev_text, ev_text_done, ev_text};
  ASSERT_EQ(recorded.events.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(recorded.events[i].kind, expected[i]) << i;
  EXPECT_STREQ(ui_get_text(w, 1), "ab");
  EXPECT_EQ(hl_focus_gadget(), 0);
}

TEST_F(events, ToggleMenuItemsFlipTheirCheck) {
  // The menu is built on the display and then attached, so it becomes menu 0 of w.
  ui_menu* m = ui_build_menu(editor.display, "View");
  ui_build_menu_item(m, "Grid", 0, mf_toggle, 0);
  ui_build_menu_item(m, "Redraw", 1, mf_checked, 0);
  ui_build_menu_item(m, "Off", 2, mf_notenabled, 0);
  ui_build_attach_menu(w, m);
  // Traced: Grid is a toggle, so its first pick checks it and the third unchecks it. Redraw is
  // only marked checked, so picking it leaves its flag unchanged.
  hl_queue_menu(w, 0, 0);
  hl_queue_menu(w, 0, 1);
  hl_queue_menu(w, 0, 0);
  hl_dispatch();
  ASSERT_EQ(recorded.events.size(), 3u);
  EXPECT_EQ(recorded.events[0].checked, 1);
  EXPECT_EQ(recorded.events[0].menu, 0);
  EXPECT_EQ(recorded.events[1].item, 1);
  EXPECT_TRUE(m->items[1].flags & mf_checked);  // not a toggle: unchanged
  EXPECT_EQ(recorded.events[2].checked, 0);
  EXPECT_FALSE(hl_menu_item_of(w, 0, 0)->checked);
  // Picking the disabled item is reported as an error at dispatch.
  hl_queue_menu(w, 0, 2);
  EXPECT_THROW(hl_dispatch(), headless_error);
}

TEST_F(events, ResizeAndRefreshDrawLabelsFirst) {
  ui_build_label(w, "Hi");
  // The hook runs inside delivery, so these checks prove the labels are drawn and the size is
  // stored before the callback sees the event.
  recorded.hook = [](ui_event* ev) {
    // The labels are on screen and the size stored when the callback runs.
    EXPECT_EQ(hl_texts_drawn(ev->window).back(), "Hi");
    if (ev->kind == ev_resize) {
      EXPECT_EQ(ev->window->client_w, 200);
      EXPECT_EQ(ev->window->fb.height, 100);
    }
  };
  // The reset clears the drawn-text log, so the count of 2 below comes from the resize and the
  // refresh alone.
  hl_reset();
  hl_queue_resize(w, 200, 100);
  hl_queue_refresh(w);
  hl_dispatch();
  ASSERT_EQ(recorded.events.size(), 2u);
  EXPECT_EQ(recorded.events[0].kind, ev_resize);
  EXPECT_EQ(recorded.events[1].kind, ev_refresh);
  EXPECT_EQ(hl_texts_drawn(w).size(), 2u);
}

TEST_F(events, RequestersAnswerReturnAndEscape) {
  // wf_requester is what makes Return and Escape act as answers in this window.
  ui_window* r = open_window("asker", wf_drag | wf_requester);
  ui_build_button(r, "Choose", 1, 0, 0);
  ui_build_button(r, "Create", 4, 0, 0);
  ui_build_button(r, "Cancel", 5, 0, 0);
  // Gadget 4 ("Create") becomes the button that Return presses.
  ui_set_default_gadget(r, 4);
  struct Case {
    ui_window* window;
    int key;
    int16_t kind, gadget_or_key;
  };
  const Case cases[] = {
      {r, key_return, ev_gadget, 4},  // the default button
      {r, key_escape, ev_close, 0},   // as the close box: every requester cancels
      {r, 'x', ev_key, 'x'},          // other keys as ever
      {w, key_return, ev_key, key_return},  // not a requester: keys stay keys
      {w, key_escape, ev_key, key_escape},
  };
  for (const Case& c : cases) {
    // Cleared per case, so each key must give exactly one event.
    recorded.events.clear();
    hl_queue_key(c.window, c.key);
    hl_dispatch();
    ASSERT_EQ(recorded.events.size(), 1u) << c.window->name << " key " << c.key;
    EXPECT_EQ(last().window, c.window);
    EXPECT_EQ(last().kind, c.kind) << c.window->name << " key " << c.key;
    EXPECT_EQ(c.kind == ev_key ? last().key : last().gadget_id, c.gadget_or_key);
  }
  // Return pressing the default button also leaves that button's state at 1.
  EXPECT_EQ(ui_get_state(r, 4), 1);
  // Without a default button, or with one that is no button, Return stays a key.
  ui_build_input(r, 7, gf_integer);
  // 0 means no default button, 7 is an input gadget and 33 does not exist; in all three cases
  // Return must stay a plain key.
  for (int id : {0, 7, 33}) {
    ui_set_default_gadget(r, id);
    recorded.events.clear();
    hl_queue_key(r, key_return);
    hl_dispatch();
    ASSERT_EQ(recorded.events.size(), 1u);
    EXPECT_EQ(last().kind, ev_key) << "default " << id;
  }
}

TEST_F(events, CloseRequestsLeaveTheWindowOpen) {
  // The close request only reaches the callback; the window stays open because nothing here closes
  // it.
  hl_queue_close(w);
  hl_dispatch();
  EXPECT_EQ(last().kind, ev_close);
  EXPECT_TRUE(ui_window_is_open(w));
}

TEST_F(events, TimerTicksNeedARunningTimer) {
  // A tick with no timer running is rejected when it is dispatched.
  hl_queue_timer(w);
  EXPECT_THROW(hl_dispatch(), headless_error);
  EXPECT_EQ(ui_start_timer(w, 50), 1);
  hl_queue_timer(w);
  hl_dispatch();
  EXPECT_EQ(last().kind, ev_timer);
  // With an injected failure, and with a null window, starting a timer returns 0.
  hl_fail_next(hl_fail_start_timer);
  EXPECT_EQ(ui_start_timer(w, 50), 0);
  EXPECT_EQ(ui_start_timer(nullptr, 50), 0);
}

TEST_F(events, WindowsWithoutCallbackStillUpdateTheirRecords) {
  // With no callback nothing is recorded, yet the mouse position and the toggle state are still
  // updated.
  ui_set_callback(w, nullptr);
  ui_build_button(w, "t", 1, gf_toggle, 0);
  hl_queue_mouse_move(w, 5, 6);
  hl_queue_gadget_click(w, 1);
  hl_dispatch();
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_EQ(w->mouse_x, 5);
  EXPECT_EQ(ui_get_state(w, 1), 1);
}
