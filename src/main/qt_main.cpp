// Entry point of the editor on Qt. The command line is answered before Qt
// starts, so --help and --version need no display; Qt sees only the
// program's name, so a file named like one of Qt's own options stays a file.
#include <QApplication>
#include <QFile>

#include <clocale>
#include <cstdio>

#include "app/command_line.h"
#include "app/file_places.h"
#include "app/main_routine.h"
#include "app/options_file.h"
#include "toolkit/qt/qt_layer.h"
#include "toolkit/qt/qt_reach.h"

namespace {
// Qt aborts when its window system cannot be reached; when no display is
// named, or the X display named does not answer, the editor says so itself
// in one line. Returns whether it did.
bool display_missing() {
  const std::optional<std::string> x_display = qt_unreachable_x_display();
  if (!x_display) return false;
  if (x_display->empty())
    std::fputs("Gimblet: cannot open the display (DISPLAY is not set).\n", stderr);
  else
    std::fprintf(stderr, "Gimblet: cannot open the display %s.\n", x_display->c_str());
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  const command_line line = parse_command_line(argc, argv);
  if (const int exit_code = answer_command_line(line, stdout, stderr); exit_code >= 0) return exit_code;
  if (display_missing()) return 1;
  // Qt fixes the windows' scale when the application is made: the command
  // line's, else the options file's, is chosen before.
  qt_choose_scale(line.scale >= 0 ? line.scale : scale_in_options_file());
  int qt_argc = 1;  // QApplication keeps a reference: it must outlive it
  QApplication application(qt_argc, argv);
  // Qt adopts the user's locale for the C library; numbers in mesh and
  // options files must keep the decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  set_executable_folder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  return gim_main(line.files, line.scale);
}
