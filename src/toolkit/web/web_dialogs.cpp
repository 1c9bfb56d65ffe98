// Requesters of the browser layer: the file requester (open: a file picked
// or dropped is copied into the program's file system; save: a name, the
// file downloads once written), the colour requester, message boxes and the
// console window. Each awaits its dialog's Promise; the program's loop is
// suspended meanwhile, the page is not.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "toolkit/toolkit_private.h"
#include "toolkit/web/web_layer.h"

// clang-format off
// A malloc'd path, or 0 on cancel.
EM_ASYNC_JS(char*, web_js_file_requester, (const char* title, const char* pattern, const char* description, int save), {
  const path = await Gimblet.fileRequester(UTF8ToString(title), UTF8ToString(pattern), UTF8ToString(description), save);
  if (path === null) return 0;
  const size = lengthBytesUTF8(path) + 1;
  const p = _malloc(size);
  stringToUTF8(path, p, size);
  return p;
});
EM_ASYNC_JS(int, web_js_color_requester, (), { return await Gimblet.colorRequester(); });
EM_ASYNC_JS(void, web_js_message_box, (const char* text), { await Gimblet.messageBox(UTF8ToString(text)); });
EM_JS(void, web_js_open_console, (int x, int y, int w, int h, int keep_lines), {
  Gimblet.openConsole(x, y, w, h, keep_lines);
});
EM_JS(void, web_js_close_console, (), { Gimblet.closeConsole(); });
EM_JS(void, web_js_console_write, (const char* text), { Gimblet.consoleWrite(UTF8ToString(text)); });
EM_JS(void, web_js_show_console, (), { Gimblet.showConsole(); });
EM_JS(void, web_js_sync_files, (), { Gimblet.syncFiles(); });
EM_JS(int, web_js_console_place, (int axis), { return Gimblet.consolePlace(axis); });
// clang-format on

const char* ui_file_requester(ui_window*, const char* title, const char* pattern, const char* description,
                              int save) {
  ui_present_changes(web_layer.display);
  char* chosen = web_js_file_requester(title ? title : "", pattern ? pattern : "*", description ? description : "",
                                       save);
  if (!chosen) return nullptr;
  web_layer.chosen_path = chosen;
  std::free(chosen);
  if (save) web_layer.chosen_path = ui_with_save_extension(web_layer.chosen_path, pattern);
  return web_layer.chosen_path.c_str();
}

ui_color ui_color_requester(ui_screen*, ui_window*, ui_color) {
  ui_present_changes(web_layer.display);
  int rgb = web_js_color_requester();
  if (rgb < 0) return ui_no_color;
  return ui_rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
}

void sys_message_box(ui_window*, const char* text) {
  ui_present_changes(web_layer.display);  // what led to the message shows behind it
  web_js_message_box(text ? text : "");
}

bool sys_open_console(ui_console* c) {
  if (!c) return false;
  web_js_open_console(c->px, c->py, c->pw, c->ph, console_keep_lines);
  c->platform = c;
  return true;
}

bool sys_close_console(ui_console* c) {
  if (c && c->platform) web_js_close_console();
  if (c) c->platform = nullptr;
  return true;
}

void sys_console_write(ui_console* c, const char* text) {
  if (c && c->platform && text) web_js_console_write(text);
}

void sys_show_console(ui_console* c) {
  if (c && c->platform) web_js_show_console();
}

// The console is dragged, never resized, on the page: the size is the record's.
bool sys_console_frame(ui_console* c, ui_rect* r) {
  const int x = web_js_console_place(0), y = web_js_console_place(1);
  if (!c || x == web_no_frame || y == web_no_frame) return false;
  *r = {static_cast<int16_t>(std::clamp(x, 0, 32767)), static_cast<int16_t>(std::clamp(y, 0, 32767)), c->pw, c->ph};
  return true;
}

void web_sync_files() { web_js_sync_files(); }
