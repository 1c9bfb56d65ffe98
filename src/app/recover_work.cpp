// The "Recover Work" requester and what its three answers do.
#include "app/recover_work.h"

#include <ctime>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/autosave.h"
#include "app/recovery_files.h"
#include "formats/load_save.h"
#include "model/object.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {
constexpr size_t rows_listed = 6;  // rows 1 to 7: six files and the rest counted

// A time of 0 or less (no saved line in the header) and a failed conversion both read "time
// unknown".
std::string local_time(int64_t seconds) {
  if (seconds <= 0) return "time unknown";
  const std::time_t t = static_cast<std::time_t>(seconds);
  char text[32];
  const std::tm* tm = std::localtime(&t);
  if (!tm || !std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", tm)) return "time unknown";
  return text;
}

// The name after the last of any separator character, or the whole path when there is none.
std::string file_name(const std::string& path) {
  const size_t at = path.find_last_of(os_path_separators);
  return at == std::string::npos ? path : path.substr(at + 1);
}

// Any gadget, or closing the window, ends the requester; closing counts as Later, so the files
// stay.
int16_t recover_callback(ui_event* e) {
  if (e->kind == ev_gadget || e->kind == ev_close) {
    ui_close_window(e->window);
    e->window->answer = e->kind == ev_gadget ? e->gadget_id : static_cast<int>(recover_later);
  }
  return 0;
}

// If the requester cannot open, the answer is Later. Files fill rows 1 to 6, with names cut to 17
// and 14 characters; row 7 counts the rest, so nine files give six rows and "and 3 more".
int ask(const orphan_work& work) {
  ui_window* w = ui_open_window_by_name("recover_work", editor.screen);
  if (!w) return recover_later;
  ui_set_callback(w, recover_callback);
  for (size_t i = 0; i < work.files.size() && i < rows_listed; ++i) {
    ui_move_cursor(w, 2, static_cast<int>(i) + 1);
    const orphan_file& f = work.files[i];
    ui_printf(w, "%-17.17s %-14.14s %s", f.name.empty() ? "(unnamed)" : f.name.c_str(),
              f.source.empty() ? "(no file)" : file_name(f.source).c_str(), local_time(f.saved_at).c_str());
  }
  if (work.files.size() > rows_listed) {
    ui_move_cursor(w, 2, static_cast<int>(rows_listed) + 1);
    ui_printf(w, "and %d more", static_cast<int>(work.files.size() - rows_listed));
  }
  // Preset to Later, so leaving the loop because the program is stopping keeps the files.
  w->answer = recover_later;
  ui_run_modal(w);
  while (ui_window_is_open(w) && app.running) ui_run_modal(w);
  return w->answer;
}

void report_unreadable(const std::vector<orphan_file>& kept) {
  std::string names;
  for (const orphan_file& f : kept) names += (names.empty() ? "" : ", ") + file_name(f.path);
  // Kept to 160 characters: 157 and "...".
  if (names.size() > 160) names = names.substr(0, 157) + "...";
  ui_message(editor.main_window, "Recovery files that could not be read are kept in the recovery folder: %s.",
             names.c_str());
}

// Reads every file; the ones read join the list as unsaved work, this
// editor's own recovery files then hold them, and only then are the old
// files removed. Unreadable ones stay where they are.
void recover(orphan_work& work) {
  std::vector<orphan_file> kept;
  object* last = nullptr;
  for (const orphan_file& f : work.files) {
    object_origin origin;
    // The load status is cleared before each file, so one failure does not carry over to the next
    // read.
    set_load_status(st_ok);
    object* obj = read_3d_file(f.path.c_str(), &origin);
    if (!obj) {
      kept.push_back(f);
      continue;
    }
    // Marked unsaved, so wants_file picks the object and the sync below writes it to this editor's
    // own recovery files.
    obj->unsaved_changes = 1;
    origin.saved_at = 0;
    note_object_origin(obj, origin.type, origin.path.c_str());
    last = obj;
  }
  // The new copies are written before the old files are removed, so stopping in between leaves two
  // copies rather than none.
  sync_recovery_files();
  for (const orphan_file& f : work.files) {
    bool is_kept = false;
    for (const orphan_file& k : kept) is_kept = is_kept || k.path == f.path;
    if (!is_kept) os_remove(f.path.c_str());
  }
  // Only unreadable files remain listed, so release_orphan_work keeps the lock files of their
  // sessions and removes the others.
  work.files = kept;
  release_orphan_work(work, true);
  // The object read last becomes current and fills the view.
  if (last) {
    set_current_object(last);
    zoom_fit(zoom_all);
    project_object(last);
    redraw_view();
  }
  if (!kept.empty()) report_unreadable(kept);
}
}  // namespace

// find_orphan_work also starts this editor's own session. Discard empties the list so that every
// lock file goes; Later, and any other answer, unlocks but leaves the lock files, so the next
// start offers the files again.
void offer_recovered_work() {
  orphan_work work = find_orphan_work();
  if (work.files.empty()) return;
  switch (ask(work)) {
    case recover_accept: recover(work); break;
    case recover_discard:
      for (const orphan_file& f : work.files) os_remove(f.path.c_str());
      work.files.clear();
      release_orphan_work(work, true);
      break;
    default: release_orphan_work(work, false); break;
  }
}
