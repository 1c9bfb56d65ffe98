// What the file-system tests use of the system beyond the OS boundary:
// forked children, FIFOs, device nodes, another user, private mounts, file
// size limits, a POSIX shell. One file per system: system_facilities_posix.cpp
// has them all; system_facilities_win.cpp has none (posix_system is false
// there), and the tests that need one skip with a message.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Whether this is a POSIX system: links the OS boundary follows, permission
// bits and owners, users, a POSIX shell behind popen and std::system that
// finds this system's programs (assimp, povray, timeout), and everything
// below that says it needs POSIX.
extern const bool posix_system;

// Character devices every system of this kind has, safe to open for reading
// ("/dev/zero", "/dev/null"; "NUL" on Windows).
std::vector<std::string> standard_devices();
// A character device a save may aim at without harm: a node of our own made
// at path where the system lets us, else (not as root) a link there to
// /dev/null; "NUL" on Windows; "" when none.
std::string harmless_device(const std::string& path);
// Makes a FIFO at path. POSIX only.
bool make_fifo(const std::string& path);

// POSIX only: runs fn in a forked child, which has a copy of the whole
// program state, and returns the text it hands back through a pipe; when
// the child dies without answering, "child died: ..." describing how.
std::string run_in_child(const std::function<std::string()>& fn);
// In a child: ends it at once by SIGKILL, as a crash or a kill would.
[[noreturn]] void kill_this_process();
bool running_as_root();
// In a child: gives up root for the user nobody. false when the process is
// not root or the switch fails.
bool become_nobody();
// In a child: a private mount namespace (through a user namespace when not
// root) with a tmpfs of `bytes` mounted at dir. false when the system allows
// neither.
bool mount_small_tmpfs(const std::string& dir, long bytes);

// POSIX only: files may grow to at most `bytes` while it lives; writes past
// that fail (with the signal for it ignored).
class file_size_limit {
 public:
  explicit file_size_limit(long bytes);
  ~file_size_limit();
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  unsigned long long saved_ = 0;  // the soft limit before
  void (*saved_handler_)(int) = nullptr;
};
