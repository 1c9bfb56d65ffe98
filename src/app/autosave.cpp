// Autosave's schedule on top of the recovery folder (app/recovery_files).
#include "app/autosave.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/recovery_files.h"
#include "app/settings.h"
#include "base/os.h"
#include "model/object.h"

namespace {
void write_now() {
  sync_recovery_files();
  recovery.last_written_ms = autosave_now();
}
}  // namespace

int64_t autosave_now() {
  if (recovery.clock) return recovery.clock();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void restart_autosave_interval() {
  recovery.last_written_ms = autosave_now();
  recovery.left_for_recovery = false;
}

int autosave_before_wait() {
  if (removals_pending()) sync_recovery_files(true);
  if (settings.autosave_seconds <= 0) return -1;
  const uint32_t pending = edits_not_written();
  if (pending == 0) return -1;
  const int64_t due = recovery.last_written_ms + int64_t{settings.autosave_seconds} * 1000;
  const int64_t now = autosave_now();
  // After a failed write only the interval brings the next try, not every
  // event past the 25th operation.
  if ((pending >= autosave_operations && !recovery.write_failed) || now >= due) {
    write_now();
    return edits_not_written() ? static_cast<int>(int64_t{settings.autosave_seconds} * 1000) : -1;
  }
  return static_cast<int>(std::min<int64_t>(due - now, int64_t{settings.autosave_seconds} * 1000));
}

void autosave_interval_passed() {
  if (settings.autosave_seconds > 0) write_now();
}

int autosave_wait(bool timed_out) {
  if (timed_out && !os_termination_requested()) autosave_interval_passed();
  return autosave_before_wait();
}

void save_work_before_exit() {
  write_now();
  recovery.left_for_recovery = true;
}

bool work_left_for_recovery() { return recovery.left_for_recovery; }

// Kept whole, so a file named relative to the folder the editor started in
// is still found from any other.
void note_object_origin(const object* obj, int type, const char* path) {
  if (!obj) return;
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(path ? path : "", error);
  recovery.origins[obj->serial] = object_origin{type, error ? std::string(path ? path : "") : whole.string(), 0};
}

object_origin object_origin_of(const object* obj) {
  if (!obj) return {};
  auto at = recovery.origins.find(obj->serial);
  return at == recovery.origins.end() ? object_origin{} : at->second;
}
