// Opening text files for reading without blocking, CR LF line ends, and the
// kept reason of the last file failure. POSIX calls; the Windows build opens
// files in src/toolkit/windows/win_files.cpp instead.
#include "base/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>

namespace {
std::string problem;

}  // namespace

const char* not_regular_reason(unsigned mode) {
  if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
  if (S_ISCHR(mode)) return "not a regular file (a character device)";
  if (S_ISBLK(mode)) return "not a regular file (a block device)";
  if (S_ISDIR(mode)) return "not a regular file (a folder)";
#ifdef S_ISSOCK
  if (S_ISSOCK(mode)) return "not a regular file (a socket)";
#endif
  return "not a regular file";
}

const char* file_problem() { return problem.c_str(); }
void set_file_problem(const char* reason) { problem = reason ? reason : ""; }
void set_file_problem_from_errno(int error) { problem = std::strerror(error); }
void clear_file_problem() { problem.clear(); }

#ifndef _WIN32
FILE* open_text_input(const char* path) {
  if (!path || !*path) {
    set_file_problem("no file name");
    return nullptr;
  }
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    set_file_problem_from_errno(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    set_file_problem(not_regular_reason(st.st_mode));
    ::close(fd);
    return nullptr;
  }
  // Regular files never block; clear the flag so reads behave as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* f = ::fdopen(fd, "r");
  if (!f) {
    set_file_problem_from_errno(errno);
    ::close(fd);
  }
  return f;
}
#endif

char* read_text_line(char* buf, int size, FILE* f) {
  if (!std::fgets(buf, size, f)) return nullptr;
  size_t n = std::strlen(buf);
  if (n >= 2 && buf[n - 2] == '\r' && buf[n - 1] == '\n') {
    buf[n - 2] = '\n';
    buf[n - 1] = '\0';
  } else if (n >= 1 && buf[n - 1] == '\r') {
    // A CR that fills the buffer or ends the file: it is a line end when a
    // LF follows or nothing does.
    int next = std::getc(f);
    if (next == '\n' || next == EOF) {
      buf[n - 1] = '\n';
    } else {
      std::ungetc(next, f);
    }
  }
  return buf;
}
