// The running editor on POSIX systems: its pid, the state folder of the XDG
// base directories, flock(2) locks (held by the open file, so they end with
// the process however it ends), and termination signals that only set a flag
// and write one byte to a pipe the window system's wait watches.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/os.h"

namespace {
volatile sig_atomic_t termination_flag = 0;
int wakeup_pipe[2] = {-1, -1};

// Only async-signal-safe calls here: a flag and a write.
void on_termination_signal(int) {
  termination_flag = 1;
  if (wakeup_pipe[1] >= 0) {
    const char byte = 't';
    [[maybe_unused]] ssize_t n = write(wakeup_pipe[1], &byte, 1);
  }
}

void open_wakeup_pipe() {
  if (wakeup_pipe[0] >= 0) return;
  if (pipe(wakeup_pipe) != 0) return;
  for (int fd : wakeup_pipe) {
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}
}  // namespace

long os_process_id() { return static_cast<long>(getpid()); }

std::string os_state_folder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/gimblet";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/state/gimblet";
  return "";
}

int os_lock_file(const char* path, os_file& file) {
  file = os_no_file;
  const int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
    close(fd);
    return error;
  }
  file = fd;
  return 0;
}

void os_unlock_file(os_file file) {
  if (file == os_no_file) return;
  flock(static_cast<int>(file), LOCK_UN);
  close(static_cast<int>(file));
}

int os_write_lock_text(os_file file, const std::string& text) {
  const int fd = static_cast<int>(file);
  if (ftruncate(fd, 0) != 0) return errno;
  if (pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return errno ? errno : EIO;
  return 0;
}

void os_watch_termination() {
  open_wakeup_pipe();
  struct sigaction action{};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

bool os_termination_requested() { return termination_flag != 0; }

void os_request_termination() { on_termination_signal(0); }

void os_clear_termination() {
  termination_flag = 0;
  char drain[64];
  if (wakeup_pipe[0] >= 0)
    while (read(wakeup_pipe[0], drain, sizeof drain) > 0) {
    }
}

int os_termination_wakeup() { return wakeup_pipe[0]; }
