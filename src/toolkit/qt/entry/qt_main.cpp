// Entry point of the editor on Qt: the application object must exist before
// the toolkit opens its display; the program takes no arguments of its own.
#include <QApplication>

#include <clocale>

#include "app/main_routine.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt adopts the user's locale for the C library; numbers in mesh and
  // options files must keep the decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  return gim_main();
}
