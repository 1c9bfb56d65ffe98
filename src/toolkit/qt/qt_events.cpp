// Waiting for input under Qt: ui_wait_event runs Qt's loop until a handler
// has queued something (toolkit/event_queue.h), ui_handle_events lets Qt's
// handlers run and delivers the queue in order.
#include <QCoreApplication>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

void ui_wait_event(ui_display* d) {
  if (!d) return;
  return_start_up_memory();
  ui_present_changes(d);
  while (qt_layer.events.pending.empty() && !QCoreApplication::closingDown())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Qt reports mouse motion whenever the pointer is over a client area, so
// the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  ui_deliver_queued(qt_layer.events);
}
