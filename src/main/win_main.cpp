// Entry point of the editor on Windows: registers the window classes, keeps
// the instance handle and runs the program's main routine. The Windows
// command line is ignored; the program takes no arguments.
#include "app/main_routine.h"
#include "toolkit/windows/win_layer.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (!win_register_classes(instance)) return 1;
  return gim_main();
}
