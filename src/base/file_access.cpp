// Opening text files for reading through the OS boundary, byte-order marks,
// CR LF line ends, and the kept reason of the last file failure.
#include "base/file_access.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {
std::string problem;
}  // namespace

const char* not_regular_reason(os_kind kind) {
  switch (kind) {
    case os_kind::fifo: return "not a regular file (a FIFO)";
    case os_kind::char_device: return "not a regular file (a character device)";
    case os_kind::block_device: return "not a regular file (a block device)";
    case os_kind::folder: return "not a regular file (a folder)";
    case os_kind::socket: return "not a regular file (a socket)";
    default: return "not a regular file";
  }
}

std::string file_problem() { return problem; }
void set_file_problem(const char* reason) { problem = reason ? reason : ""; }
void set_file_problem_from_errno(int error) { problem = std::strerror(error); }
void clear_file_problem() { problem.clear(); }

FILE* open_text_input(const char* path) {
  if (!path || !*path) {
    set_file_problem("no file name");
    return nullptr;
  }
  FILE* f = nullptr;
  os_kind kind = os_kind::other;
  int error = os_open_read(path, f, kind);
  if (error == os_not_regular)
    set_file_problem(not_regular_reason(kind));
  else if (error)
    set_file_problem_from_errno(error);
  return f;
}

status_code text_start(const char* data, size_t size, size_t& start) {
  const auto byte = [&](size_t i) { return i < size ? static_cast<unsigned char>(data[i]) : -1; };
  start = 0;
  if (byte(0) == 0xef && byte(1) == 0xbb && byte(2) == 0xbf) {
    start = 3;
  } else if ((byte(0) == 0xff && byte(1) == 0xfe) || (byte(0) == 0xfe && byte(1) == 0xff)) {
    set_file_problem(utf16_text_reason);
    return st_read_error;
  }
  return st_ok;
}

status_code open_text_file(const char* path, FILE*& file) {
  file = open_text_input(path);
  if (!file) return st_cant_open;
  char head[3];
  size_t got = std::fread(head, 1, sizeof head, file);
  size_t start = 0;
  status_code st = text_start(head, got, start);
  // A regular file seeks; the text goes on after the mark, if any.
  if (st == st_ok && std::fseek(file, static_cast<long>(start), SEEK_SET) != 0) {
    set_file_problem_from_errno(errno);
    st = st_read_error;
  }
  if (st != st_ok) {
    std::fclose(file);
    file = nullptr;
  }
  return st;
}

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
