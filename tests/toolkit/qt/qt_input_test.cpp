// Qt input becomes toolkit events: key codes, mouse buttons with their
// double-click and Shift bits, close requests, gadget clicks and typing.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "toolkit/qt/qt_layer.h"

namespace {

// Keeps only the events of one kind, so that the assertions ignore any other events the layer
// reports around the action under test.
std::vector<ui_event> of_kind(const std::vector<ui_event>& all, int16_t kind) {
  std::vector<ui_event> out;
  for (const ui_event& e : all)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void send_mouse(QWidget* c, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint at) {
  // The same button is passed as the button that changed and as the buttons held. The global
  // position is mapped from the client widget so the two positions agree.
  QMouseEvent e(type, QPointF(at), c->mapToGlobal(QPointF(at)), button, button, mods);
  // `sendEvent` delivers the event to the client widget at once, without the window system, so no
  // real pointer is needed.
  QCoreApplication::sendEvent(c, &e);
}

}  // namespace

TEST_F(qt_fixture, keys_arrive_as_toolkit_codes) {
  struct row {
    int qt_key;
    const char* text;
    int code;
  };
  // Keys that carry text keep its character code (Backspace 8, Escape 27, Return 13). The arrows
  // carry no text and become the toolkit's `key_` constants.
  const row rows[] = {
      {Qt::Key_A, "a", 'a'},        {Qt::Key_Backspace, "\b", 8}, {Qt::Key_Escape, "\x1b", 27},
      {Qt::Key_Return, "\r", 13},   {Qt::Key_Up, "", key_up},     {Qt::Key_Down, "", key_down},
      {Qt::Key_Left, "", key_left}, {Qt::Key_Right, "", key_right},
  };
  ui_window* w = build_window("keys");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  for (const row& r : rows) {
    settle();
    // Settling and clearing before each row keeps events from the opening or from the previous row
    // out of the count.
    events.clear();
    QKeyEvent e(QEvent::KeyPress, r.qt_key, Qt::NoModifier, QString::fromLatin1(r.text));
    QCoreApplication::sendEvent(client(w), &e);
    settle();
    auto keys = of_kind(events, ev_key);
    ASSERT_EQ(keys.size(), 1u) << r.text;
    EXPECT_EQ(keys[0].key, r.code);
  }
}

TEST_F(qt_fixture, mouse_buttons_carry_double_click_and_shift) {
  struct row {
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
    int16_t kind;
    int16_t buttons;
  };
  // `buttons` is the button number (left 1, right 2, middle 3) plus 4 for a double click and 8 for
  // Shift. A Shift double click of the right button gives 2 + 4 + 8 = 14; a release reports its
  // button too.
  const row rows[] = {
      {QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, ev_button_down, 1},
      {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoModifier, ev_button_up, 2},
      {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::ShiftModifier, ev_button_down, 3 + 8},
      {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier, ev_button_down, 1 + 4},
      {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::ShiftModifier, ev_button_down, 2 + 4 + 8},
  };
  ui_window* w = build_window("mouse");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  for (const row& r : rows) {
    settle();
    events.clear();
    // (17, 23) is in the client widget's coordinates, and the event must report it unchanged.
    send_mouse(client(w), r.type, r.button, r.mods, QPoint(17, 23));
    settle();
    auto clicks = of_kind(events, r.kind);
    ASSERT_EQ(clicks.size(), 1u) << r.buttons;
    EXPECT_EQ(clicks[0].buttons, r.buttons);
    // The click lands where the pointer is, reported as the last move.
    EXPECT_EQ(clicks[0].x, 17);
    EXPECT_EQ(clicks[0].y, 23);
  }
}

TEST_F(qt_fixture, requesters_see_a_double_click_as_a_second_press) {
  ui_window* w = build_window("req", wf_requester | wf_modeless);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  events.clear();
  // In a requester, the double click is reported as a plain press: `buttons` is 1, not 1 + 4.
  send_mouse(client(w), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
  settle();
  auto downs = of_kind(events, ev_button_down);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].buttons, 1);
}

