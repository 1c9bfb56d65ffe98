// The File menu's load, save, import and export commands and loading from
// the command line: the file requester, the reader or writer of the type
// (formats/load_save), and the outcome shown to the user (current object,
// view, message box).
#include "app/file_commands.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/generator_requesters.h"
#include "app/autosave.h"
#include "app/recent_files.h"
#include "base/file_access.h"
#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "model/core_settings.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {
// The exchange formats' filters, one per line, in the requester's order.
constexpr const char* exchange_descriptions =
    "(Wavefront .obj format)\n(STL format)\n(Stanford .ply format)\n(glTF .gltf format)\n(glTF binary .glb format)";
constexpr const char* exchange_patterns = "*.obj\n*.stl\n*.ply\n*.gltf\n*.glb";
// The longest message box text the toolkit shows whole.
constexpr size_t box_text_max = 255;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// text cut to at most max bytes by replacing its middle with "...", never
// splitting a UTF-8 character.
std::string shorten_middle(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  size_t keep = max > 3 ? max - 3 : 0;
  size_t head = keep / 2, tail_start = text.size() - (keep - head);
  while (head > 0 && is_continuation(text[head])) --head;
  while (tail_start < text.size() && is_continuation(text[tail_start])) ++tail_start;
  return text.substr(0, head) + "..." + text.substr(tail_start);
}

// A failed load of the command line: the file and the box's text after it.
struct failed_load {
  std::string path, tail;
  status_code code;
  int type;
  std::string reason;  // the reader's, or empty
};
// The command line's failed loads while its files are read, shown together
// in one box afterwards; none while loads come one at a time.
std::vector<failed_load>* failed_loads = nullptr;

// The status, its code and the reader's reason after a file's name.
std::string load_problem_tail(status_code code, int type) {
  std::string rest = ":\n " + load_status_text(code, type) + " (error " + std::to_string(code) + ").";
  if (!file_problem().empty()) rest += std::string("\n ") + file_problem() + ".";
  return rest;
}

// The load problem box: the reason and the code always show; a long path
// gives up its middle.
void show_load_box(const std::string& path, const std::string& rest) {
  const std::string head = "Problem loading file ";
  size_t room = box_text_max > head.size() + rest.size() ? box_text_max - head.size() - rest.size() : 0;
  ui_message(editor.main_window, "%s", (head + shorten_middle(path, room < 16 ? 16 : room) + rest).c_str());
}

void show_load_problem(const std::string& path, status_code code, int type) {
  if (failed_loads) failed_loads->push_back({path, load_problem_tail(code, type), code, type, file_problem()});
  else show_load_box(path, load_problem_tail(code, type));
}

// How much of each failed file's story the box tells: the status and the
// reader's reason, the reason alone (it says more than the status), the
// status alone.
enum class told { both, reason, status };

// One box for several failed files: each file as told when every one of
// them fits so, then how many more there were; the console holds every
// reader's lines.
std::string load_problems_text(const std::vector<failed_load>& problems, told how, bool& all_shown) {
  std::string text = "Problem loading " + std::to_string(problems.size()) + " files:";
  size_t shown = 0;
  for (const failed_load& p : problems) {
    const std::string code = " (error " + std::to_string(p.code) + ").";
    const std::string status = load_status_text(p.code, p.type);
    // The files' names: the user gave them, the console has their paths,
    // and the room is for why they failed.
    std::string entry = "\n " + shorten_middle(std::filesystem::path(p.path).filename().string(), 48) + ": ";
    if (p.reason.empty() || how == told::status)
      entry += status + code;
    else if (how == told::reason)
      entry += p.reason + code;
    else
      entry += status + code + " " + p.reason + ".";
    if (text.size() + entry.size() > box_text_max - 20) break;
    text += entry;
    ++shown;
  }
  all_shown = shown == problems.size();
  if (!all_shown) text += "\n and " + std::to_string(problems.size() - shown) + " more.";
  return text;
}

void show_load_problems(const std::vector<failed_load>& problems) {
  bool all_shown = false;
  std::string text = load_problems_text(problems, told::both, all_shown);
  if (!all_shown) text = load_problems_text(problems, told::reason, all_shown);
  if (!all_shown) text = load_problems_text(problems, told::status, all_shown);
  ui_message(editor.main_window, "%s", text.c_str());
}

