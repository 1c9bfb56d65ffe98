// Entry point of the Qt layer's tests: one QApplication for the whole run,
// offscreen unless a platform is chosen, so tests run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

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
  previous = qInstallMessageHandler(quiet_handler);
  QApplication application(argc, argv);
  // Qt's dialogs keep settings of their own; tests leave the user's alone.
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
