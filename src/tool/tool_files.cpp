// Reading and writing for the batch tool through the core's readers and
// writers (read_mesh_file, write_mesh_file), which write atomically.
#include "tool/tool_files.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/file_access.h"
#include "base/os.h"
#include "formats/load_save.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "tool/tool_session.h"

namespace {

// The type's name in messages: its extension without the dot.
std::string type_name(int type) { return mesh_type_pattern(type) + 2; }

std::string extension_of(const std::string& path) {
  const size_t slash = path.find_last_of(os_path_separators);
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  if (dot == (slash == std::string::npos ? 0 : slash + 1)) return "";  // a hidden file's name
  return path.substr(dot + 1);
}

// The failure of reading or writing a file of the type: the file's
// problem and the line the reader's messages of this step name.
tool_failure file_failure(status_code code, const std::string& what, int type) {
  tool_failure f{code, what, file_problem(), type};
  reader_line_of(step_messages(), f.line, f.detail);
  return f;
}

[[noreturn]] void fail(status_code code, const std::string& what, int type) { throw file_failure(code, what, type); }

void write_current(const std::string& out, int type, int every_object) {
  if (status_code st = write_mesh_file(type, every_object, out.c_str())) fail(st, "cannot write " + out, type);
}

// One file per object of the list, each named by the pattern.
void write_each(const std::string& pattern, int type) {
  std::vector<object*> objects;
  for (object* obj = object_list.first_object; obj; obj = obj->next) objects.push_back(obj);
  for (size_t i = 0; i < objects.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (with_name(pattern, objects[i]->name) == with_name(pattern, objects[j]->name))
        throw usage_error{"two objects are named '" + file_name_part(objects[i]->name) +
                          "': %n would write one file twice"};
  for (object* obj : objects) {
    set_current_object(obj);
    write_current(with_name(pattern, obj->name), type, 0);
  }
}

// The option's whole number within least..most, or `fallback` without it.
long ranged_count(const tool_arguments& a, const char* option, long fallback, long least, long most) {
  if (!a.has(option)) return fallback;
  const long n = count_operand(a.value(option), option);
  if (n < least || n > most)
    throw usage_error{std::string(option) + " must be " + std::to_string(least) + " to " + std::to_string(most) +
                      ", not " + a.value(option)};
  return n;
}

// The glTF choices of a run: the axes convention that says which way is up,
// triangles kept when read, the buffer of a .gltf in a .bin beside it.
void set_gltf_choices(const tool_arguments& a) {
  core_settings.file_axes = static_cast<int16_t>(a.has("--axes") ? choice_operand(a.value("--axes"), "--axes", {"1", "2", "3"}) + 1 : 1);
  core_settings.keep_triangles = a.has("--keep-triangles") ? 1 : 0;
  core_settings.external_buffer = a.has("--gltf-bin") ? 1 : 0;
}

}  // namespace

// A name usable as part of a file name: no folder separators of this system.
std::string file_name_part(const char* name) {
  std::string part = *name ? name : "object";
  for (char& c : part)
    if (std::strchr(os_path_separators, c)) c = '_';
  return part;
}

std::string with_name(const std::string& pattern, const char* name) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
      out += file_name_part(name);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

const char* tool_format_names() { return "nff, 3d, geo, plg, pov, obj, stl, ply, gltf, glb"; }

int chosen_format(const std::string& path, const tool_arguments& a, const char* option, bool writing) {
  int type = 0;
  if (a.has(option)) {
    type = mesh_type_named(a.value(option).c_str());
    if (!type) throw usage_error{"unknown format '" + a.value(option) + "' (one of " + tool_format_names() + ")"};
  } else {
    type = mesh_type_named(extension_of(path).c_str());
    if (!type)
      throw usage_error{"cannot tell the format of '" + path + "' by its extension; name it with " + option};
  }
  if (!writing && !mesh_type_readable(type)) throw usage_error{"format " + type_name(type) + " cannot be read"};
  return type;
}

std::optional<tool_failure> read_objects(const std::string& path, int type, const tool_arguments& a,
                                         const char* command) {
  core_settings.nff_rings = static_cast<int16_t>(ranged_count(a, "--rings", core_settings.nff_rings, 2, 256));
  core_settings.nff_segments = static_cast<int16_t>(ranged_count(a, "--segments", core_settings.nff_segments, 3, 256));
  set_gltf_choices(a);
  set_load_status(st_ok);
  object* last = read_mesh_file(type, path.c_str());
  std::optional<tool_failure> stopped;
  if (!last) {
    // The list was empty before the read: whatever it holds now is complete
    // objects a reader kept before the error that stopped it.
    const int kept = object_list.object_count;
    const status_code code = load_status() ? load_status() : status_code{st_nothing_in_file};
    if (kept == 0) fail(code, "cannot read " + path, type);
    const std::string objects = "the " + std::to_string(kept) + " object" + (kept == 1 ? "" : "s");
    if (!a.has("--keep-going"))
      fail(code, "cannot read " + path + " (" + objects + " before the error used only with --keep-going)", type);
    stopped = file_failure(code, "cannot read all of " + path + " (--keep-going: " + objects + " before the error kept)",
                           type);
    if (!a.verbose) print_step_messages();
    report_failure(command, *stopped);
    last = object_list.last_object;
  }
  for (object* obj = object_list.first_object; obj; obj = obj->next) set_undo_active(obj, 0);
  set_current_object(last);
  return stopped;
}

std::string failure_text(const tool_failure& f) {
  if (f.code == st_missing_vertex) return "a poly names a vertex the file does not have";
  std::string text = load_status_text(f.code, f.format);
  return text;
}

bool reader_line_of(const std::string& messages, long& line, std::string& detail) {
  for (size_t at = 0; at < messages.size();) {
    size_t end = messages.find('\n', at);
    if (end == std::string::npos) end = messages.size();
    const std::string text = messages.substr(at, end - at);
    at = end + 1;
    char* after = nullptr;
    if (text.rfind("Line ", 0) != 0) continue;
    const long number = std::strtol(text.c_str() + 5, &after, 10);
    if (after == text.c_str() + 5 || number <= 0) continue;
    line = number;
    if (*after == ':') {
      detail = after + 1 + (after[1] == ' ');
    } else if (at < messages.size()) {  // "Line N." and the report on the next line
      end = messages.find('\n', at);
      detail = messages.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    while (!detail.empty() && (detail.back() == '.' || detail.back() == ' ')) detail.pop_back();
    return true;
  }
  return false;
}

void report_failure(const char* command, const tool_failure& f) {
  std::fprintf(stderr, "gimblet-tool %s: %s: %s (error %d)%s%s\n", command, f.what.c_str(), failure_text(f).c_str(),
               static_cast<int>(f.code), f.reason.empty() ? "" : "; ", f.reason.c_str());
}

void write_objects(const std::string& out, int type, const tool_arguments& a) {
  core_settings.pov_scene = a.has("--scene") ? 1 : 0;
  set_gltf_choices(a);
  if (a.has("--object")) {
    object* obj = find_object(a.value("--object").c_str());
    if (!obj) throw usage_error{"there is no object named '" + a.value("--object") + "'"};
    set_current_object(obj);
    write_current(with_name(out, obj->name), type, 0);
  } else if (out.find("%n") != std::string::npos) {
    write_each(out, type);
  } else if (mesh_type_holds_several(type)) {
    write_current(out, type, 1);
  } else if (object_list.object_count == 1) {
    set_current_object(object_list.first_object);
    write_current(out, type, 0);
  } else {
    throw usage_error{std::to_string(object_list.object_count) + " objects, and a " + type_name(type) +
                      " file holds one: choose one with --object NAME, or write one file each with %n in " +
                      out};
  }
}
