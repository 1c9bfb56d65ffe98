// The recent files list, its File menu items and opening one of them.
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/commands/menu_commands.h"
#include "app/file_commands.h"
#include "app/remembered_options.h"
#include "base/os.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

// The list shared by the File menu, the options file and loading.
recent_files_record recent_files;

void reset_recent_files() { recent_files = recent_files_record{}; }

// absolute then lexically_normal, so "a/./b" and "a/b" in the same working folder give one key.
// Links are not resolved. When absolute fails, the path is kept as given.
std::string recent_file_key(const char* path) {
  std::error_code failed;
  std::filesystem::path whole = std::filesystem::absolute(std::filesystem::path(path), failed);
  if (failed) return path;
  return whole.lexically_normal().string();
}

void note_recent_file(const char* path) {
  const std::string key = recent_file_key(path);
  std::vector<std::string>& paths = recent_files.paths;
  // A file that is already first changes nothing, and neither the menu nor the options file is
  // written.
  if (!paths.empty() && paths.front() == key) return;
  // Removing any earlier copy before inserting keeps each path listed once; the resize then drops
  // the ninth.
  std::erase(paths, key);
  paths.insert(paths.begin(), key);
  if (paths.size() > recent_file_count) paths.resize(recent_file_count);
  show_recent_files();
  update_remembered_options();
}

// Lines are read in list order, so each one is appended. Relative paths are refused to keep every
// key absolute.
bool add_recent_file_option(const std::string& path) {
  std::vector<std::string>& paths = recent_files.paths;
  if (paths.size() >= recent_file_count || path.empty()) return false;
  if (!std::filesystem::path(path).is_absolute()) return false;
  if (std::find(paths.begin(), paths.end(), path) != paths.end()) return false;
  paths.push_back(path);
  return true;
}

void show_recent_files() {
  // All eight slots are set every time, so a list that got shorter greys its trailing items.
  for (int slot = 0; slot < recent_file_count; ++slot) {
    const bool used = slot < static_cast<int>(recent_files.paths.size());
    std::string label = std::to_string(slot + 1) + " ";
    label += used ? std::filesystem::path(recent_files.paths[slot]).filename().string() : "(no recent file)";
    ui_set_menu_item(editor.main_window, menu_file, file_item::recent_first + slot, label.c_str(), used ? 1 : 0);
  }
}

void open_recent_file(int slot) {
  if (slot < 0 || slot >= static_cast<int>(recent_files.paths.size())) return;
  // A copy, because the erase below would leave a reference pointing at a removed string.
  const std::string path = recent_files.paths[slot];
  os_entry entry;
  // Only a file reported missing is dropped; if the inspection itself fails, loading is tried
  // anyway.
  if (os_inspect(path.c_str(), entry) == 0 && entry.kind == os_kind::missing) {
    ui_message(editor.main_window, "The recent file '%s' is no longer there; it is taken off the list.",
               path.c_str());
    recent_files.paths.erase(recent_files.paths.begin() + slot);
    show_recent_files();
    update_remembered_options();
    return;
  }
  load_mesh_path(path.c_str());
}
