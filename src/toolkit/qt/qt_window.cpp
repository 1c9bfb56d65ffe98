// Toolkit windows as Qt top-level widgets: frame styles, showing and hiding,
// presenting the framebuffer, timers, and the input handlers that queue
// events. The client area always shows w->fb; nothing is drawn elsewhere.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

#include "toolkit/qt/qt_layer.h"
#include "toolkit/toolkit_private.h"

namespace {

Qt::WindowFlags frame_flags(uint16_t flags) {
  Qt::WindowFlags f = Qt::CustomizeWindowHint;
  if (flags & wf_requester) {
    f |= Qt::Dialog;
    if (flags & wf_modeless) f |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return f;
  }
  f |= Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (flags & wf_resize) f |= Qt::WindowMaximizeButtonHint;
  return f;
}

int clamp16(int v) { return std::clamp(v, -32768, 32767); }

// The first window (the editor's main window) and requesters take the focus
// when shown; a plain window opened later (the object list) comes up beside
// them and leaves the keys where they were. The window system activates a
// window some time after it is mapped, so a later raise of the main window
// alone could not keep the focus.
bool takes_focus_when_shown(const qt_frame* frame) {
  return frame == qt_layer.owner || (frame->win->flags & wf_requester);
}

// Keeps the key codes of the toolkit: characters of the 8-bit set, control
// characters as typed (Backspace 8, Return 13, Esc 27), cursor keys 256..259.
int key_code(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up: return key_up;
    case Qt::Key_Down: return key_down;
    case Qt::Key_Left: return key_left;
    case Qt::Key_Right: return key_right;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  // Ctrl+letter is its control character whatever the keyboard layout
  // gives as text; Ctrl+Shift+Z is redo, as Ctrl+Y.
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
    if (e->key() == Qt::Key_Z && (e->modifiers() & Qt::ShiftModifier)) return key_ctrl('Y');
    return key_ctrl(static_cast<char>('A' + (e->key() - Qt::Key_A)));
  }
  QString t = e->text();
  if (t.isEmpty() || t.at(0).unicode() >= 256) return -1;
  return t.at(0).unicode();
}

}  // namespace

qt_client::qt_client(ui_window* w) : win(w) {
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(qt_layer.prop_font);
  last_paint.start();
}

bool qt_client::event(QEvent* e) {
  // Tab is a key for the program, not focus navigation, while the window
  // itself has the focus.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab && hasFocus()) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QWidget::event(e);
}

bool qt_client::exposed(const QRegion& painted) const {
  QRegion rest = painted - own_updates;
  for (QObject* child : children()) {
    auto* cw = qobject_cast<QWidget*>(child);
    if (cw && cw->isVisible()) rest -= cw->geometry();
  }
  return !rest.isEmpty();
}

void qt_client::paintEvent(QPaintEvent* e) {
  if (exposed(e->region())) qt_queue(win, ev_refresh);
  own_updates -= e->region();
  QPainter p(this);
  // At a scale of N each framebuffer pixel becomes an exact N x N block:
  // the picture is sampled, never blended.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QImage img = qt_fb_image(win);
  QRect area = e->rect();
  if (img.isNull() || !img.rect().contains(area)) p.fillRect(area, QColor::fromRgb(qt_background_pixel()));
  if (!img.isNull()) p.drawImage(area.topLeft(), img, area);
  last_paint.restart();
}

void qt_client::resizeEvent(QResizeEvent*) {
  int w = std::min(width(), qt_client_max), h = std::min(height(), qt_client_max);
  if (w == win->fb.width && h == win->fb.height && w == win->client_w && h == win->client_h) return;
  raster_resize(win->fb, w, h, qt_background_pixel());
  qt_queue(win, ev_resize, w, h);
}

void qt_client::mouseMoveEvent(QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  queued_move = QPoint(clamp16(p.x()), clamp16(p.y()));
  qt_queue(win, ev_mouse_move, queued_move.x(), queued_move.y());
}

void qt_client::queue_button(QMouseEvent* e, int16_t kind, int extra) {
  int code = 0;
  switch (e->button()) {
    case Qt::LeftButton: code = 1; break;
    case Qt::RightButton: code = 2; break;
    case Qt::MiddleButton: code = 3; break;
    default: return;
  }
  // A click reports the last move's position; make sure that move was the
  // one to where the pointer is now.
  if (e->position().toPoint() != queued_move) mouseMoveEvent(e);
  if (e->modifiers() & Qt::ShiftModifier) code += 8;
  qt_queue(win, kind, code + extra);
}

