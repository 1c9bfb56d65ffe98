// Windows messages become toolkit events: key codes, mouse buttons with their
// double-click and Shift bits at the last move's position, close requests,
// gadget clicks and typing into input fields; Escape and Tab in a requester.
#include <string>

#include "win_fixture.h"

TEST_F(win_fixture, keys_arrive_as_toolkit_codes) {
  struct row {
    UINT msg;
    WPARAM wp;
    int code;
  };
  // Characters pass through unchanged, 0xe9 above 127 included, while the four arrow key presses
  // map to the toolkit's key constants.
  const row rows[] = {
      {WM_CHAR, 'a', 'a'},          {WM_CHAR, 8, 8},                {WM_CHAR, 27, 27},
      {WM_CHAR, 13, 13},            {WM_CHAR, 0xe9, 0xe9},          {WM_KEYDOWN, VK_UP, key_up},
      {WM_KEYDOWN, VK_DOWN, key_down}, {WM_KEYDOWN, VK_LEFT, key_left}, {WM_KEYDOWN, VK_RIGHT, key_right},
  };
  ui_window* w = build_window("keys");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  for (const row& r : rows) {
    // Cleared before each row, so exactly one ev_key must come from its one message; the row's
    // code names the one that failed.
    settle_and_clear();
    SendMessageA(frame(w), r.msg, r.wp, 0);
    settle();
    auto keys = of_kind(ev_key);
    ASSERT_EQ(keys.size(), 1u) << r.code;
    EXPECT_EQ(keys[0].key, r.code);
  }
  // Other keys pressed are not keys for the program (their characters are).
  settle_and_clear();
  // F5's key press carries no character, so it must yield no ev_key.
  SendMessageA(frame(w), WM_KEYDOWN, VK_F5, 0);
  settle();
  EXPECT_TRUE(of_kind(ev_key).empty());
}

TEST_F(win_fixture, mouse_buttons_carry_double_click_and_shift_at_the_last_move) {
  struct row {
    UINT msg;
    WPARAM wp;
    int16_t kind;
    int16_t buttons;
  };
  // The buttons value is built from the rows: left 1, right 2, middle 3, plus 4 for a double click
  // and 8 for Shift; a right double click with Shift gives 2 + 4 + 8 = 14.
  const row rows[] = {
      {WM_LBUTTONDOWN, 0, ev_button_down, 1},
      {WM_RBUTTONUP, 0, ev_button_up, 2},
      {WM_MBUTTONDOWN, MK_SHIFT, ev_button_down, 3 + 8},
      {WM_LBUTTONDBLCLK, 0, ev_button_down, 1 + 4},
      {WM_RBUTTONDBLCLK, MK_SHIFT, ev_button_down, 2 + 4 + 8},
      {WM_MBUTTONUP, MK_SHIFT, ev_button_up, 3 + 8},
  };
  ui_window* w = build_window("mouse");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle_and_clear();
  // Before any move a press reports (0, 0), wherever it happened.
  SendMessageA(frame(w), WM_LBUTTONDOWN, 0, MAKELPARAM(50, 60));
  settle();
  ASSERT_EQ(of_kind(ev_button_down).size(), 1u);
  EXPECT_EQ(of_kind(ev_button_down)[0].x, 0);
  EXPECT_EQ(of_kind(ev_button_down)[0].y, 0);
  // From here every press is sent at 90, 90 yet must report 17, 23, the place of this move.
  SendMessageA(frame(w), WM_MOUSEMOVE, 0, MAKELPARAM(17, 23));
  for (const row& r : rows) {
    settle_and_clear();
    SendMessageA(frame(w), r.msg, r.wp, MAKELPARAM(90, 90));
    settle();
    auto clicks = of_kind(r.kind);
    ASSERT_EQ(clicks.size(), 1u) << r.buttons;
    EXPECT_EQ(clicks[0].buttons, r.buttons);
    EXPECT_EQ(clicks[0].x, 17);
    EXPECT_EQ(clicks[0].y, 23);
  }
}

TEST_F(win_fixture, only_windows_tell_double_clicks_apart) {
  ui_window* w = build_window("main");
  // Neither window is opened; the class style is read from the frames as built, and only the plain
  // window has CS_DBLCLKS.
  ui_window* r = build_window("req", wf_requester | wf_modeless);
  EXPECT_TRUE(GetClassLongPtrA(frame(w), GCL_STYLE) & CS_DBLCLKS);
  EXPECT_FALSE(GetClassLongPtrA(frame(r), GCL_STYLE) & CS_DBLCLKS);
}

