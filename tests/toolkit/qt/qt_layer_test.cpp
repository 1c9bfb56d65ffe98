// Qt layer: what is drawn reaches the screen unchanged, and controls show
// exactly what the core holds without reporting it back.
#include <QAbstractButton>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstring>
#include <string>

#include "qt_fixture.h"
#include "base/os.h"
#include "toolkit/qt/qt_layer.h"

namespace {

QRgb shown_pixel(QWidget* c, int x, int y) { return c->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0); }

}  // namespace

TEST_F(qt_fixture, metrics_come_from_the_proportional_font) {
  EXPECT_GT(display->char_width, 0);
  EXPECT_GT(display->char_height, 0);
  EXPECT_EQ(display->line_height, display->char_height + 3);
  EXPECT_GT(display->baseline, 0);
  EXPECT_LE(display->baseline, display->line_height);
  EXPECT_GT(screen->width, 0);
  EXPECT_GT(screen->height, 0);
}

TEST_F(qt_fixture, invert_line_twice_restores_and_leaves_out_end_pixel) {
  ui_window* w = build_window("lines");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  std::vector<ui_pixel> before = w->fb.pixels;
  ui_set_draw_mode(w, 2);
  ui_move_to(w, 5, 5);
  ui_draw_to(w, 40, 20);
  EXPECT_NE(raster_get(w->fb, 5, 5), before[5 * w->fb.width + 5]);
  EXPECT_EQ(raster_get(w->fb, 40, 20), before[20 * w->fb.width + 40]);
  settle();
  // The client area shows the framebuffer's pixel, not an older one.
  EXPECT_EQ(shown_pixel(client(w), 5, 5) | 0xff000000u, raster_get(w->fb, 5, 5));
  ui_move_to(w, 5, 5);
  ui_draw_to(w, 40, 20);
  EXPECT_EQ(w->fb.pixels, before);
  settle();
  EXPECT_EQ(shown_pixel(client(w), 5, 5) | 0xff000000u, before[5 * w->fb.width + 5]);
}

TEST_F(qt_fixture, collected_drawing_reaches_the_screen_once_presented) {
  ui_window* w = build_window("batch");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  // A redraw's worth of primitives: a fill, lines, a field of dots, text.
  ui_set_color(w, ui_pen(1));
  ui_draw_rectangle(w, 0, 0, 300, 200);
  ui_set_color(w, ui_pen(14));
  for (int i = 0; i < 40; ++i) {
    ui_move_to(w, i * 7, 0);
    ui_draw_to(w, 299 - i * 5, 199);
  }
  for (int y = 3; y < 200; y += 4)
    for (int x = 3; x < 300; x += 4) ui_draw_pixel(w, x, y);
  ui_move_to(w, 20, 40);
  ui_draw_text(w, "read-out", 8);
  settle();
  QImage shown = client(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage fb = qt_fb_image(w).copy();
  ASSERT_EQ(shown.size(), fb.size());
  EXPECT_TRUE(shown == fb) << "the window shows exactly the framebuffer";
}

TEST_F(qt_fixture, menu_separators_show_no_text_and_never_merge) {
  ui_window* w = build_window("separators");
  ui_menu* m = ui_build_menu(display, "Tools");
  ui_build_menu_item(m, "One", 0, 0, 0);
  ui_build_menu_item(m, "-", 1, mf_notenabled, 0);
  ui_build_menu_item(m, "-", 2, mf_notenabled, 0);
  ui_build_menu_item(m, "Two", 3, 0, 0);
  ui_build_menu_item(m, "-", 4, 0, 0);  // an enabled "-" is an ordinary item
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  auto* menu = static_cast<QMenu*>(m->platform);
  EXPECT_FALSE(menu->separatorsCollapsible());
  QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 5);
  for (int i : {1, 2}) {
    EXPECT_TRUE(actions[i]->isSeparator()) << i;
    EXPECT_TRUE(actions[i]->text().isEmpty()) << i;
  }
  EXPECT_FALSE(actions[4]->isSeparator());
  EXPECT_EQ(actions[4]->text(), "-");
}

