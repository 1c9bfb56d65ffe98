// Entry point of the editor in a web browser (WebAssembly). The resource file
// is packaged at /gimblet; files the user picks and the files the program
// writes live in /files, the current directory, from where the page
// downloads them. The program runs its own loop suspended between inputs
// (Asyncify), so main returns only when the user quits.
#include <emscripten.h>
#include <unistd.h>

#include <clocale>

#include "app/file_places.h"
#include "app/main_routine.h"

// clang-format off
EM_JS(void, web_js_program_ended, (int code), { Gimblet.programEnded(code); });
// clang-format on

int main() {
  std::setlocale(LC_NUMERIC, "C");
  if (chdir("/files") != 0) return 1;
  set_executable_folder("/gimblet");
  const int code = gim_main({});
  web_js_program_ended(code);
  return code;
}
