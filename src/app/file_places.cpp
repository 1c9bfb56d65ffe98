// Looking for the resource and options files. Paths in the current directory
// stay relative, exactly as the program names them, so messages about them
// read as before.
#include "app/file_places.h"

#include <cstdlib>
#include <filesystem>

#include "toolkit/toolkit.h"
#include "views/editor_state.h"

#ifndef GIMBLET_DATA_FROM_BIN
// Resolved against the executable's folder by joined, so "/usr/bin" gives "/usr/share/gimblet"
// after lexical normalisation.
#define GIMBLET_DATA_FROM_BIN "../share/gimblet"
#endif

namespace fs = std::filesystem;

file_places_record file_places;

namespace {

constexpr const char* options_name = "gim.opt";
constexpr const char* read_only_options_name = "gim.ini";

std::string process_executable_folder;

// The error_code overload makes a missing or inaccessible path read as false instead of throwing.
bool is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// An empty folder gives "" rather than a bare name, so callers can skip a place that is unknown.
std::string joined(const std::string& folder, const char* name) {
  return folder.empty() ? std::string() : (fs::path(folder) / name).lexically_normal().string();
}

// An unset variable reads as "", the same as an empty one.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Matches only the bare names that options_file_candidates lists, so a config-folder path never
// counts as the current directory.
bool read_from_current_directory(const std::string& path) {
  return path == options_name || path == read_only_options_name;
}

}  // namespace

void reset_file_places() { file_places = file_places_record{}; }

void set_executable_folder(const std::string& folder) { process_executable_folder = folder; }

const std::string& executable_folder() { return process_executable_folder; }

std::string installed_data_folder() { return joined(process_executable_folder, GIMBLET_DATA_FROM_BIN); }

std::string user_config_folder() {
  // Relative values are invalid in XDG_CONFIG_HOME and are ignored.
  const std::string xdg = environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return joined(xdg, "gimblet");
  // Windows names each user's own settings folder; Linux sets no APPDATA.
  const std::string appdata = environment("APPDATA");
  if (!appdata.empty()) return joined(appdata, "gimblet");
  const std::string home = environment("HOME");
  if (home.empty()) return "";
  return joined(joined(home, ".config"), "gimblet");
}

std::string find_resource_file(const char* name) {
  // name comes first and stays relative to the current directory; the empty joins from an unknown
  // executable folder are skipped below.
  const std::string candidates[] = {name, joined(process_executable_folder, name),
                                    joined(installed_data_folder(), name)};
  for (const std::string& path : candidates)
    if (!path.empty() && is_file(path)) return path;
  return name;
}

std::vector<std::string> options_file_candidates() {
  // "gim.ini" is tried before "gim.opt".
  std::vector<std::string> paths = {read_only_options_name, options_name};
  const std::string config = user_config_folder();
  if (!config.empty()) paths.push_back(joined(config, options_name));
  return paths;
}

std::string options_save_path() {
  // Options read from either current-directory name, "gim.ini" included, are written to "gim.opt",
  // never back to "gim.ini".
  if (read_from_current_directory(file_places.options_file)) return options_name;
  const std::string config = user_config_folder();
  return config.empty() ? options_name : joined(config, options_name);
}

void report_files_used() {
  // A bare name has no parent path, so a resource file found in the current directory is not
  // reported.
  if (file_places.resource_file != "" && fs::path(file_places.resource_file).has_parent_path())
    ui_console_printf(editor.console, "Read resource file '%s'.\n", file_places.resource_file.c_str());
  if (file_places.options_file != "" && !read_from_current_directory(file_places.options_file))
    ui_console_printf(editor.console, "Read options file '%s'.\n", file_places.options_file.c_str());
  // Problem lines print whichever options file was used.
  for (const std::string& line : file_places.options_problems) ui_console_printf(editor.console, "%s\n", line.c_str());
}
