// The recovery folder: one lock file per running editor ("<session>.lock",
// holding its pid, locked while it runs) and one recovery file per object
// with unsaved changes ("<session>-<serial>.3d", written whole through the
// atomic writer). A session is "<pid>-<start time>", so a reused pid never
// names an earlier editor's files. Files of a session whose lock nobody holds
// belong to an editor that is gone; an editor never touches those of one
// that still runs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/os.h"
#include "formats/format_3d.h"

struct object;

struct recovery_record {
  std::string folder;   // where the files go; "" until the session starts or when none
  std::string session;  // this editor's name in the folder
  os_file lock = os_no_file;
  bool lock_failed = false;   // said once, then autosave stays off for the run
  bool write_failed = false;  // the last write failed (said once until one succeeds)
  // What was last written for an object, by serial: its edit count then and
  // the file.
  struct written_file {
    uint32_t edit_count = 0;
    std::string path;
  };
  std::map<uint32_t, written_file> written;
  // The file each object was loaded from or saved to, by serial.
  std::map<uint32_t, object_origin> origins;
  // Autosave's schedule (app/autosave): when files were last written (or
  // the interval started), in the clock's milliseconds; the clock (tests set
  // their own); whether the files stay for the next start.
  int64_t last_written_ms = 0;
  int64_t (*clock)() = nullptr;
  bool left_for_recovery = false;
};

extern recovery_record recovery;

// Ends this editor's session cleanly (end_recovery_session) and forgets
// everything; leave_recovery_session first keeps the files.
void reset_recovery();

// Makes the folder and takes this editor's lock. true when recovery files
// can be written; a folder or lock that cannot be had is said once on the
// console.
bool start_recovery_session();
// A clean end: removes this editor's recovery files and lock file.
void end_recovery_session();
// An unclean end: the files stay for the next start, the lock goes.
void leave_recovery_session();

// Writes every object whose edits are not in its recovery file yet and
// removes the files of objects saved, emptied or deleted since. With
// only_removals, writes nothing. Returns how many files were written.
int sync_recovery_files(bool only_removals = false);
// Whether some object has edits its recovery file lacks, and how many.
uint32_t edits_not_written();
// Whether some file is to be removed (its object was saved or deleted).
bool removals_pending();

// A recovery file of an editor that is gone.
struct orphan_file {
  std::string path;
  std::string name;    // the object's, from the file's header
  std::string source;  // the file it came from, from the header; "" when none
  int64_t saved_at = 0;
};
// The files of editors that are gone, oldest session first; their sessions'
// locks are taken so no other editor offers them meanwhile.
struct orphan_work {
  std::vector<orphan_file> files;
  std::vector<std::string> lock_paths;
  std::vector<os_file> locks;
};
orphan_work find_orphan_work();
// Gives the taken locks back; with remove_locks also removes the lock files
// of sessions none of whose files remain.
void release_orphan_work(orphan_work& work, bool remove_locks);
