// Qt layer: what is drawn reaches the screen unchanged, and controls show
// exactly what the core holds without reporting it back.
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <string>

#include "qt_fixture.h"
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
