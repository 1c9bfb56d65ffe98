// Display, screens, fonts and text metrics of the Qt layer, and the text
// drawing hook. Metrics come from the proportional font; the fixed font is
// sized so that one of its characters fits a text cell.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "toolkit/qt/qt_layer.h"

qt_layer_record qt_layer;

void reset_qt_layer() { qt_layer = qt_layer_record{}; }

void qt_choose_scale(int factor) {
  // A screen of 1.5 takes 2: a framebuffer pixel is always a whole block.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  if (factor <= 0) return;
  // Forced: the screen's own density is left out and the factor is Qt's
  // application-wide one. The screen's DPI would still size fonts given in
  // points and the style's indicators: they take the 96 of a 1x screen.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_FONT_DPI", "96");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

namespace {

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Widest character of the 8-bit character set: the font's own maximum covers
// all of Unicode and would make every text cell needlessly wide.
int max_latin1_width(const QFontMetrics& m) {
  int widest = 0;
  for (int c = 32; c < 256; ++c) {
    if (c >= 127 && c < 161) continue;
    widest = std::max(widest, m.horizontalAdvance(QChar(c)));
  }
  return widest;
}

// The system monospace family at the largest pixel size from 6 to 14 whose
// height fits a text row and whose advance fits a text cell (6 when none
// does). Metrics grow with the size, so a binary search finds it; each size
// tried costs a font engine, which is most of the start-up's font time.
QFont fitted_fixed_font(int cell_w, int line_h) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  auto fits = [&](int px) {
    f.setPixelSize(px);
    QFontMetrics m(f);
    return m.height() <= line_h && m.horizontalAdvance(QLatin1Char('M')) <= cell_w;
  };
  int low = 6, high = 14;  // the answer lies in [low, high]
  while (low < high) {
    int mid = (low + high + 1) / 2;
    if (fits(mid)) low = mid;
    else high = mid - 1;
  }
  f.setPixelSize(low);
  return f;
}

}  // namespace

int sys_open_display(ui_display* d) {
  if (!d || !qApp) return 1;
  reset_qt_layer();
  qt_layer.display = d;
  qt_watch_termination();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    d->shown_scale = clamp16(std::max(1, static_cast<int>(std::lround(screen->devicePixelRatio()))));
  qt_layer.prop_font = QFont(QStringLiteral("Sans Serif"));
  qt_layer.prop_font.setStyleHint(QFont::SansSerif);
  qt_layer.prop_font.setPixelSize(10);
  QFontMetrics pm(qt_layer.prop_font);
  d->char_width = clamp16((pm.averageCharWidth() + max_latin1_width(pm)) / 2);
  d->char_height = clamp16(pm.height());
  d->line_height = clamp16(d->char_height + 3);
  qt_layer.fixed_font = fitted_fixed_font(d->char_width, d->line_height);
  // Qt reports no internal leading: the height above the pixel size stands
  // for it. The baseline drops further when the fixed font needs the room,
  // so fixed text never reaches into the row above.
  int leading = std::max(0, pm.height() - qt_layer.prop_font.pixelSize());
  int fixed_ascent = QFontMetrics(qt_layer.fixed_font).ascent();
  d->baseline = clamp16(std::max(pm.ascent() + leading, fixed_ascent));
  const int pens[ui_default_color_count] = {15, 0, 7, 14, 1, 15, 0};
  for (int i = 0; i < ui_default_color_count; ++i) d->default_colors[i] = ui_pen(pens[i]);
  return 0;
}

void sys_close_display(ui_display*) { reset_qt_layer(); }

// Qt offers no custom screens; the program falls back to the default one.
int sys_open_screen(ui_screen*, int16_t, const char*) { return 1; }

int sys_open_default_screen(ui_screen* s) {
  if (!s) return ui_missing_record;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return ui_platform_failed;
  QRect area = screen->availableGeometry();
  qt_layer.screen_origin = area.topLeft();
  s->width = clamp16(area.width());
  s->height = clamp16(area.height());
  return 0;
}

void sys_close_screen(ui_screen*) {}

void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h) {
  if (!w || !w->display || !frame_w || !frame_h) return;
  const ui_display* d = w->display;
  // The client holds the cells with a little room below; a menu bar comes
  // on top of that.
  int menu_h = 0;
  if (qt_frame* f = qt_frame_of(w); f && w->menu_count > 0) menu_h = f->menuBar()->sizeHint().height();
  *frame_w = clamp16(cells_w * d->char_width + qt_frame_extra_w);
  *frame_h = clamp16(cells_h * d->line_height + 36 + menu_h);
}

int sys_button_width(ui_display*, const char* label, int16_t flags) {
  QFontMetrics m(qt_layer.prop_font);
  int text = m.horizontalAdvance(QString::fromUtf8(label ? label : ""));
  QStyle* style = QApplication::style();
  if (flags & (gf_toggle | gf_radio)) {
    int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    return text + std::max(21, indicator + 2);
  }
  int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
  return text + std::max(7, margins);
}

QImage qt_fb_image(ui_window* w) {
  raster_image& fb = w->fb;
  if (fb.width <= 0 || fb.height <= 0 || fb.pixels.empty()) return {};
  return QImage(reinterpret_cast<uchar*>(fb.pixels.data()), fb.width, fb.height,
                fb.width * static_cast<int>(sizeof(ui_pixel)), QImage::Format_RGB32);
}

ui_pixel qt_background_pixel() {
  return qt_layer.display ? ui_color_pixel(qt_layer.display->default_colors[2]) : ui_pen_pixel(7);
}

int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg) {
  if (!w || !text || len <= 0) return 0;
  const QFont& font = fixed ? qt_layer.fixed_font : qt_layer.prop_font;
  QString s = QString::fromUtf8(text, len);
  QFontMetrics m(font);
  // Fixed-pitch text keeps to the text-cell grid: each character takes one
  // cell of char_width, so text printed at a column lines up with labels and
  // read-outs placed by column, whatever the monospace font's own advance.
  int cell = w->display ? w->display->char_width : 0;
  bool on_grid = fixed && cell > 0;
  int advance = on_grid ? static_cast<int>(s.size()) * cell : m.horizontalAdvance(s);
  QImage img = qt_fb_image(w);
  if (img.isNull()) return advance;
  QPainter p(&img);
  p.setFont(font);
  // Opaque text: the cell behind the glyphs takes the background colour.
  p.fillRect(QRect(x, y - m.ascent(), advance, m.height()), QColor::fromRgb(bg));
  p.setPen(QColor::fromRgb(fg));
  if (on_grid) {
    for (int i = 0; i < s.size(); ++i) p.drawText(QPoint(x + i * cell, y), QString(s[i]));
  } else {
    p.drawText(QPoint(x, y), s);
  }
  return advance;
}

std::string qt_text_bytes(const QString& s) { return s.toUtf8().toStdString(); }