TEST_F(qt_fixture, close_request_is_reported_and_window_stays) {
  ui_window* w = build_window("closing");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  events.clear();
  QWidget* frame = qt_frame_of(w);
  // `QWidget::close` returns false when the close event is ignored. The layer only reports
  // `ev_close`, so the frame stays visible and the toolkit still counts the window as open.
  EXPECT_FALSE(frame->close());
  settle();
  EXPECT_EQ(of_kind(events, ev_close).size(), 1u);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(ui_window_is_open(w), 1);
}

TEST_F(qt_fixture, toggle_click_reports_new_state_each_time) {
  ui_window* w = build_window("toggle");
  ui_build_button(w, "Grid", 7, gf_toggle, 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  auto* b = qobject_cast<QAbstractButton*>(control(w, 7));
  ASSERT_NE(b, nullptr);
  // Each click flips the toggle, first on and then off, and each click gives exactly one
  // `ev_gadget` event for id 7.
  for (int expected : {1, 0}) {
    settle();
    events.clear();
    b->click();
    settle();
    auto clicks = of_kind(events, ev_gadget);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].gadget_id, 7);
    EXPECT_EQ(ui_get_state(w, 7), expected);
  }
}

TEST_F(qt_fixture, typing_updates_the_value_and_return_confirms) {
  ui_window* w = build_window("typing");
  ui_build_input(w, 5, gf_integer);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  auto* e = qobject_cast<QLineEdit*>(control(w, 5));
  ASSERT_NE(e, nullptr);
  settle();
  events.clear();
  e->setText("12");
  // `setText` and `insert` each change the text, hence the two `ev_text` events. The integer read
  // back is 123.
  e->insert("3");
  settle();
  EXPECT_EQ(ui_get_long(w, 5), 123);
  EXPECT_EQ(of_kind(events, ev_text).size(), 2u);
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  // Return sent to the field itself yields `ev_text_done` for gadget 5.
  QCoreApplication::sendEvent(e, &ret);
  settle();
  auto done = of_kind(events, ev_text_done);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].gadget_id, 5);
  // Return in the field is not also a key for the window.
  EXPECT_TRUE(of_kind(events, ev_key).empty());
}

