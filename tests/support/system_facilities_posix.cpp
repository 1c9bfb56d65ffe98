// The system's facilities for file-system tests on POSIX systems. Each
// forked child answers through a pipe and ends with _exit, so nothing of the
// test framework runs twice.
#include "support/system_facilities.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

const bool posix_system = true;

std::vector<std::string> standard_devices() { return {"/dev/zero", "/dev/null"}; }

// /dev/null itself is never the answer: as root a wrong move could replace it.
std::string harmless_device(const std::string& path) {
  // mknod usually needs privilege; when it succeeds, the node made at path is the answer.
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return path;
  // As root, no link to /dev/null is made.
  if (::geteuid() == 0) return "";
  std::error_code failed;
  std::filesystem::create_symlink("/dev/null", path, failed);
  return failed ? "" : path;
}

bool make_fifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

std::string run_in_child(const std::function<std::string()>& fn) {
  int fds[2];
  if (::pipe(fds) != 0) return "child died: no pipe";
  pid_t pid = ::fork();
  if (pid < 0) return "child died: no fork";
  if (pid == 0) {
    ::close(fds[0]);
    std::string answer = fn();
    size_t done = 0;
    while (done < answer.size()) {
      ssize_t n = ::write(fds[1], answer.data() + done, answer.size() - done);
      // A failed write ends the answer early; the parent gets whatever part arrived.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string answer;
  char buf[512];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) answer.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that exits normally without writing gives an empty string, not a "child died" text.
  if (WIFSIGNALED(status)) return "child died: signal " + std::to_string(WTERMSIG(status));
  return answer;
}

void kill_this_process() {
  // SIGKILL cannot be caught or ignored, so the parent's waitpid sees a signal death.
  std::raise(SIGKILL);
  ::_exit(1);  // not reached
}

bool running_as_root() { return ::geteuid() == 0; }

bool become_nobody() {
  if (::geteuid() != 0) return false;
  const gid_t nogroup = 65534;
  const uid_t nobody = 65534;
  // The order matters: after setuid the process no longer has the privilege to change its groups
  // or gid. The && chain stops at the first failure.
  return ::setgroups(0, nullptr) == 0 && ::setgid(nogroup) == 0 && ::setuid(nobody) == 0;
}

namespace {
bool write_proc(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}
}  // namespace

bool mount_small_tmpfs(const std::string& dir, long bytes) {
  if (::geteuid() != 0) {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // Writing "deny" to setgroups is required before an unprivileged process may write gid_map;
    // its result is not checked.
    write_proc("/proc/self/setgroups", "deny");
    // Mapping root inside the new user namespace to the caller's ids gives the child the
    // capability to mount within its namespace.
    if (!write_proc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !write_proc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
      return false;
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  // Keep the mount private to this child.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  // tmpfs takes its size in bytes through the "size=" option.
  std::string options = "size=" + std::to_string(bytes);
  return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

file_size_limit::file_size_limit(long bytes) {
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  saved_ = old.rlim_cur;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered; keeping the hard limit lets the destructor raise the soft
  // limit back.
  rlimit small{static_cast<rlim_t>(bytes), old.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
}

file_size_limit::~file_size_limit() {
  rlimit now{};
  ::getrlimit(RLIMIT_FSIZE, &now);
  // Restores the soft limit saved at construction, then the previous handler.
  now.rlim_cur = static_cast<rlim_t>(saved_);
  ::setrlimit(RLIMIT_FSIZE, &now);
  std::signal(SIGXFSZ, saved_handler_);
}
