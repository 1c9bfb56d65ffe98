// The yardstick of the start-up bench: a bare Qt window (a main window with a
// menu bar), shown and left in Qt's loop, as the editor's main window is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.menuBar()->addMenu(QStringLiteral("File"));
  window.resize(640, 480);
  window.show();
  return application.exec();
}
