// The load and save commands: requester, reader or writer, and the outcome
// shown to the user (current object, view, message box).
#include "formats/load_save.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "formats/file_access.h"
#include "formats/format_3d.h"
#include "formats/geo_format.h"
#include "formats/load_messages.h"
#include "formats/nff_format.h"
#include "formats/obj_format.h"
#include "formats/plg_format.h"
#include "formats/ply_format.h"
#include "formats/pov_export.h"
#include "formats/stl_format.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {
struct load_save_record {
  status_code load_status = st_ok;
};
load_save_record state;

struct file_type_info {
  const char* text;
  const char* pattern;  // "*" and the extension the type is known by
  bool readable;
};

// Indexed by type - 1. A new format added here is offered by the command
// line and the help text at once; the installed desktop entry and MIME types
// list the readable extensions too (packaging/).
constexpr file_type_info types[] = {
    {"(NFF format)", "*.nff", true},
    {"(Slim .3d format)", "*.3d", true},
    {"(VideoScape .geo format)", "*.geo", true},
    {"(VR386 .plg format)", "*.plg", true},
    {"(.pov format)", "*.pov", false},
    {"(Wavefront .obj format)", "*.obj", true},
    {"(STL format)", "*.stl", true},
    {"(Stanford .ply format)", "*.ply", true},
};
constexpr int type_count = static_cast<int>(sizeof types / sizeof types[0]);

// Requester text and pattern of a type; none for an unknown type.
const file_type_info* type_info(int type) { return type >= 1 && type <= type_count ? &types[type - 1] : nullptr; }

bool same_text_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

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
  if (*file_problem()) rest += std::string("\n ") + file_problem() + ".";
  const std::string head = "Problem loading file ";
  size_t room = box_text_max > head.size() + rest.size() ? box_text_max - head.size() - rest.size() : 0;
  ui_message(app.main_window, "%s", (head + shorten_middle(path, room < 16 ? 16 : room) + rest).c_str());
}

// Writes and reports; the current object counts as saved on success.
void save_to(int type, int every_object, const char* path) {
  std::string chosen = path;  // the requester's text lives only until its next call
  status_code st = write_mesh_file(type, every_object, chosen.c_str());
  if (st != st_ok) {
    if (*file_problem())
      ui_message(app.main_window, "Problem saving: %s (%s).", status_message(st), file_problem());
    else
      ui_message(app.main_window, "Problem saving: %s.", status_message(st));
    return;
  }
  if (object_list.current_object) object_list.current_object->unsaved_changes = 0;
}

// Shared by the File menu and the command line once a path is known.
void load_chosen_path(int type, const char* path) {
  set_load_status(st_ok);
  object* obj = read_mesh_file(type, path);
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

void set_load_status(status_code code) { state.load_status = code; }
status_code load_status() { return state.load_status; }
void reset_load_save() {
  state = load_save_record{};
  clear_file_problem();
  begin_load_messages();
}

object* read_mesh_file(int type, const char* path) {
  clear_file_problem();
  begin_load_messages();
  object* obj = nullptr;
  switch (type) {
    case ft_nff: obj = read_nff_file(path); break;
    case ft_3d: obj = read_3d_file(path); break;
    case ft_geo: obj = read_geo_file(path); break;
    case ft_plg: obj = read_plg_file(path); break;
    case ft_obj: obj = read_obj_file(path); break;
    case ft_stl: obj = read_stl_file(path); break;
    case ft_ply: obj = read_ply_file(path); break;
    default: set_load_status(st_unknown_filetype); break;
  }
  end_load_messages();
  return obj;
}

status_code write_mesh_file(int type, int every_object, const char* path) {
  clear_file_problem();
  const object* current = object_list.current_object;
  switch (type) {
    case ft_nff: return every_object ? write_nff_all(path) : write_nff_file(current, path);
    case ft_3d: return write_3d_file(current, path);
    case ft_geo: return write_geo_file(current, path);
    case ft_plg: return write_plg_file(current, path);
    case ft_pov: return write_pov_file(current, path);
    case ft_obj: return every_object ? write_obj_all(path) : write_obj_file(current, path);
    case ft_stl: return write_stl_file(current, path);
    case ft_ply: return write_ply_file(current, path);
    default: return st_unknown_filetype;
  }
}

void save_mesh_file(int type, int every_object) {
  const file_type_info* info = type_info(type);
  if (!info) return;
  std::string title = std::string("Save 3D file ") + info->text;
  const char* path = ui_file_requester(app.main_window, title.c_str(), info->pattern, title.c_str(), 1);
  if (!path) return;
  save_to(type, every_object, path);
}

void load_mesh_file(int type) {
  const file_type_info* info = type_info(type);
  if (!info || !info->readable) return;
  std::string title = std::string("Load 3D file") + info->text;
  const char* path = ui_file_requester(app.main_window, title.c_str(), info->pattern, title.c_str(), 0);
  if (!path) return;
  std::string chosen = path;  // the requester's text lives only until its next call
  load_chosen_path(type, chosen.c_str());
}

int mesh_type_of_path(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  const char* dot = std::strrchr(name, '.');
  if (!dot || dot == name) return 0;  // no extension, or a hidden file's name
  for (int type = 1; type <= type_count; ++type)
    if (types[type - 1].readable && same_text_ignoring_case(dot, types[type - 1].pattern + 1)) return type;
  return 0;
}

const char* readable_extensions() {
  static const std::string list = [] {
    std::string text;
    for (const file_type_info& t : types) {
      if (!t.readable) continue;
      if (!text.empty()) text += ", ";
      text += t.pattern + 1;
    }
    return text;
  }();
  return list.c_str();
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

int exchange_type_of(const char* path) {
  const char* dot = path ? std::strrchr(path, '.') : nullptr;
  if (!dot || std::strchr(dot, '/')) return 0;
  std::string ext;
  for (const char* c = dot + 1; *c; ++c) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  if (ext == "obj") return ft_obj;
  if (ext == "stl") return ft_stl;
  if (ext == "ply") return ft_ply;
  return 0;
}

void import_mesh_file() {
  const char* path =
      ui_file_requester(app.main_window, "Import 3D file", exchange_patterns, exchange_descriptions, 0);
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
      ui_file_requester(app.main_window, "Export 3D file", exchange_patterns, exchange_descriptions, 1);
  if (!path) return;
  std::string chosen = path;
  int type = exchange_type_of(chosen.c_str());
  if (!type) {
    ui_message(app.main_window, "Problem saving: %s.", status_message(st_unknown_filetype));
    return;
  }
  save_to(type, 0, chosen.c_str());
}
