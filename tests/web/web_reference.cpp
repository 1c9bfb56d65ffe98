// What the headless layer draws for a scripted session: the reference the
// browser test compares the page's canvas with. Built for WebAssembly and run
// under Node, so both sides share the same compiler and C library.
//   web_reference SCRIPT OUTDIR
// runs start-up in the current directory (which holds gim_194.prf) and the
// script's steps, one per line (see page_script.txt), queued as input; each
// "shot NAME" delivers what is queued and writes the main window's
// framebuffer to OUTDIR/NAME.rgba (width and height as two 32-bit words,
// then the 0xAARRGGBB pixels).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "toolkit/headless/headless.h"
#include "views/editor_state.h"

namespace {

bool write_shot(const std::string& path) {
  ui_window* w = ui_find_window(editor.display, "gim");
  if (!w) return false;
  std::ofstream out(path, std::ios::binary);
  const uint32_t size[2] = {static_cast<uint32_t>(w->fb.width), static_cast<uint32_t>(w->fb.height)};
  out.write(reinterpret_cast<const char*>(size), sizeof size);
  out.write(reinterpret_cast<const char*>(w->fb.pixels.data()),
            static_cast<std::streamsize>(w->fb.pixels.size() * sizeof(ui_pixel)));
  return static_cast<bool>(out);
}

// One step; false with a message on stderr when it cannot be run.
bool run_step(const std::string& line, const std::string& out_dir) {
  std::istringstream in(line);
  std::string verb, window;
  in >> verb;
  if (verb.empty() || verb[0] == '#') return true;
  int a = 0, b = 0;
  if (verb == "menu" && in >> a >> b) {
    hl_queue_menu("gim", a, b);
  } else if (verb == "type" && in >> window >> a) {
    std::string text;
    in >> text;
    hl_queue_type_text(window.c_str(), a, text.c_str());
  } else if (verb == "gadget" && in >> window >> a) {
    hl_queue_gadget_click(window.c_str(), a);
  } else if (verb == "key" && in >> window >> a) {
    hl_queue_key(window.c_str(), a);
  } else if (verb == "move" && in >> a >> b) {
    hl_queue_mouse_move("gim", a, b);
  } else if (verb == "down" && in >> a) {
    hl_queue_button_down("gim", a);
  } else if (verb == "up" && in >> a) {
    hl_queue_button_up("gim", a);
  } else if (verb == "shot" && in >> window) {
    // Input is delivered only now: a requester opened by one step runs its
    // modal loop on the steps queued after it, as a user's input would reach it.
    hl_dispatch();
    return write_shot(out_dir + "/" + window + ".rgba");
  } else {
    std::fprintf(stderr, "web_reference: cannot run '%s'\n", line.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: web_reference SCRIPT OUTDIR\n", stderr);
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "web_reference: cannot read %s\n", argv[1]);
    return 2;
  }
  reset_program_state();
  editor.display = ui_open_display();
  if (!editor.display || start_up() != 0) {
    std::fputs("web_reference: start-up failed\n", stderr);
    return 1;
  }
  std::string line;
  try {
    while (std::getline(script, line))
      if (!run_step(line, argv[2])) return 1;
  } catch (const headless_error& e) {
    std::fprintf(stderr, "web_reference: %s (at '%s')\n", e.what(), line.c_str());
    return 1;
  }
  return 0;
}
