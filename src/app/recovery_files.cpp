// The recovery folder's files: this editor's lock and recovery files, and
// finding the files of editors that are gone. Every recovery file is
// written through the atomic writer, so a file there is always whole.
#include "app/recovery_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "base/file_access.h"
#include "model/object.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

recovery_record recovery;

namespace {
constexpr char lock_suffix[] = ".lock";
constexpr char file_suffix[] = ".3d";

// The name must be longer than the suffix, so a bare ".lock" does not count.
bool ends_with(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() > n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string in_folder(const std::string& name) { return recovery.folder + os_path_separators[0] + name; }

// The session a file name belongs to: a lock file's name without ".lock",
// a recovery file's up to its last '-'; "" for other names.
std::string session_of(const std::string& name) {
  if (ends_with(name, lock_suffix)) return name.substr(0, name.size() - std::strlen(lock_suffix));
  // Recovery files must also start with 'g', as session names do: "g12-345-1-7.3d" belongs to
  // "g12-345-1", whose lock is "g12-345-1.lock".
  if (!ends_with(name, file_suffix) || name[0] != 'g') return "";
  const size_t dash = name.rfind('-');
  return dash == std::string::npos ? "" : name.substr(0, dash);
}

// The process id, the time in seconds and a counter, joined by '-'. The serial follows the last
// '-' of a file name, which is where session_of cuts it.
std::string new_session_name() {
  static int started = 0;  // several sessions in one process (tests) differ here
  char text[64];
  std::snprintf(text, sizeof text, "g%ld-%lld-%d", os_process_id(), static_cast<long long>(std::time(nullptr)),
                ++started);
  return text;
}

// Without a console, the message is dropped.
void say(const char* what, const std::string& where, int error) {
  if (editor.console)
    ui_console_printf(editor.console, "Autosave is off: %s '%s' (%s).\n", what, where.c_str(), std::strerror(error));
}

bool make_folder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    say("cannot make the recovery folder", folder, error.value());
    return false;
  }
  // A failure to set permissions is not checked; the folder is used anyway.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  return true;
}

// The object's name, origin and time from a recovery file's first lines.
void read_header(orphan_file& file) {
  FILE* f = nullptr;
  if (open_text_file(file.path.c_str(), f) != st_ok) return;
  char text[1024];
  // Only the first six lines are searched. If the file cannot be opened, the fields keep the
  // values they came with.
  for (int i = 0; i < 6 && read_text_line(text, sizeof text, f); ++i) {
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("#gimblet name ", 0) == 0) file.name = line.substr(14);
    if (line.rfind("#gimblet saved ", 0) == 0) file.saved_at = std::strtoll(line.c_str() + 15, nullptr, 10);
    if (line.rfind("#gimblet source ", 0) == 0) {
      // The first word after the source prefix is skipped and the rest is kept as the path.
      const size_t blank = line.find(' ', 16);
      if (blank != std::string::npos) file.source = line.substr(blank + 1);
    }
  }
  std::fclose(f);
}

const object* find_serial(uint32_t serial) {
  for (const object* o = object_list.first_object; o; o = o->next)
    if (o->serial == serial) return o;
  return nullptr;
}

// A null pointer (object gone), no unsaved changes or no vertices means no file.
bool wants_file(const object* obj) { return obj && obj->unsaved_changes != 0 && obj->vertices > 0; }
}  // namespace

// The session is ended first, so its files and lock are removed before the record is cleared.
void reset_recovery() {
  end_recovery_session();
  recovery = recovery_record{};
}

bool start_recovery_session() {
  if (recovery.lock != os_no_file) return true;
  if (recovery.lock_failed) return false;
  // Every failure return below leaves this true, so later calls return false without trying again
  // until a reset.
  recovery.lock_failed = true;  // until it succeeds
  recovery.folder = os_state_folder();
  if (recovery.folder.empty()) return false;
  recovery.folder += std::string(1, os_path_separators[0]) + "recovery";
  if (!make_folder(recovery.folder)) return false;
  recovery.session = new_session_name();
  const std::string lock_path = in_folder(recovery.session + lock_suffix);
  if (int error = os_lock_file(lock_path.c_str(), recovery.lock)) {
    say("cannot lock", lock_path, error);
    return false;
  }
  // The lock file holds the process id.
  os_write_lock_text(recovery.lock, std::to_string(os_process_id()) + "\n");
  recovery.lock_failed = false;
  return true;
}

void end_recovery_session() {
  if (recovery.lock == os_no_file) return;
  // Removes this session's files and lock file along with the lock itself.
  for (auto& [serial, file] : recovery.written) os_remove(file.path.c_str());
  recovery.written.clear();
  os_remove(in_folder(recovery.session + lock_suffix).c_str());
  os_unlock_file(recovery.lock);
  recovery.lock = os_no_file;
}

// Unlocks but leaves the files and the lock file, so a later start finds the lock free and offers
// the files.
void leave_recovery_session() {
  if (recovery.lock != os_no_file) os_unlock_file(recovery.lock);
  recovery.lock = os_no_file;
}