void qt_client::mousePressEvent(QMouseEvent* e) { queue_button(e, ev_button_down, 0); }
void qt_client::mouseReleaseEvent(QMouseEvent* e) { queue_button(e, ev_button_up, 0); }

// Requesters do not tell double clicks apart: they see a second press.
void qt_client::mouseDoubleClickEvent(QMouseEvent* e) {
  queue_button(e, ev_button_down, (win->flags & wf_requester) ? 0 : 4);
}

void qt_client::keyPressEvent(QKeyEvent* e) {
  // Keys left over by a focused control (Return in a line edit, arrows)
  // propagate here; only the window's own keys count, and the Return and
  // Escape a requester's button left (fields take both themselves).
  QWidget* focus = focusWidget();
  int code = key_code(e);
  const bool requester_key = (win->flags & wf_requester) && (code == key_return || code == key_escape);
  if ((focus && focus != this && !requester_key) || code < 0) {
    e->ignore();
    return;
  }
  qt_queue(win, ev_key, code);
}

void qt_client::wheelEvent(QWheelEvent* e) {
  // Fine-grained wheels and touchpads add up to whole notches.
  wheel_eighths += e->angleDelta().y();
  const int notches = wheel_eighths / 120;
  wheel_eighths -= notches * 120;
  if (notches == 0) return;
  const QPoint p = e->position().toPoint();
  if (p != queued_move) {
    queued_move = QPoint(clamp16(p.x()), clamp16(p.y()));
    qt_queue(win, ev_mouse_move, queued_move.x(), queued_move.y());
  }
  qt_queue(win, ev_wheel, notches);
}

