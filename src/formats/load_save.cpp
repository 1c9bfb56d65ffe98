// Reading and writing mesh files by type: the table of file types, the
// reader or writer of each, and the load status a failed reader leaves.
// Nothing here asks the user or shows anything but console lines.
#include "formats/load_save.h"

#include <cctype>
#include <cstring>
#include <string>

#include "base/file_access.h"
#include "formats/format_3d.h"
#include "formats/geo_format.h"
#include "formats/gltf_format.h"
#include "formats/load_messages.h"
#include "formats/nff_format.h"
#include "formats/obj_format.h"
#include "formats/plg_format.h"
#include "formats/ply_format.h"
#include "formats/pov_export.h"
#include "formats/stl_format.h"
#include "model/core_state.h"
#include "model/object.h"

namespace {
struct file_type_info {
  const char* text;
  const char* pattern;  // "*" and the extension the type is known by
  bool readable;
  bool several;  // one file can hold several objects
};

// Indexed by type - 1. A new format added here is offered by the command
// line and the help text at once; the installed desktop entry and MIME types
// list the readable extensions too (packaging/).
constexpr file_type_info types[] = {
    {"(NFF format)", "*.nff", true, true},
    {"(Slim .3d format)", "*.3d", true, false},
    {"(VideoScape .geo format)", "*.geo", true, false},
    {"(VR386 .plg format)", "*.plg", true, false},
    {"(.pov format)", "*.pov", false, false},
    {"(Wavefront .obj format)", "*.obj", true, true},
    {"(STL format)", "*.stl", true, false},
    {"(Stanford .ply format)", "*.ply", true, false},
    {"(glTF .gltf format)", "*.gltf", true, true},
    {"(glTF binary .glb format)", "*.glb", true, true},
};
constexpr int type_count = static_cast<int>(sizeof types / sizeof types[0]);

// Requester text and pattern of a type; none for an unknown type.
const file_type_info* type_info(int type) { return type >= 1 && type <= type_count ? &types[type - 1] : nullptr; }

bool same_text_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}
}  // namespace

const char* mesh_type_text(int type) { return type_info(type) ? type_info(type)->text : nullptr; }
const char* mesh_type_pattern(int type) { return type_info(type) ? type_info(type)->pattern : nullptr; }
bool mesh_type_readable(int type) { return type_info(type) && type_info(type)->readable; }
bool mesh_type_holds_several(int type) { return type_info(type) && type_info(type)->several; }

int mesh_type_named(const char* extension) {
  for (int type = 1; extension && type <= type_count; ++type)
    if (same_text_ignoring_case(extension, types[type - 1].pattern + 2)) return type;
  return 0;
}

void set_load_status(status_code code) { core_state.load_status = code; }
status_code load_status() { return core_state.load_status; }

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
    case ft_gltf:
    case ft_glb: obj = read_gltf_file(path); break;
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
    case ft_gltf:
    case ft_glb: return write_gltf_file(every_object, path, type == ft_glb);
    default: return st_unknown_filetype;
  }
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

std::string readable_extensions() {
  std::string text;
  for (const file_type_info& t : types) {
    if (!t.readable) continue;
    if (!text.empty()) text += ", ";
    text += t.pattern + 1;
  }
  return text;
}

int exchange_type_of(const char* path) {
  const char* dot = path ? std::strrchr(path, '.') : nullptr;
  if (!dot || std::strchr(dot, '/')) return 0;
  const int type = mesh_type_named(dot + 1);
  return type >= ft_obj ? type : 0;
}

std::string load_status_text(status_code code, int type) {
  std::string text = status_message(code);
  const size_t at = text.find("NFF");
  if (type == ft_nff || !type_info(type) || at == std::string::npos) return text;
  std::string name = type_info(type)->pattern + 2;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text.replace(at, 3, name);
}
