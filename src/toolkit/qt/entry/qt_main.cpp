// Entry point of the editor on Qt: the application object must exist before
// the toolkit opens its display; the program takes no arguments of its own.
#include <QApplication>

#include "app/main_routine.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return gim_main();
}