TEST_F(qt_fixture, console_stays_bounded_and_comes_back_when_closed) {
  ui_console* c = ui_create_console(display, 0, 0, 50, 20, cf_percent);
  ASSERT_EQ(ui_open_console(c, screen), 1);
  auto* text = static_cast<QPlainTextEdit*>(c->platform);
  EXPECT_EQ(text->maximumBlockCount(), console_keep_lines);
  for (int i = 0; i < console_keep_lines + 50; ++i) ui_console_printf(c, "line %d\n", i);
  EXPECT_LE(text->document()->blockCount(), console_keep_lines);
  EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("line %1\n").arg(console_keep_lines + 49)));
  // Closing only hides; output or ui_show_console shows it again, output
  // without taking the focus.
  EXPECT_TRUE(text->testAttribute(Qt::WA_ShowWithoutActivating));
  text->close();
  EXPECT_TRUE(text->isHidden());
  ui_console_print(c, "more\n");
  EXPECT_FALSE(text->isHidden());
  text->close();
  EXPECT_EQ(ui_show_console(c), 1);
  EXPECT_FALSE(text->isHidden());
}

TEST_F(qt_fixture, radio_buttons_follow_only_their_group) {
  ui_window* w = build_window("radios");
  ui_build_button(w, "A", 1, gf_radio, 1);
  ui_build_button(w, "B", 2, gf_radio, 1);
  ui_build_button(w, "C", 3, gf_radio, 2);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  auto* a = qobject_cast<QRadioButton*>(control(w, 1));
  auto* b = qobject_cast<QRadioButton*>(control(w, 2));
  auto* c = qobject_cast<QRadioButton*>(control(w, 3));
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(a->autoExclusive());
  ui_set_state(w, 1, 1);
  ui_set_state(w, 3, 1);
  EXPECT_TRUE(a->isChecked());
  EXPECT_TRUE(c->isChecked());
  ui_set_state(w, 2, 1);
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(b->isChecked());
  EXPECT_TRUE(c->isChecked());
  // Clicking the radio that is already on leaves it on.
  b->click();
  settle();
  EXPECT_TRUE(b->isChecked());
  EXPECT_EQ(ui_get_state(w, 2), 1);
}

TEST_F(qt_fixture, controls_show_what_the_core_set_without_reporting_it) {
  ui_window* w = build_window("values");
  ui_build_input(w, 1, gf_integer);
  ui_build_input(w, 2, gf_real);
  ui_build_input(w, 3, gf_text);
  ui_build_button(w, "T", 4, gf_toggle, 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  events.clear();
  ui_set_long(w, 1, -42);
  ui_set_float(w, 2, 1.5);
  ui_set_text(w, 3, "abcdefghijklmnopqrst");
  ui_set_state(w, 4, 1);
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(w, 1))->text(), "-42");
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(w, 2))->text(), "1.500000");
  EXPECT_EQ(qobject_cast<QLineEdit*>(control(w, 3))->text(), "abcdefghijklmn");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(w, 4))->isChecked());
  settle();
  for (const ui_event& e : events) EXPECT_NE(e.kind, ev_text) << "gadget " << e.gadget_id;
  EXPECT_EQ(ui_get_long(w, 1), -42);
  EXPECT_STREQ(ui_get_text(w, 3), "abcdefghijklmnopqrst");
}

TEST_F(qt_fixture, console_shows_line_feeds_and_follows_the_end) {
  ui_console* c = ui_create_console(display, 0, 0, 50, 20, cf_percent);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(ui_open_console(c, screen), 1);
  ui_console_print(c, "one\n");
  ui_console_printf(c, "two %d", 2);
  ui_console_print(c, " more\n");
  auto* text = static_cast<QPlainTextEdit*>(c->platform);
  EXPECT_EQ(text->toPlainText().toStdString(), "one\ntwo 2 more\n");
  EXPECT_EQ(text->windowTitle(), "Console");
  EXPECT_TRUE(text->isReadOnly());
}

// Items show their keys in the menu's key column, the resource's shortcut
// letter with Alt after them, and Alt with that letter runs the item; the
// letter is the item's mnemonic when its label holds it.
TEST_F(qt_fixture, menu_items_show_their_keys_and_run_with_alt_and_their_letter) {
  ui_window* w = build_window("keyed");
  ui_menu* m = ui_build_menu(display, "File");
  ui_menu_item* quit = ui_build_menu_item(m, "Quit", 0, 0, 'Q');
  std::strcpy(quit->keys, "Ctrl+Q  q");
  ui_build_menu_item(m, "Plain", 1, 0, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  QList<QAction*> actions = static_cast<QMenu*>(m->platform)->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "&Quit\tCtrl+Q  q  Alt+Q");
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));
  EXPECT_EQ(actions[1]->text(), "Plain");
  EXPECT_TRUE(actions[1]->shortcut().isEmpty());
}

