// The File menu's load, save, import and export commands and loading from
// the command line: the file requester, the reader or writer of the type
// (formats/load_save), and the outcome shown to the user (current object,
// view, message box).
#include "app/file_commands.h"

#include <cstdio>
#include <string>

#include "app/autosave.h"
#include "base/file_access.h"
#include "formats/load_save.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {
// The exchange formats' filters, one per line, in the requester's order.
constexpr const char* exchange_descriptions =
    "(Wavefront .obj format)\n(STL format)\n(Stanford .ply format)";
constexpr const char* exchange_patterns = "*.obj\n*.stl\n*.ply";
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

// The load problem box: the reason and the code always show; a long path
// gives up its middle.
void show_load_problem(const std::string& path, status_code code) {
  char tail[160];
  std::snprintf(tail, sizeof tail, ":\n %s (error %ld).", status_message(code), static_cast<long>(code));
  std::string rest = tail;
  if (!file_problem().empty()) rest += std::string("\n ") + file_problem() + ".";
  const std::string head = "Problem loading file ";
  size_t room = box_text_max > head.size() + rest.size() ? box_text_max - head.size() - rest.size() : 0;
  ui_message(editor.main_window, "%s", (head + shorten_middle(path, room < 16 ? 16 : room) + rest).c_str());
}

// Writes and reports; the current object counts as saved on success.
void save_to(int type, int every_object, const char* path) {
  std::string chosen = path;  // the requester's text lives only until its next call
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
}

// Shared by the File menu and the command line once a path is known.
void load_chosen_path(int type, const char* path) {
  set_load_status(st_ok);
  const uint32_t serial_before = object_list.last_serial;
  object* obj = read_mesh_file(type, path);
  for (const object* o = object_list.first_object; o; o = o->next)
    if (o->serial > serial_before) note_object_origin(o, type, path);
  if (!obj) {
    show_load_problem(path, load_status());
    return;
  }
  set_current_object(obj);
  zoom_fit(zoom_all);
  project_object(obj);
  redraw_view();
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
  load_chosen_path(type, chosen.c_str());
}

void load_mesh_path(const char* path) {
  const int type = mesh_type_of_path(path);
  if (type == 0) {
    set_load_status(st_unknown_filetype);
    clear_file_problem();
    show_load_problem(path, st_unknown_filetype);
    return;
  }
  load_chosen_path(type, path);
}

void import_mesh_file() {
  const char* path =
      ui_file_requester(editor.main_window, "Import 3D file", exchange_patterns, exchange_descriptions, 0);
  if (!path) return;
  std::string chosen = path;
  int type = exchange_type_of(chosen.c_str());
  if (!type) {
    show_load_problem(chosen, st_unknown_filetype);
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
  save_to(type, 0, chosen.c_str());
}