TEST_F(win_fixture, close_request_is_reported_and_window_stays) {
  // Run once for a plain window and once for a modal requester; each must report one ev_close and
  // stay open and visible, leaving the closing to the program.
  for (uint16_t flags : {uint16_t{0}, uint16_t{wf_requester}}) {
    ui_window* w = build_window(flags ? "requester" : "closing", flags);
    ASSERT_EQ(ui_open_window(w, screen), ui_done);
    settle_and_clear();
    SendMessageA(frame(w), WM_CLOSE, 0, 0);
    settle();
    EXPECT_EQ(of_kind(ev_close).size(), 1u);
    EXPECT_TRUE(IsWindow(frame(w)));
    EXPECT_TRUE(IsWindowVisible(frame(w)));
    EXPECT_EQ(ui_window_is_open(w), 1);
  }
}

TEST_F(win_fixture, menu_and_gadget_commands_are_told_apart) {
  ui_window* w = build_window("commands");
  ui_build_button(w, "Go", 7, 0, 0);
  ui_menu* m = ui_build_menu(display, "File");
  ui_build_menu_item(m, "Load", 0, 0, 0);
  ui_build_menu_item(m, "Save", 1, 0, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle_and_clear();
  // Command id 1 is item 1 of menu 0; the button's click below arrives as a WM_COMMAND from its
  // control.
  SendMessageA(frame(w), WM_COMMAND, 1, 0);  // menu 0, item 1
  SendMessageA(control(w, 7), BM_CLICK, 0, 0);
  // A control id without a gadget, and a menu number the window lacks.
  SendMessageA(frame(w), WM_COMMAND, MAKEWPARAM(win_gadget_id_base + 8, BN_CLICKED),
               reinterpret_cast<LPARAM>(control(w, 7)));
  // Together with the unknown gadget id above, these two must add nothing, so exactly two events
  // are left.
  SendMessageA(frame(w), WM_COMMAND, 301, 0);
  settle();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, ev_menu);
  EXPECT_EQ(events[0].menu, 0);
  EXPECT_EQ(events[0].item, 1);
  EXPECT_EQ(events[1].kind, ev_gadget);
  EXPECT_EQ(events[1].gadget_id, 7);
  // A click gives the keys back to the window.
  EXPECT_EQ(GetFocus(), frame(w));
}

TEST_F(win_fixture, toggle_click_reports_new_state_each_time) {
  ui_window* w = build_window("toggle");
  ui_build_button(w, "Grid", 7, gf_toggle, 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  // The first click turns the toggle on and the second off, and each click reports one ev_gadget.
  for (int expected : {1, 0}) {
    settle_and_clear();
    SendMessageA(control(w, 7), BM_CLICK, 0, 0);
    settle();
    auto clicks = of_kind(ev_gadget);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].gadget_id, 7);
    EXPECT_EQ(ui_get_state(w, 7), expected);
  }
}

TEST_F(win_fixture, typing_reports_every_change_and_focus_change_and_return_confirms) {
  ui_window* w = build_window("typing");
  ui_build_input(w, 5, gf_integer);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  HWND edit = control(w, 5);
  ASSERT_NE(edit, nullptr);
  settle_and_clear();
  // SetFocus is sent straight to the field, and gaining the focus already gives one ev_text.
  SetFocus(edit);
  settle();
  EXPECT_EQ(of_kind(ev_text).size(), 1u);  // gaining the focus
  events.clear();
  SendMessageA(edit, WM_CHAR, '1', 0);
  SendMessageA(edit, WM_CHAR, '2', 0);
  settle();
  EXPECT_EQ(of_kind(ev_text).size(), 2u);
  // Each character gives its own ev_text, and the integer field then reads 12.
  EXPECT_EQ(ui_get_long(w, 5), 12);
  events.clear();
  // Both the key press and its character are sent, as the keyboard would; together they must give
  // a single ev_text_done.
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(edit, WM_CHAR, '\r', 0);
  settle();
  auto done = of_kind(ev_text_done);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].gadget_id, 5);
  // Keys typed into the field are not also keys for the window.
  EXPECT_TRUE(of_kind(ev_key).empty());
  events.clear();
  SetFocus(frame(w));
  settle();
  EXPECT_EQ(of_kind(ev_text).size(), 1u);  // losing the focus
  // Losing the focus reports once more but leaves the value at 12.
  EXPECT_EQ(ui_get_long(w, 5), 12);
}

namespace {
// Posts a key press to a control, as the keyboard would: through the
// program's loop, where requester keys are taken.
void press(HWND target, WPARAM vk, bool shift = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The Shift state is written into the thread's keyboard state, where the requester's key
  // handling can read it while the posted messages are processed.
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  // The lParam values hold a repeat count of 1, and for the release the previous-state and
  // transition bits.
  PostMessageW(target, WM_KEYDOWN, vk, 1);
  PostMessageW(target, WM_KEYUP, vk, 0xc0000001);
}
}  // namespace