// Titles open with Alt and their first letter no earlier title took; an
// item whose letter a title takes, even one attached later, keeps it as its
// mnemonic only, so Alt with it is never ambiguous.
TEST_F(qt_fixture, titles_take_their_letters_from_items_alt_keys) {
  ui_window* w = build_window("titled");
  ui_menu* file = ui_build_menu(display, "File");
  ui_build_menu_item(file, "Fit", 0, 0, 'F');
  ui_build_menu_item(file, "Erase", 1, 0, 'E');
  ui_build_menu_item(file, "Extra", 2, 0, 'X');
  ASSERT_EQ(ui_build_attach_menu(w, file), 0);
  ui_menu* fun = ui_build_menu(display, "F&un");
  ui_build_menu_item(fun, "Go", 0, 0, 'G');
  ASSERT_EQ(ui_build_attach_menu(w, fun), 0);
  ui_menu* edit = ui_build_menu(display, "Edit");
  ASSERT_EQ(ui_build_attach_menu(w, edit), 0);
  EXPECT_EQ(static_cast<QMenu*>(file->platform)->title(), "&File");
  EXPECT_EQ(static_cast<QMenu*>(fun->platform)->title(), "F&&&un");  // F is taken
  EXPECT_EQ(static_cast<QMenu*>(edit->platform)->title(), "&Edit");
  QList<QAction*> actions = static_cast<QMenu*>(file->platform)->actions();
  EXPECT_EQ(actions[0]->text(), "&Fit");
  EXPECT_TRUE(actions[0]->shortcut().isEmpty());
  EXPECT_EQ(actions[1]->text(), "&Erase");  // Edit came later and took E
  EXPECT_TRUE(actions[1]->shortcut().isEmpty());
  EXPECT_EQ(actions[2]->text(), "E&xtra\tAlt+X");
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

// A relabelled item shows its new label (a '&' as itself, the key column
// kept) and its greyed state at once.
TEST_F(qt_fixture, relabelled_menu_item_shows_its_label_and_greyed_state) {
  ui_window* w = build_window("relabelled");
  ui_menu* m = ui_build_menu(display, "File");
  ui_build_menu_item(m, "Quit", 0, 0, 'Q');
  ui_build_menu_item(m, "1 (no recent file)", 1, mf_notenabled, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  QList<QAction*> actions = static_cast<QMenu*>(m->platform)->actions();
  EXPECT_FALSE(actions[1]->isEnabled());
  ui_set_menu_item(w, 0, 1, "1 nuts & bolts.obj", 1);
  EXPECT_EQ(actions[1]->text(), "1 nuts && bolts.obj");
  EXPECT_TRUE(actions[1]->isEnabled());
  EXPECT_STREQ(m->items[1].label, "1 nuts & bolts.obj");
  ui_set_menu_item(w, 0, 0, "Leave", 0);
  EXPECT_EQ(actions[0]->text(), "Leave\tAlt+Q");
  EXPECT_FALSE(actions[0]->isEnabled());
}

// The console's frame is reported where the user moved and sized it, in
// the terms it was opened with, so opening it there puts it back.
TEST_F(qt_fixture, console_frame_reports_where_it_was_left) {
  ui_console* c = ui_create_console(display, 40, 60, 300, 200, cf_pixel);
  ASSERT_EQ(ui_open_console(c, screen), 1);
  settle();
  ui_rect r;
  ASSERT_EQ(ui_console_frame(c, &r), 1);
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.h, 200);
  auto* text = static_cast<QPlainTextEdit*>(c->platform);
  text->resize(350, 250);
  settle();
  ASSERT_EQ(ui_console_frame(c, &r), 1);
  EXPECT_EQ(r.w, 350 + qt_frame_extra_w);
  EXPECT_EQ(r.h, 250 + qt_frame_extra_h);
}

// A termination request while a modal box waits closes the box, so the
// program gets back to its loop to save what it must and end. (The watch
// switches itself off once it fired: this is the only test that fires it.)
TEST_F(qt_fixture, termination_closes_an_open_message_box) {
  os_watch_termination();
  qt_watch_termination();
  QTimer::singleShot(100, [] { os_request_termination(); });
  // Should the box stay, it is closed after a long while and the test fails.
  bool closed_late = false;
  QTimer fallback;  // goes with the test, so it never fires in a later one
  fallback.setSingleShot(true);
  QObject::connect(&fallback, &QTimer::timeout, [&closed_late] {
    if (QWidget* modal = QApplication::activeModalWidget()) closed_late = modal->close();
  });
  fallback.start(10000);
  sys_message_box(nullptr, "Waiting for an answer");
  EXPECT_TRUE(os_termination_requested());
  EXPECT_FALSE(closed_late);
  os_clear_termination();
}
