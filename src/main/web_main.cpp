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
#include "model/object.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

// clang-format off
EM_JS(void, web_js_program_ended, (int code), { Gimblet.programEnded(code); });
// clang-format on

// For the page's measurements, called while the program waits for input:
// the mean time in milliseconds of `times` full redraws of the main view,
// and the current object's vertex count.
extern "C" EMSCRIPTEN_KEEPALIVE double gimblet_time_redraw(int times) {
  if (times <= 0 || !editor.main_window) return 0;
  const double start = emscripten_get_now();
  for (int i = 0; i < times; ++i) redraw_view();
  const double mean = (emscripten_get_now() - start) / times;
  ui_present_changes(editor.display);
  return mean;
}

extern "C" EMSCRIPTEN_KEEPALIVE int gimblet_current_vertices() {
  const object* obj = object_list.current_object;
  return obj ? obj->vertices : 0;
}

int main() {
  std::setlocale(LC_NUMERIC, "C");
  if (chdir("/files") != 0) return 1;
  set_executable_folder("/gimblet");
  const int code = gim_main({});
  web_js_program_ended(code);
  return code;
}
