// Waiting for input under Qt: ui_wait_event runs Qt's loop until a handler
// has queued something (toolkit/event_queue.h), ui_handle_events lets Qt's
// handlers run and delivers the queue in order.
#include <QCoreApplication>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/os.h"
#include "toolkit/qt/qt_layer.h"

namespace {
// Start-up builds and frees a good deal (resource file, fonts, first paint);
// once the program first waits, the allocator gives the freed pages back
// half a second later, when the first windows have been painted.
void return_start_up_memory() {
  static bool asked = false;
  if (asked) return;
  asked = true;
#if defined(__GLIBC__)
  QTimer::singleShot(500, [] { malloc_trim(0); });
#endif
}
}  // namespace

// A termination signal writes to a pipe (base/os.h); watching it wakes Qt's
// wait, which a signal alone does not end. Once it fired it stays readable,
// so the notifier is switched off: the request is a flag from then on. A
// modal box or file dialog open then is closed (as cancelled), so the
// program gets back to its loop, writes its recovery files and ends instead
// of waiting on a box nobody will answer.
void qt_watch_termination() {
  static QSocketNotifier* notifier = nullptr;
  if (notifier || os_termination_wakeup() < 0) return;
  notifier = new QSocketNotifier(os_termination_wakeup(), QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    notifier->setEnabled(false);
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (!modal->close()) break;
    }
  });
}

namespace {

bool keep_waiting() {
  return qt_layer.events.pending.empty() && !QCoreApplication::closingDown() && !os_termination_requested();
}
}  // namespace

void ui_wait_event(ui_display* d) {
  if (!d) return;
  return_start_up_memory();
  qt_watch_termination();
  ui_present_changes(d);
  while (keep_waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool ui_wait_event_for(ui_display* d, int timeout_ms) {
  if (!d) return false;
  return_start_up_memory();
  qt_watch_termination();
  ui_present_changes(d);
  bool expired = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&expired] { expired = true; });
  timer.start(timeout_ms < 0 ? 0 : timeout_ms);
  while (!expired && keep_waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return !qt_layer.events.pending.empty();
}

// Qt reports mouse motion whenever the pointer is over a client area, so
// the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  ui_deliver_queued(qt_layer.events);
}
