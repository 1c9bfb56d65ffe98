// Internals of the Qt platform layer: its program-wide record, the widgets
// behind a toolkit window, and the queue that carries input to the core.
// Qt handlers never call into the core directly; they queue a pending event
// and ui_handle_events delivers it, so callbacks (and the modal loops and Qt
// dialogs they open) always run from the program's own loop.
#pragma once
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <string>
#include <utility>

#include "toolkit/event_queue.h"
#include "toolkit/platform.h"

struct qt_layer_record {
  ui_display* display = nullptr;
  QWidget* owner = nullptr;  // frame of the first window built; owns later ones
  QFont fixed_font;
  QFont prop_font;
  QPoint screen_origin;      // top left of the default screen on the desktop
  ui_event_queue events;  // input waiting for the program's loop
  unsigned custom_colors[16] = {};  // colour dialog's custom colours, 0xRRGGBB
  std::string chosen_path;          // last file requester result
  QElapsedTimer console_painted;
};

extern qt_layer_record qt_layer;
void reset_qt_layer();

// Sets the whole factor every window is shown at (ui_display::scale: 0 for
// the screen's pixel density rounded to a whole number, 1 to 3 forced).
// Qt fixes it when the application object is made, so the entry point calls
// this before; the layer's coordinates are then Qt's logical pixels, which
// are framebuffer pixels.
void qt_choose_scale(int factor);
// Watches the termination pipe (base/os.h) from the display's opening on:
// a termination request wakes any wait and closes a modal box or dialog.
void qt_watch_termination();

// Nominal frame decoration: the frame rectangles the core computes include
// a border and a title bar; the client gets the rest.
constexpr int qt_frame_extra_w = 8;
constexpr int qt_frame_extra_h = 28;
// Client areas (and framebuffers) stay within this many pixels each way.
constexpr int qt_client_max = 4096;

// Client area of a toolkit window: shows w->fb and turns input into events.
class qt_client : public QWidget {
 public:
  explicit qt_client(ui_window* w);
  ui_window* win;
  int timer_id = 0;
  QPoint queued_move;    // position of the last move queued (the core starts at 0, 0)
  QRegion own_updates;  // areas repainted at the layer's request, not exposed
  QElapsedTimer last_paint;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  int wheel_eighths = 0;  // turned and not yet a whole notch (120 a notch)
  void queue_button(QMouseEvent* e, int16_t kind, int extra);
  bool exposed(const QRegion& painted) const;
};

// Top-level frame of a toolkit window: menu bar plus client.
class qt_frame : public QMainWindow {
 public:
  qt_frame(ui_window* w, QWidget* owner, Qt::WindowFlags flags);
  ui_window* win;
  qt_client* client;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

// Input gadget control: reports focus changes as well as edits.
class qt_line_edit : public QLineEdit {
 public:
  qt_line_edit(ui_window* w, int id, QWidget* parent);
  ui_window* win;  // none once the gadget is being destroyed
  int id;
  qsizetype shown_bytes = 0;  // length of the text the core last showed

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

inline qt_frame* qt_frame_of(const ui_window* w) { return w ? static_cast<qt_frame*>(w->platform) : nullptr; }
inline qt_client* qt_client_of(const ui_window* w) {
  qt_frame* f = qt_frame_of(w);
  return f ? f->client : nullptr;
}

// The window's frame, built with its gadgets' controls when it has none yet.
qt_frame* qt_ensure_frame(ui_window* w);
// Creates the gadget's control on the window's (built) client area.
void qt_create_control(ui_window* w, ui_gadget* g);

// Wraps the window's framebuffer without copying; valid until fb is resized.
QImage qt_fb_image(ui_window* w);
// Pixel colour that fills new framebuffer area (the window background).
ui_pixel qt_background_pixel();
// Places a top-level widget so that its frame covers the given rectangle.
void qt_place_frame(QWidget* top, int x, int y, int frame_w, int frame_h, int menu_h, bool fixed);
// Where a top-level placed by qt_place_frame now stands, in the same terms
// (the user may have moved or resized it since).
ui_rect qt_frame_place(const QWidget* top);

// Queues input for the program's loop (toolkit/event_queue.h).
inline void qt_queue(ui_window* w, int16_t kind, int a = 0, int b = 0, std::string text = {}) {
  ui_queue_event(qt_layer.events, w, kind, a, b, std::move(text));
}
// Control text as the core keeps it (UTF-8).
std::string qt_text_bytes(const QString& s);