TEST_F(qt_fixture, escape_in_a_requester_field_cancels_and_fields_take_no_more_than_is_kept) {
  ui_window* r = build_window("asker", wf_requester | wf_modeless);
  ui_build_input(r, 1, gf_text);
  ui_build_button(r, "OK", 2, 0, 0);
  ui_set_default_gadget(r, 2);
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  auto* e = qobject_cast<QLineEdit*>(control(r, 1));
  ASSERT_NE(e, nullptr);
  settle();
  events.clear();
  e->setText(QString(80, QLatin1Char('n')));  // as if pasted: the core keeps 57 bytes
  e->clear();
  // After the field is cleared, 70 typed keys must stop at `ui_input_text_max` characters, the
  // same limit that applies to pasted text.
  for (int i = 0; i < 70; ++i) {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n");
    QCoreApplication::sendEvent(e, &k);
  }
  EXPECT_EQ(e->text().size(), ui_input_text_max);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  // In a requester, Escape in a field closes the requester: one `ev_close` and no `ev_key`.
  QCoreApplication::sendEvent(e, &esc);
  settle();
  EXPECT_EQ(of_kind(events, ev_close).size(), 1u);
  EXPECT_TRUE(of_kind(events, ev_key).empty());
  // Return reaching the requester itself presses its default button.
  events.clear();
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  // Return sent to the client, not to a field, clicks gadget 2, which `ui_set_default_gadget` made
  // the default.
  QCoreApplication::sendEvent(client(r), &ret);
  settle();
  auto clicks = of_kind(events, ev_gadget);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].gadget_id, 2);
  // Return and Escape on a focused button are the requester's keys too.
  events.clear();
  control(r, 2)->setFocus();
  QKeyEvent ret_on_button(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(control(r, 2), &ret_on_button);
  QKeyEvent esc_on_button(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QCoreApplication::sendEvent(control(r, 2), &esc_on_button);
  settle();
  // Return on the button gives exactly one click (not one for the button plus one for the
  // default), and Escape gives one close.
  EXPECT_EQ(of_kind(events, ev_gadget).size(), 1u);
  EXPECT_EQ(of_kind(events, ev_close).size(), 1u);
}

TEST_F(qt_fixture, only_the_first_window_and_requesters_take_the_focus_when_shown) {
  ui_window* main = build_window("main");
  ui_window* list = build_window("list");
  ui_window* asker = build_window("asker", wf_requester);
  ASSERT_EQ(ui_open_window(asker, screen), ui_done);  // a requester's frame comes with its first opening
  // `main`, the first window built, activates when shown; `list`, the second plain window, shows
  // without activating; the requester activates.
  EXPECT_FALSE(qt_frame_of(main)->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(qt_frame_of(list)->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_FALSE(qt_frame_of(asker)->testAttribute(Qt::WA_ShowWithoutActivating));
}

// Requesters get their frame and controls only when first opened; what the
// core set before then must show, laid out and focused as if built at once.
TEST_F(qt_fixture, a_requester_built_on_first_opening_shows_what_was_set_before) {
  ui_window* r = build_window("asker", wf_requester | wf_modeless);
  ui_build_move(r, 1, 1);
  ui_build_input(r, 1, gf_integer);
  ui_build_input(r, 2, gf_real);
  ui_build_move(r, 1, 2);
  ui_build_input(r, 3, gf_text);
  ui_build_button(r, "T", 4, gf_toggle, 0);
  ui_build_button(r, "A", 5, gf_radio, 1);
  ui_build_button(r, "B", 6, gf_radio | gf_on, 1);
  ui_build_button(r, "OK", 7, 0, 0);
  ui_build_first_active(r, 2);
  // Before its first opening, the requester has neither a frame nor controls, so everything set
  // next is held by the core.
  EXPECT_EQ(qt_frame_of(r), nullptr);
  EXPECT_EQ(control(r, 1), nullptr);
  ui_set_long(r, 1, -42);
  ui_set_float(r, 2, 1.5);
  // The text is 20 characters long. The control shows only its first 14, yet `ui_get_text` must
  // still return all 20 after the opening.
  ui_set_text(r, 3, "abcdefghijklmnopqrst");
  ui_set_state(r, 4, 1);
  ui_set_state(r, 5, 1);
  ui_set_window_title(r, "Asked");
  events.clear();
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  ASSERT_NE(qt_frame_of(r), nullptr);
  EXPECT_EQ(qt_frame_of(r)->windowTitle(), "Asked");
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(r, 1))->text(), "-42");
  // A real field shows its value with six decimals, so 1.5 shows as "1.500000".
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(r, 2))->text(), "1.500000");
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(r, 3))->text(), "abcdefghijklmn");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(r, 4))->isChecked());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(r, 5))->isChecked());
  // Setting radio 5 on clears radio 6, which was built on in the same group 1, so only the later
  // state shows.
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(control(r, 6))->isChecked());
  for (int i = 0; i < r->gadget_count; ++i) {
    const ui_gadget* g = r->gadgets[i];
    QWidget* c = control(r, g->id);
    EXPECT_EQ(c->parentWidget(), client(r)) << g->id;
    EXPECT_EQ(c->x(), g->x) << g->id;
    // Input controls sit one pixel above their gadget's y; buttons sit exactly at it.
    EXPECT_EQ(c->y(), g->kind == gk_input ? g->y - 1 : g->y) << g->id;
  }
  // `ui_build_first_active(r, 2)` gives the focus to the control of gadget 2 once it opens.
  EXPECT_EQ(client(r)->focusWidget(), control(r, 2));
  // The controls keep to the gadgets' order, which Tab follows.
  EXPECT_EQ(control(r, 1)->nextInFocusChain(), control(r, 2));
  settle();
  // Filling the controls while opening must not come back as `ev_gadget` events.
  for (const ui_event& e : events) EXPECT_NE(e.kind, ev_gadget) << "gadget " << e.gadget_id;
  EXPECT_EQ(ui_get_long(r, 1), -42);
  EXPECT_STREQ(ui_get_text(r, 3), "abcdefghijklmnopqrst");
  // Closing keeps the controls for the next opening.
  QWidget* field = control(r, 1);
  ui_close_window(r);
  // The value is set while the window is closed and must show in the same control on the next
  // opening.
  ui_set_long(r, 1, 7);
  ASSERT_EQ(ui_open_window(r, screen), ui_done);
  EXPECT_EQ(control(r, 1), field);
  EXPECT_EQ(qobject_cast<QLineEdit*>(field)->text(), "7");
}

