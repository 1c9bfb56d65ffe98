// The windows' scale: at a factor of N the view shows each framebuffer
// pixel as an exact N x N block, controls and their text grow with it, and
// input stays in framebuffer pixels. The program runs these at 1 and, as a
// ctest of its own, with --scale 2.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>

#include "qt_fixture.h"
#include "toolkit/qt/qt_layer.h"

namespace {

// The framebuffer with every pixel made an n x n block, built pixel by pixel.
QImage blown_up(const QImage& fb, int n) {
  QImage out(fb.width() * n, fb.height() * n, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, fb.pixel(x / n, y / n));
  return out;
}

// What the client area shows, in device pixels.
QImage shown(QWidget* c) {
  const QPixmap grabbed = c->grab();
  EXPECT_EQ(grabbed.devicePixelRatio(), qt_test_scale);
  return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// Lines, a dot field and text in several colours: every kind of pixel the
// views draw, with single-pixel detail a blending scaler would smear.
void draw_picture(ui_window* w) {
  ui_set_color(w, ui_pen(1));
  ui_draw_rectangle(w, 0, 0, 300, 200);
  ui_set_color(w, ui_pen(14));
  for (int i = 0; i < 30; ++i) {
    ui_move_to(w, i * 9, 0);
    ui_draw_to(w, 299 - i * 7, 199);
  }
  ui_set_color(w, ui_pen(4));
  for (int y = 1; y < 200; y += 3)
    for (int x = 2; x < 300; x += 5) ui_draw_pixel(w, x, y);
  ui_set_color(w, ui_pen(15));
  ui_move_to(w, 20, 40);
  ui_draw_text(w, "x 12.5 y -3", 11);
}

}  // namespace

TEST_F(qt_fixture, scale_shows_each_framebuffer_pixel_as_a_whole_block) {
  ui_window* w = build_window("scaled");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  // Sizes and positions the core sees stay in framebuffer pixels.
  EXPECT_EQ(client(w)->width(), w->fb.width);
  EXPECT_EQ(client(w)->devicePixelRatio(), qt_test_scale);
  draw_picture(w);
  settle();
  const QImage fb = qt_fb_image(w).copy();
  const QImage got = shown(client(w));
  ASSERT_EQ(got.size(), fb.size() * qt_test_scale);
  EXPECT_TRUE(got == blown_up(fb, qt_test_scale)) << "the view is the 1x picture with every pixel a block";
  // A part shown again (an expose, an update of a changed rectangle) keeps
  // the blocks aligned with the rest.
  ui_set_color(w, ui_pen(2));
  ui_draw_rectangle(w, 101, 51, 104, 57);
  settle();
  EXPECT_TRUE(shown(client(w)) == blown_up(qt_fb_image(w).copy(), qt_test_scale));
}

// A click in the window reaches the program at the framebuffer pixel the
// pointer is over: the one shown under it as a block.
TEST_F(qt_fixture, scale_keeps_clicks_on_framebuffer_pixels) {
  ui_window* w = build_window("clicks");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  draw_picture(w);
  settle();
  QWidget* c = client(w);
  QWindow* top = c->window()->windowHandle();
  ASSERT_NE(top, nullptr);
  const QPoint at(137, 61);
  const QPointF in_top = c->mapTo(c->window(), QPointF(at));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, in_top, top->mapToGlobal(in_top), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &e);
  }
  settle();
  EXPECT_EQ(w->mouse_x, at.x());
  EXPECT_EQ(w->mouse_y, at.y());
  const QImage got = shown(c);
  const QRgb under = qt_fb_image(w).pixel(at);
  for (int dy = 0; dy < qt_test_scale; ++dy)
    for (int dx = 0; dx < qt_test_scale; ++dx)
      EXPECT_EQ(got.pixel(at.x() * qt_test_scale + dx, at.y() * qt_test_scale + dy), under);
}

// Controls are laid out in framebuffer pixels and drawn by Qt at the scale:
// a button's picture has N times its pixels, its text drawn at that size.
TEST_F(qt_fixture, scale_draws_controls_at_the_scaled_size) {
  ui_window* w = build_window("controls");
  ui_build_move(w, 1, 1);
  ASSERT_NE(ui_build_button(w, "Apply", 7, 0, 0), nullptr);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  auto* button = qobject_cast<QAbstractButton*>(control(w, 7));
  ASSERT_NE(button, nullptr);
  const QPixmap picture = button->grab();
  EXPECT_EQ(picture.size(), button->size() * qt_test_scale);
  EXPECT_EQ(picture.devicePixelRatio(), qt_test_scale);
}
