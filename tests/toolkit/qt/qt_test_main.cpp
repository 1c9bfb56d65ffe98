// Entry point of the Qt layer's tests: one QApplication for the whole run,
// offscreen unless a platform is chosen, so tests run without a display.
// "--scale N" runs them with the windows' scale forced to N, as the
// editor's own --scale does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <cstring>

#include "qt_fixture.h"
#include "toolkit/qt/qt_layer.h"

namespace {
QtMessageHandler previous = nullptr;

// The offscreen platform cannot raise windows and says so on every opening.
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("does not support raise"))) return;
  if (previous) previous(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 3 && std::strcmp(argv[1], "--scale") == 0) {
    qt_test_scale = std::atoi(argv[2]);
    qt_choose_scale(qt_test_scale);
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  previous = qInstallMessageHandler(quiet_handler);
  QApplication application(argc, argv);
  // Qt's dialogs keep settings of their own; tests leave the user's alone.
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