// An object with edit_count 5 whose file was written at 3 adds 2. An object never written adds at
// least 1, so a new unsaved object with edit_count 0 still counts.
uint32_t edits_not_written() {
  uint32_t edits = 0;
  for (const object* o = object_list.first_object; o; o = o->next) {
    if (!wants_file(o)) continue;
    auto at = recovery.written.find(o->serial);
    if (at == recovery.written.end())
      edits += o->edit_count > 0 ? o->edit_count : 1;  // never written: every edit counts
    else
      edits += o->edit_count - at->second.edit_count;
  }
  return edits;
}

// True when a written file belongs to an object that is gone, saved or emptied.
bool removals_pending() {
  for (const auto& [serial, file] : recovery.written)
    if (!wants_file(find_serial(serial))) return true;
  return false;
}

int sync_recovery_files(bool only_removals) {
  // Removals come first and need no session, so an only_removals call works even without a lock.
  for (auto it = recovery.written.begin(); it != recovery.written.end();) {
    if (wants_file(find_serial(it->first))) {
      ++it;
      continue;
    }
    os_remove(it->second.path.c_str());
    it = recovery.written.erase(it);
  }
  if (only_removals || !start_recovery_session()) return 0;
  int count = 0;
  for (const object* o = object_list.first_object; o; o = o->next) {
    if (!wants_file(o)) continue;
    auto at = recovery.written.find(o->serial);
    // Only objects edited since their file was written are rewritten. The return value counts the
    // files written.
    if (at != recovery.written.end() && at->second.edit_count == o->edit_count) continue;
    const std::string path = in_folder(recovery.session + "-" + std::to_string(o->serial) + file_suffix);
    // When no origin is stored for the serial, this creates a default entry.
    object_origin origin = recovery.origins[o->serial];
    origin.saved_at = static_cast<int64_t>(std::time(nullptr));
    if (const status_code st = write_3d_recovery(o, path.c_str(), origin)) {
      // The previous file stays whole; the next autosave tries again.
      if (!recovery.write_failed && editor.console)
        ui_console_printf(editor.console, "Autosave could not write '%s': %s (%s).\n", path.c_str(),
                          status_message(st), file_problem().c_str());
      recovery.write_failed = true;
      continue;
    }
    recovery.written[o->serial] = {o->edit_count, path};
    recovery.write_failed = false;
    ++count;
  }
  return count;
}

orphan_work find_orphan_work() {
  orphan_work work;
  // The folder is known only once this editor's own session has started.
  if (!start_recovery_session()) return work;
  std::vector<std::string> names;
  if (os_list_folder(recovery.folder, names) != 0) return work;
  std::set<std::string> sessions;
  for (const std::string& name : names) {
    const std::string s = session_of(name);
    if (!s.empty() && s != recovery.session) sessions.insert(s);
  }
  for (const std::string& s : sessions) {
    const std::string lock_path = in_folder(s + lock_suffix);
    os_file lock = os_no_file;
    // The lock succeeds only when no running editor holds it. The lock is then kept in work until
    // release, so another editor starting meanwhile cannot take the same files.
    if (os_lock_file(lock_path.c_str(), lock) != 0) continue;  // its editor still runs
    size_t before = work.files.size();
    std::vector<std::pair<long, std::string>> by_serial;  // the objects' order in that editor's list
    for (const std::string& name : names)
      if (ends_with(name, file_suffix) && session_of(name) == s)
        by_serial.emplace_back(std::strtol(name.c_str() + s.size() + 1, nullptr, 10), name);
    std::sort(by_serial.begin(), by_serial.end());
    for (const auto& [serial, name] : by_serial) {
      orphan_file file{in_folder(name), "", "", 0};
      read_header(file);
      work.files.push_back(file);
    }
    work.lock_paths.push_back(lock_path);
    work.locks.push_back(lock);
    // A lock with no files is removed and unlocked at once.
    if (work.files.size() == before) {  // a lock left behind with nothing to offer
      os_remove(lock_path.c_str());
      os_unlock_file(lock);
      work.lock_paths.pop_back();
      work.locks.pop_back();
    }
  }
  return work;
}

// With remove_locks, a lock file is deleted only when no listed file of its session remains. Every
// lock is unlocked and both lists are cleared in every case.
void release_orphan_work(orphan_work& work, bool remove_locks) {
  for (size_t i = 0; i < work.locks.size(); ++i) {
    if (remove_locks) {
      // The lock path without ".lock", plus "-", is the start of every file path of that session.
      const std::string prefix = work.lock_paths[i].substr(0, work.lock_paths[i].size() - std::strlen(lock_suffix)) + "-";
      bool files_left = false;
      for (const orphan_file& f : work.files)
        if (f.path.rfind(prefix, 0) == 0) files_left = true;
      if (!files_left) os_remove(work.lock_paths[i].c_str());
    }
    os_unlock_file(work.locks[i]);
  }
  work.locks.clear();
  work.lock_paths.clear();
}
