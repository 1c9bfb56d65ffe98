// The system's facilities for file-system tests on Windows: the null device
// and nothing of POSIX. Tests check posix_system before calling the rest, so
// those calls only fail loudly here.
#include "support/system_facilities.h"

#include <cstdio>
#include <cstdlib>

const bool posix_system = false;

namespace {
[[noreturn]] void posix_only(const char* what) {
  std::fprintf(stderr, "%s: a POSIX facility, called on Windows\n", what);
  std::abort();
}
}  // namespace

std::vector<std::string> standard_devices() { return {"NUL"}; }
std::string harmless_device(const std::string&) { return "NUL"; }
bool make_fifo(const std::string&) { return false; }

std::string run_in_child(const std::function<std::string()>&) { posix_only("run_in_child"); }
void kill_this_process() { posix_only("kill_this_process"); }
bool running_as_root() { return false; }
bool become_nobody() { return false; }
bool mount_small_tmpfs(const std::string&, long) { return false; }

file_size_limit::file_size_limit(long) { posix_only("file_size_limit"); }
file_size_limit::~file_size_limit() = default;
