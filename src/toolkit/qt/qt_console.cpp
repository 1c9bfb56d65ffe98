// The console window (a read-only text area that follows its last line) and
// the "Message" pop-up.
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "toolkit/qt/qt_layer.h"

namespace {

QPlainTextEdit* text_of(const ui_console* c) { return c ? static_cast<QPlainTextEdit*>(c->platform) : nullptr; }

}  // namespace

bool sys_open_console(ui_console* c) {
  if (!c) return false;
  auto* text = new QPlainTextEdit(qt_layer.owner);
  text->setWindowFlags(Qt::Window);
  text->setWindowTitle(QStringLiteral("Console"));
  text->setReadOnly(true);
  text->setFont(qt_layer.fixed_font);
  // Bounded memory in a long session; a closed console only hides, and
  // showing it again for new output must not take the focus from the editor.
  text->setMaximumBlockCount(console_keep_lines);
  text->setAttribute(Qt::WA_ShowWithoutActivating);
  qt_place_frame(text, c->px, c->py, c->pw, c->ph, 0, false);
  text->show();
  c->platform = text;
  return true;
}

bool sys_console_frame(ui_console* c, ui_rect* r) {
  QPlainTextEdit* text = text_of(c);
  if (!text) return false;
  *r = qt_frame_place(text);
  return true;
}

bool sys_close_console(ui_console* c) {
  delete text_of(c);
  if (c) c->platform = nullptr;
  return true;
}

void sys_console_write(ui_console* c, const char* text) {
  QPlainTextEdit* view = text_of(c);
  if (!view || !text) return;
  if (view->isHidden()) view->show();
  // The core hands over CR LF line ends; the text area wants bare line feeds.
  QString s = QString::fromUtf8(text);
  s.remove(QLatin1Char('\r'));
  QTextCursor end(view->document());
  end.movePosition(QTextCursor::End);
  end.insertText(s);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  // Messages printed during a long operation show as they come.
  if (!qt_layer.console_painted.isValid() || qt_layer.console_painted.elapsed() > 100) {
    view->viewport()->repaint();
    qt_layer.console_painted.start();
  }
}

void sys_show_console(ui_console* c) {
  QPlainTextEdit* view = text_of(c);
  if (!view) return;
  view->show();
  view->raise();
  view->activateWindow();
}

void sys_message_box(ui_window* owner, const char* text) {
  ui_present_changes(qt_layer.display);  // what led to the message shows behind it
  QWidget* parent = qt_frame_of(owner);
  // Every box the program shows reports a problem.
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Message"), QString::fromUtf8(text ? text : ""),
                  QMessageBox::Ok, parent);
  // A file name may hold markup; it must show as typed, never restyle the text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