// Ctrl with a letter arrives as its control character whatever text the
// keyboard gives; Ctrl+Shift+Z is redo, delivered as Ctrl+Y.
TEST_F(qt_fixture, ctrl_letters_arrive_as_control_characters) {
  // Each control character is the letter's place in the alphabet: Z 26, Y 25, S 19, O 15, Q 17.
  // Ctrl+Shift+Z gives 25, the same as Ctrl+Y.
  const struct {
    int qt_key;
    Qt::KeyboardModifiers mods;
    int code;
  } rows[] = {
      {Qt::Key_Z, Qt::ControlModifier, 26},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 25},
      {Qt::Key_Y, Qt::ControlModifier, 25},
      {Qt::Key_S, Qt::ControlModifier, 19},
      {Qt::Key_O, Qt::ControlModifier, 15},
      {Qt::Key_Q, Qt::ControlModifier, 17},
  };
  ui_window* w = build_window("ctrl keys");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  for (const auto& r : rows) {
    settle();
    events.clear();
    // The event carries no text, so the code must come from the key and the modifiers alone.
    QKeyEvent e(QEvent::KeyPress, r.qt_key, r.mods, QString());
    QCoreApplication::sendEvent(client(w), &e);
    settle();
    auto keys = of_kind(events, ev_key);
    ASSERT_EQ(keys.size(), 1u) << r.code;
    EXPECT_EQ(keys[0].key, r.code);
  }
}

// The wheel arrives in whole notches (120 eighths of a degree each; finer
// wheels add up) at the pointer's position, positive away from the user.
TEST_F(qt_fixture, wheel_turns_arrive_as_whole_notches_where_the_pointer_is) {
  ui_window* w = build_window("wheel");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  const struct {
    int delta;
    std::vector<int> notches;
  } rows[] = {{240, {2}}, {-120, {-1}}, {60, {}}, {60, {1}}};
  for (const auto& r : rows) {
    settle();
    events.clear();
    const QPointF at(40, 30);
    // Only the vertical angle delta is set; the pixel delta is empty.
    QWheelEvent e(at, client(w)->mapToGlobal(at), QPoint(), QPoint(0, r.delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(client(w), &e);
    settle();
    std::vector<int> got;
    for (const ui_event& ev : of_kind(events, ev_wheel)) {
      got.push_back(ev.key);
      EXPECT_EQ(ev.x, 40);
      EXPECT_EQ(ev.y, 30);
    }
    EXPECT_EQ(got, r.notches) << r.delta;
  }
}

// Local files dropped on a window arrive one drop event each, in order.
TEST_F(qt_fixture, dropped_local_files_arrive_one_event_each) {
  ui_window* w = build_window("drop");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  events.clear();
  QMimeData data;
  // The URL that is not a local file must be skipped, while the two local files keep their order.
  data.setUrls({QUrl::fromLocalFile("/tmp/a.nff"), QUrl("https://example.org/b.obj"), QUrl::fromLocalFile("/tmp/c.stl")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(client(w), &enter);
  // The drag enter must be accepted, otherwise Qt would not deliver a drop to the widget.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(client(w), &drop);
  std::vector<std::string> got;
  // The layer's pending queue is read before settling, to show that the drops are queued in order.
  // The settle that follows delivers both drops to the callback.
  for (const ui_pending_event& e : qt_layer.events.pending)
    if (e.kind == ev_drop) got.push_back(e.text);
  EXPECT_EQ(got, (std::vector<std::string>{"/tmp/a.nff", "/tmp/c.stl"}));
  settle();
  EXPECT_EQ(of_kind(events, ev_drop).size(), 2u);
}