// Files dragged from the desktop: each local file is one drop event, in
// order; anything else is refused at the door.
namespace {
QStringList local_files(const QMimeData* data) {
  QStringList files;
  if (data && data->hasUrls())
    for (const QUrl& url : data->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}
}  // namespace

void qt_client::dragEnterEvent(QDragEnterEvent* e) {
  if (!local_files(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void qt_client::dropEvent(QDropEvent* e) {
  const QStringList files = local_files(e->mimeData());
  for (const QString& f : files) qt_queue(win, ev_drop, 0, 0, QFile::encodeName(f).toStdString());
  if (!files.isEmpty()) e->acceptProposedAction();
}

void qt_client::timerEvent(QTimerEvent* e) {
  if (e->timerId() == timer_id) qt_queue(win, ev_timer);
}

qt_frame::qt_frame(ui_window* w, QWidget* owner, Qt::WindowFlags flags)
    : QMainWindow(owner, flags), win(w), client(new qt_client(w)) {
  setCentralWidget(client);
}

void qt_frame::closeEvent(QCloseEvent* e) {
  // The callback decides whether the window closes.
  e->ignore();
  qt_queue(win, ev_close);
}

void qt_place_frame(QWidget* top, int x, int y, int frame_w, int frame_h, int menu_h, bool fixed) {
  // Absurd resource geometry must not ask for gigabytes of framebuffer.
  QSize inner(std::clamp(frame_w - qt_frame_extra_w, 1, qt_client_max),
              std::clamp(frame_h - qt_frame_extra_h, 1 + menu_h, qt_client_max + menu_h));
  top->move(qt_layer.screen_origin + QPoint(x, y));
  if (fixed) {
    top->setFixedSize(inner);
  } else {
    top->setMinimumSize(1, 1);
    top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    top->resize(inner);
  }
}

// The inverse of qt_place_frame: pos() is the frame's corner, the size the
// inner one, so the extra sizes come back on.
ui_rect qt_frame_place(const QWidget* top) {
  const QPoint at = top->pos() - qt_layer.screen_origin;
  auto clamp16 = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  return {clamp16(at.x()), clamp16(at.y()), clamp16(top->width() + qt_frame_extra_w),
          clamp16(top->height() + qt_frame_extra_h)};
}

qt_frame* qt_ensure_frame(ui_window* w) {
  if (qt_frame* built = qt_frame_of(w)) return built;
  auto* frame = new qt_frame(w, qt_layer.owner, frame_flags(w->flags));
  frame->setWindowTitle(QString::fromUtf8(w->title));
  if (!qt_layer.owner) qt_layer.owner = frame;
  if (!takes_focus_when_shown(frame)) frame->setAttribute(Qt::WA_ShowWithoutActivating);
  w->platform = frame;
  // Gadgets built before the frame get their controls now, in their order
  // (the focus chain follows it), showing the values the core holds.
  for (int i = 0; i < w->gadget_count; ++i) {
    qt_create_control(w, w->gadgets[i]);
    ui_refresh_gadget(w, w->gadgets[i]);
  }
  return frame;
}

// A requester's frame and controls wait for its first opening: most are
// never opened in a session, and each costs widgets, memory and start-up
// time. Other windows (the main window first, which owns the rest) are built
// at once.
bool sys_create_window(ui_window* w) {
  if (!w) return false;
  w->platform = nullptr;
  if (!(w->flags & wf_requester)) qt_ensure_frame(w);
  return true;
}

void sys_destroy_window(ui_window* w) {
  qt_frame* frame = qt_frame_of(w);
  if (!frame) return;
  ui_forget_window_events(qt_layer.events, w);
  if (frame == qt_layer.owner) {
    // Owned windows and the console outlive their owner as plain top-levels.
    for (QObject* child : frame->children()) {
      auto* cw = qobject_cast<QWidget*>(child);
      if (cw && cw->isWindow()) cw->setParent(nullptr, cw->windowFlags());
    }
    qt_layer.owner = nullptr;
  }
  delete frame;
  w->platform = nullptr;
}

ui_status sys_show_window(ui_window* w) {
  qt_frame* frame = w ? qt_ensure_frame(w) : nullptr;
  if (!frame) return ui_missing_record;
  int menu_h = 0;
  if (w->menu_count > 0) menu_h = frame->menuBar()->sizeHint().height();
  qt_place_frame(frame, w->frame_x, w->frame_y, w->frame_w, w->frame_h, menu_h, !(w->flags & wf_resize));
  QSize inner = frame->size();
  w->client_w = static_cast<int16_t>(inner.width());
  w->client_h = static_cast<int16_t>(std::max(1, inner.height() - menu_h));
  raster_resize(w->fb, w->client_w, w->client_h, qt_background_pixel());
  frame->client->resize(w->client_w, w->client_h);
  frame->show();
  frame->raise();
  if (takes_focus_when_shown(frame)) {
    frame->activateWindow();
    frame->client->setFocus();
  }
  return ui_done;
}

bool sys_window_frame(ui_window* w, ui_rect* r) {
  qt_frame* frame = qt_frame_of(w);
  if (!frame) return false;
  *r = qt_frame_place(frame);
  return true;
}

void sys_hide_window(ui_window* w) {
  qt_frame* frame = qt_frame_of(w);
  if (!frame) return;
  if (frame->client->timer_id) frame->client->killTimer(frame->client->timer_id);
  frame->client->timer_id = 0;
  w->timer_running = false;
  frame->hide();
  ui_forget_window_events(qt_layer.events, w);
}

void sys_raise_window(ui_window* w) {
  qt_frame* frame = qt_frame_of(w);
  // A click still queued when its window was closed must not show it again.
  if (!frame || !(w->flags & wf_open)) return;
  frame->show();
  frame->raise();
  frame->activateWindow();
  frame->client->setFocus();
}

void sys_set_window_title(ui_window* w) {
  if (qt_frame* frame = qt_frame_of(w)) frame->setWindowTitle(QString::fromUtf8(w->title));
}

bool sys_start_timer(ui_window* w, int interval_ms) {
  if (!w || interval_ms < 0) return false;
  qt_client* c = qt_ensure_frame(w)->client;
  if (c->timer_id) c->killTimer(c->timer_id);
  c->timer_id = c->startTimer(interval_ms);
  return c->timer_id != 0;
}

void sys_present(ui_window* w, int left, int top, int right, int bottom) {
  qt_client* c = qt_client_of(w);
  if (!c || !c->isVisible()) return;
  QRect area = QRect(left, top, right - left, bottom - top) & c->rect();
  if (area.isEmpty()) return;
  c->own_updates += area;
  // Inside a long operation the loop does not run: show the progress now
  // and then, without repainting on every single line.
  if (c->last_paint.elapsed() > 40)
    c->repaint(area);
  else
    c->update(area);
}
