// Whole-program driver: times every menu item, main-window gadget and key of
// the editor on the largest object (the 761-vertex closed sphere, a third of
// its vertices selected), each from the same fresh scene, best of three runs.
// Requesters a command opens are dismissed at once, so their time is that of
// opening them; such commands are marked "(requester)". Prints the slowest commands and every one over 16 ms; the
// exit code is 1 when any command is over. With --large the object is a
// sphere of 65,002 vertices and 130,000 triangles (max_vertices 65535) and
// the bound is 100 ms.
//   command_times [RUNS] [--large]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app_state.h"
#include "app/commands/keyboard_commands.h"
#include "app/startup.h"
#include "bench_meshes.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "model/vertex_limit.h"
#include "toolkit/headless/headless.h"
#include "toolkit/toolkit.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

double limit_ms = 16.0;
int sphere_rings = largest_rings, sphere_segments = largest_segments;

struct command {
  std::string name;  // ends in " (requester)" once a run opened a requester
  int kind;  // 0 menu, 1 gadget, 2 key, 3 mouse gesture (a: the editing mode)
  int a, b;
};

// A fresh sphere as the only object (the start-up object cannot grow to
// the sphere's size), so no command meets what an earlier one left.
void set_scene() {
  object* obj = new_object(sphere_rings * sphere_segments + 3);
  set_current_object(obj);
  for (object* o = object_list.first_object; o;) {
    object* next = o->next;
    if (o != obj) delete_object(o);
    o = next;
  }
  build_sphere(obj, 250.0, sphere_rings, sphere_segments);
  for (int i = 0; i < obj->vertices; i += 3) select_vertex(&obj->vertex[i]);
  reset_journal(obj);
  project_object(obj);
  reset_keyboard_state();
  app.running = 1;
}

void close_requesters() {
  for (ui_window* w = editor.display->windows; w; w = w->next)
    if ((w->flags & wf_requester) && ui_window_is_open(w)) hl_queue_close(w);
  hl_dispatch();
}

// A press near the sphere's middle, a drag and a release, in one mode.
void queue_gesture(int mode) {
  set_mode(mode);
  const int x = view_state.center_x + 20, y = view_state.center_y + 10;
  hl_queue_mouse_move("gim", x, y);
  hl_queue_button_down("gim", 1);
  for (int step = 1; step <= 4; ++step) hl_queue_mouse_move("gim", x + 15 * step, y + 10 * step);
  hl_queue_button_up("gim", 1);
}

// Milliseconds of one run of the command from a fresh scene; negative when
// it failed in the headless layer.
double time_once(const command& c, bool& opened_requester) {
  set_scene();
  hl_set_auto_dismiss(true);
  int dismissed = hl_auto_dismissed();
  auto t0 = std::chrono::steady_clock::now();
  try {
    if (c.kind == 0) hl_queue_menu("gim", c.a, c.b);
    if (c.kind == 1) hl_queue_gadget_click("gim", c.a);
    if (c.kind == 2) hl_queue_key("gim", c.a);
    if (c.kind == 3) queue_gesture(c.a);
    hl_dispatch();
  } catch (const headless_error& e) {
    std::fprintf(stderr, "%s: %s\n", c.name.c_str(), e.what());
    return -1;
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (hl_auto_dismissed() != dismissed) opened_requester = true;
  try {
    close_requesters();
  } catch (const headless_error&) {
  }
  hl_set_auto_dismiss(false);
  return ms;
}

std::vector<command> every_command() {
  std::vector<command> list;
  ui_window* gim = editor.main_window;
  for (int m = 0; m < gim->menu_count; ++m) {
    const ui_menu* menu = gim->menus[m];
    for (int i = 0; i < menu->item_count; ++i) {
      if (menu->items[i].flags & mf_notenabled) continue;
      list.push_back({"menu " + std::to_string(m) + "." + std::to_string(i) + " " +
                          menu->items[i].label,
                      0, m, i});
    }
  }
  for (int g = 0; g < gim->gadget_count; ++g) {
    if (gim->gadgets[g]->kind != gk_button) continue;
    list.push_back({"gadget " + std::to_string(gim->gadgets[g]->id), 1, gim->gadgets[g]->id, 0});
  }
  std::vector<int> keys = {8, 27, key_up, key_down, key_left, key_right};
  for (int k = ' '; k <= '~'; ++k) keys.push_back(k);
  for (int k : keys) {
    std::string name = k >= ' ' && k <= '~' ? std::string("key '") + static_cast<char>(k) + "'" : "key " + std::to_string(k);
    list.push_back({name, 2, k, 0});
  }
  for (int mode = mode_add_vertex; mode <= mode_merge_nearest; ++mode)
    list.push_back({"gesture in mode " + std::to_string(mode), 3, mode, 0});
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const bool large = argc > 2 && std::string(argv[2]) == "--large";
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("gimblet_command_times_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(GIMBLET_SOURCE_DIR "/resources/gim_194.prf", dir / "gim_194.prf");
  fs::current_path(dir);
  // Recovery files and the editor's lock stay in the scratch folder.
  ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  hl_reset();
  reset_program_state();
  editor.display = ui_open_display();
  if (!editor.display || start_up() != 0) {
    std::fprintf(stderr, "start-up failed\n");
    return 2;
  }
  if (large) {
    set_max_vertices(max_max_vertices);
    sphere_rings = 250;
    sphere_segments = 260;
    limit_ms = 100.0;
  }
  struct result {
    std::string name;
    double ms;
  };
  std::vector<result> results;
  for (const command& c : every_command()) {
    double best = -1;
    bool requester = false;
    for (int r = 0; r < runs; ++r) {
      double ms = time_once(c, requester);
      if (ms >= 0 && (best < 0 || ms < best)) best = ms;
    }
    results.push_back({c.name + (requester ? " (requester)" : ""), best});
  }
  shut_down();
  hl_reset();
  reset_program_state();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);

  std::sort(results.begin(), results.end(), [](const result& x, const result& y) { return x.ms > y.ms; });
  int over = 0, requesters = 0;
  for (const result& r : results) {
    over += r.ms > limit_ms;
    requesters += r.name.find("(requester)") != std::string::npos;
  }
  std::printf("%zu commands on a %d-vertex sphere (%d only opening a requester), best of %d; %d over %.0f ms\n",
              results.size(), sphere_rings * sphere_segments + 2, requesters, runs, over, limit_ms);
  for (size_t i = 0; i < results.size() && (i < 15 || results[i].ms > limit_ms); ++i)
    std::printf("%8.2f ms  %s\n", results[i].ms, results[i].name.c_str());
  return over ? 1 : 0;
}
