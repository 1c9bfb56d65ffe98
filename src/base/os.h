// The operating-system boundary: the few file operations the program needs
// and what the batch tool asks about its terminal, as free functions
// implemented once per system (os_posix.cpp, os_win.cpp; the build compiles one). Errors are errno numbers on every system (0: done),
// so everything above treats them alike; a full quota counts as ENOSPC.
// Nothing above this file includes a system header for files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// An open file (a descriptor or a handle); os_no_file when none.
using os_file = intptr_t;
inline constexpr os_file os_no_file = -1;

// The folder separators of paths on this system ("/"; on Windows also "\"
// and the ":" after a drive letter).
extern const char os_path_separators[];
// Whether text files end their lines with CR LF on this system.
extern const bool os_text_crlf;

enum class os_kind : uint8_t { missing, regular, folder, link, fifo, char_device, block_device, socket, other };

// What a path names, a link at its end not followed.
struct os_entry {
  os_kind kind = os_kind::missing;
  bool read_only = false;  // a regular file this user may not write, or whose bits say nobody may
  std::string link;        // a link's text as a path (relative links taken from the link's folder)
};
// 0 and what is at path (kind missing when nothing is), or an error number
// when the system cannot tell.
int os_inspect(const char* path, os_entry& entry);

// os_open_read's answer for anything that is not a regular file.
inline constexpr int os_not_regular = -1;
// Opens an existing regular file for reading as a stdio stream. Never blocks
// (not on a FIFO, nor a device) and checks the kind on the opened file
// itself, so nothing swapped in after an earlier check gets through. 0 with
// stream set; os_not_regular with kind set; or an error number.
int os_open_read(const char* path, FILE*& stream, os_kind& kind);

// Creates a new file for writing that only this user may read. Fails with
// EEXIST when anything is at path, a link included: no link is followed.
int os_create_new(const char* path, os_file& file);
// Writes up to size bytes; written tells how many (fewer is no error: write
// the rest again). 0 or an error number.
int os_write(os_file file, const void* data, size_t size, size_t& written);
// Makes what was written durable: it is on the disk when this returns 0.
int os_sync(os_file file);
// Closes the file, reporting a late write error; the file is closed either way.
int os_close(os_file file);
// Gives file the permissions (and the owner, where the user may give it) of
// the file at model, or what a newly created file gets when none is there.
// Best effort: nothing is reported.
void os_copy_metadata(os_file file, const char* model);
// Moves the file at from over to in one step: to names its old file or the
// new one, never neither.
int os_replace(const char* from, const char* to);
// Removes the file at path (a link itself, never what it names).
int os_remove(const char* path);
// The names in folder ("" is the current one; a trailing separator may be
// given), without "." and "..".
int os_list_folder(const std::string& folder, std::vector<std::string>& names);

// Whether stderr is a terminal a person watches (a console on Windows), not
// a file, a pipe or the null device.
bool os_stderr_is_terminal();
// How many columns wide the terminal of stderr is; 0 when stderr is no
// terminal or the system cannot tell.
int os_terminal_columns();

// ---- The running editor: its process, its state folder, its lock, and
// requests to end it (os_session_posix.cpp, os_session_win.cpp).

// This process's id.
long os_process_id();
// The folder where the program keeps state between runs:
// $XDG_STATE_HOME/gimblet, else ~/.local/state/gimblet; %LOCALAPPDATA%\Gimblet
// on Windows. "" when the environment names no such place.
std::string os_state_folder();
// Opens (creating it when missing, never following a link) the file at path
// and takes an exclusive advisory lock on it without waiting; the lock lasts
// until os_unlock_file or the end of the process, however it ends. 0 with
// file set; EWOULDBLOCK when another open file holds the lock (another
// editor, or another open in this one); or an error number.
int os_lock_file(const char* path, os_file& file);
// Releases the lock and closes the file.
void os_unlock_file(os_file file);
// Writes text at the start of a locked file, replacing what it held.
int os_write_lock_text(os_file file, const std::string& text);

// Makes SIGTERM, SIGHUP and SIGINT set the termination flag instead of
// ending the process (the handler only sets a flag and wakes the wait).
void os_watch_termination();
// Whether a termination was requested (a signal, or os_request_termination).
bool os_termination_requested();
// Requests termination as a signal would: Windows' log-off and shut-down
// messages, and tests.
void os_request_termination();
// Forgets a request (tests).
void os_clear_termination();
// A descriptor that becomes readable when termination is requested, for a
// window system's wait to watch; -1 where there is none.
int os_termination_wakeup();

// The fault hook, a file-system shim for tests: an armed fault makes the nth
// call of its operation from now on (1 = the next) fail with its error,
// once; os_short_write makes a write store only the first half of its bytes
// (rounded up) and report those written. At most os_max_faults are armed at a time; more
// are ignored. Unarmed, the check in each operation is one test of a count.
enum class os_op : uint8_t { open_read, create, write, sync, close, replace, remove, list_folder };
inline constexpr int os_short_write = -2;
inline constexpr int os_max_faults = 8;
void os_fault_at(os_op op, int nth, int error);
// Disarms every fault.
void os_reset_faults();

// For the os_*.cpp files: the error a fault gives this call of op, else 0.
int os_fault_for(os_op op);
// The same for a write of size bytes: a short write halves size and gives 0.
int os_write_fault(size_t& size);