// Writes and reports; the current object counts as saved on success.
void save_to(int type, int every_object, const char* path) {
  std::string chosen = path;  // the requester's text lives only until its next call
  core_settings.file_axes = view_settings.axes;  // which way is up in a glTF file
  status_code st = write_mesh_file(type, every_object, chosen.c_str());
  if (st != st_ok) {
    if (!file_problem().empty())
      ui_message(editor.main_window, "Problem saving: %s (%s).", status_message(st), file_problem().c_str());
    else
      ui_message(editor.main_window, "Problem saving: %s.", status_message(st));
    return;
  }
  if (!object_list.current_object) return;
  object_list.current_object->unsaved_changes = 0;
  note_object_origin(object_list.current_object, type, chosen.c_str());
  note_recent_file(chosen.c_str());
}

// Shared by the File menu and the command line once a path is known.
void load_chosen_path(int type, const char* path) {
  set_load_status(st_ok);
  core_settings.file_axes = view_settings.axes;
  const uint32_t serial_before = object_list.last_serial;
  object* obj = read_mesh_file(type, path);
  for (const object* o = object_list.first_object; o; o = o->next)
    if (o->serial > serial_before) note_object_origin(o, type, path);
  if (!obj) {
    show_load_problem(path, load_status(), type);
    return;
  }
  // GEO and .3d files carry no object name: the file's name serves.
  if ((type == ft_geo || type == ft_3d) && std::strcmp(obj->name, "newobject") == 0)
    set_object_name(obj, std::filesystem::path(path).stem().string().c_str());
  set_current_object(obj);
  zoom_fit_since(serial_before);
  project_object(obj);
  redraw_view();
  note_recent_file(path);
}
}  // namespace

void save_mesh_file(int type, int every_object) {
  if (!mesh_type_text(type)) return;
  std::string title = std::string("Save 3D file ") + mesh_type_text(type);
  const char* path =
      ui_file_requester(editor.main_window, title.c_str(), mesh_type_pattern(type), title.c_str(), 1);
  if (!path) return;
  save_to(type, every_object, path);
}

void load_mesh_file(int type) {
  if (!mesh_type_readable(type)) return;
  std::string title = std::string("Load 3D file") + mesh_type_text(type);
  const char* path =
      ui_file_requester(editor.main_window, title.c_str(), mesh_type_pattern(type), title.c_str(), 0);
  if (!path) return;
  std::string chosen = path;  // the requester's text lives only until its next call
  // A classic NFF scene's spheres and cones become polys: how finely is asked first.
  if (type == ft_nff && is_classic_nff_file(chosen.c_str()) && !ask_scene_tessellation()) return;
  load_chosen_path(type, chosen.c_str());
}

void load_mesh_path(const char* path) {
  const int type = mesh_type_of_path(path);
  if (type == 0) {
    set_load_status(st_unknown_filetype);
    clear_file_problem();
    show_load_problem(path, st_unknown_filetype, 0);
    return;
  }
  load_chosen_path(type, path);
}

void load_mesh_paths(const std::vector<std::string>& paths) {
  std::vector<failed_load> problems;
  failed_loads = &problems;
  for (const std::string& path : paths) load_mesh_path(path.c_str());
  failed_loads = nullptr;
  if (problems.size() == 1) show_load_box(problems[0].path, problems[0].tail);
  else if (problems.size() > 1) show_load_problems(problems);
}

// Import's filters: every readable mesh file first, then each exchange
// format; the chosen name's extension picks any reader.
std::string all_mesh_patterns() {
  std::string all, extensions = readable_extensions();  // ".nff, .3d, ..."
  for (size_t start = 0; start < extensions.size();) {
    size_t end = extensions.find(", ", start);
    if (end == std::string::npos) end = extensions.size();
    all += (all.empty() ? "*" : ";*") + extensions.substr(start, end - start);
    start = end + 2;
  }
  return all;
}

void import_mesh_file() {
  const std::string patterns = all_mesh_patterns() + "\n" + exchange_patterns;
  const std::string descriptions = std::string("(All mesh files)\n") + exchange_descriptions;
  const char* path =
      ui_file_requester(editor.main_window, "Import 3D file", patterns.c_str(), descriptions.c_str(), 0);
  if (!path) return;
  std::string chosen = path;
  int type = mesh_type_of_path(chosen.c_str());
  if (!type) {
    show_load_problem(chosen, st_unknown_filetype, 0);
    return;
  }
  load_chosen_path(type, chosen.c_str());
}

void export_mesh_file() {
  const char* path =
      ui_file_requester(editor.main_window, "Export 3D file", exchange_patterns, exchange_descriptions, 1);
  if (!path) return;
  std::string chosen = path;
  int type = exchange_type_of(chosen.c_str());
  if (!type) {
    ui_message(editor.main_window, "Problem saving: %s.", status_message(st_unknown_filetype));
    return;
  }
  // A glTF file is a scene: it takes every object, each as a node.
  save_to(type, type == ft_gltf || type == ft_glb, chosen.c_str());
}