TEST_F(win_fixture, escape_in_a_requester_field_or_button_asks_to_close_it) {
  ui_window* r = build_window("requester", wf_requester | wf_modeless);
  ui_build_input(r, 1, gf_integer);
  ui_build_button(r, "OK", 2, 0, 1);
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  // Escape is tried in the input field and then on the button, each time from a fresh record.
  for (int id : {1, 2}) {
    SetFocus(control(r, id));
    settle_and_clear();
    press(control(r, id), VK_ESCAPE);
    settle();
    EXPECT_EQ(of_kind(ev_close).size(), 1u) << "gadget " << id;
  }
  // The field took no escape character.
  EXPECT_EQ(GetWindowTextLengthW(control(r, 1)), 0);
}

TEST_F(win_fixture, return_on_a_requester_button_presses_the_default_and_in_a_field_confirms_it) {
  ui_window* r = build_window("requester", wf_requester | wf_modeless);
  ui_build_input(r, 1, gf_integer);
  ui_build_button(r, "Cancel", 2, 0, 1);
  ui_build_button(r, "Create", 3, 0, 2);
  // Button 3 is the default, so Return on button 2 must report a click on 3 and none on 2.
  ui_set_default_gadget(r, 3);
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  SetFocus(control(r, 2));
  settle_and_clear();
  press(control(r, 2), VK_RETURN);
  settle();
  auto clicks = of_kind(ev_gadget);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].gadget_id, 3);
  SetFocus(control(r, 1));
  settle_and_clear();
  // In a field, Return confirms the field with ev_text_done and presses no button.
  press(control(r, 1), VK_RETURN);
  settle();
  EXPECT_TRUE(of_kind(ev_gadget).empty());
  ASSERT_EQ(of_kind(ev_text_done).size(), 1u);
  EXPECT_EQ(of_kind(ev_text_done)[0].gadget_id, 1);
}

TEST_F(win_fixture, tab_and_shift_tab_move_along_a_requesters_controls_without_typing) {
  ui_window* r = build_window("requester", wf_requester | wf_modeless);
  ui_build_input(r, 1, gf_integer);
  ui_build_input(r, 2, gf_integer);
  ui_build_button(r, "OK", 3, 0, 2);
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  // Field 2 holds 10; moving to it with Tab selects that text, so the 7 typed there replaces it.
  ui_set_long(r, 2, 10);
  sys_focus_control(r, ui_find_gadget(r, 1));
  settle();
  // Typing 150, Tab, 7 over the selected "10" leaves 150 and 7.
  for (char c : std::string("150")) PostMessageW(control(r, 1), WM_CHAR, c, 1);
  press(control(r, 1), VK_TAB);
  settle();
  EXPECT_EQ(GetFocus(), control(r, 2));
  PostMessageW(control(r, 2), WM_CHAR, '7', 1);
  settle();
  EXPECT_EQ(ui_get_long(r, 1), 150);
  EXPECT_EQ(ui_get_long(r, 2), 7);
  struct row {
    int from;
    bool shift;
    int to;
  };
  // Steps follow the build order 1, 2, 3: Tab wraps from 3 back to 1 and Shift+Tab from 1 to 3,
  // and no step may report a key to the window.
  const row rows[] = {{2, false, 3}, {3, false, 1}, {1, true, 3}, {3, true, 2}};
  for (const row& step : rows) {
    SetFocus(control(r, step.from));
    settle_and_clear();
    press(control(r, step.from), VK_TAB, step.shift);
    settle();
    EXPECT_EQ(GetFocus(), control(r, step.to)) << step.from << (step.shift ? " shift" : "");
    EXPECT_TRUE(of_kind(ev_key).empty());
  }
  press(control(r, 1), VK_TAB, false);  // leave Shift up for later tests
  settle();
}

// In a main window's field Escape is neither a key nor a close request, and the focus stays in the
// field.
TEST_F(win_fixture, escape_in_a_main_window_field_is_no_requester_key) {
  ui_window* w = build_window("main");
  ui_build_input(w, 1, gf_integer);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  SetFocus(control(w, 1));
  settle_and_clear();
  press(control(w, 1), VK_ESCAPE);
  settle();
  EXPECT_TRUE(of_kind(ev_key).empty());
  EXPECT_TRUE(of_kind(ev_close).empty());
  EXPECT_EQ(GetFocus(), control(w, 1));
}
