// The OS boundary on POSIX systems: descriptors and errno. Files are created
// with O_EXCL | O_NOFOLLOW, so a link planted at a new name is never
// followed; reading opens with O_NONBLOCK and checks the kind on the
// descriptor.
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/os.h"

const char os_path_separators[] = "/";
const bool os_text_crlf = false;

namespace {
// errno as the boundary reports it: a full quota is a full disk.
int last_error() { return errno == EDQUOT ? ENOSPC : errno; }

os_kind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return os_kind::regular;
  if (S_ISDIR(mode)) return os_kind::folder;
  if (S_ISLNK(mode)) return os_kind::link;
  if (S_ISFIFO(mode)) return os_kind::fifo;
  if (S_ISCHR(mode)) return os_kind::char_device;
  if (S_ISBLK(mode)) return os_kind::block_device;
  if (S_ISSOCK(mode)) return os_kind::socket;
  return os_kind::other;
}

// The link's text as a path: a relative link counts from the link's folder.
std::string link_path(const std::string& at, const std::string& text) {
  if (text[0] == '/') return text;
  size_t slash = at.rfind('/');
  return slash == std::string::npos ? text : at.substr(0, slash + 1) + text;
}
}  // namespace

int os_inspect(const char* path, os_entry& entry) {
  entry = os_entry{};
  struct stat st {};
  if (::lstat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : last_error();
  entry.kind = kind_of(st.st_mode);
  if (entry.kind == os_kind::regular)
    entry.read_only = (st.st_mode & 0222) == 0 || (::access(path, W_OK) != 0 && errno == EACCES);
  if (entry.kind == os_kind::link) {
    std::string text(PATH_MAX, '\0');
    ssize_t n = ::readlink(path, text.data(), text.size());
    if (n > 0) entry.link = link_path(path, text.substr(0, static_cast<size_t>(n)));
  }
  return 0;
}

int os_open_read(const char* path, FILE*& stream, os_kind& kind) {
  stream = nullptr;
  if (int e = os_fault_for(os_op::open_read)) return e;
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return last_error();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    kind = kind_of(st.st_mode);
    ::close(fd);
    return os_not_regular;
  }
  // Regular files never block; clear the flag so reads behave as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  stream = ::fdopen(fd, "r");
  if (stream) return 0;
  int error = last_error();
  ::close(fd);
  return error;
}

int os_create_new(const char* path, os_file& file) {
  if (int e = os_fault_for(os_op::create)) return e;
  int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return last_error();
  file = fd;
  return 0;
}

int os_write(os_file file, const void* data, size_t size, size_t& written) {
  written = 0;
  if (int e = os_write_fault(size)) return e;
  ssize_t n;
  do n = ::write(static_cast<int>(file), data, size);
  while (n < 0 && errno == EINTR);
  if (n < 0) return last_error();
  written = static_cast<size_t>(n);
  return 0;
}

int os_sync(os_file file) {
  if (int e = os_fault_for(os_op::sync)) return e;
  return ::fsync(static_cast<int>(file)) == 0 ? 0 : last_error();
}

int os_close(os_file file) {
  int fault = os_fault_for(os_op::close);
  // Linux frees the descriptor even when close reports an error: never retried.
  int error = ::close(static_cast<int>(file)) == 0 ? 0 : last_error();
  return fault ? fault : error;
}

void os_copy_metadata(os_file file, const char* model) {
  int fd = static_cast<int>(file);
  struct stat st {};
  if (::stat(model, &st) != 0) {
#ifdef __EMSCRIPTEN__
    // The browser's umask is a stub that answers 0777, which would leave a
    // new file with no permission at all and refuse the next save onto it.
    const mode_t mask = 022;
#else
    mode_t mask = ::umask(0);
    ::umask(mask);
#endif
    ::fchmod(fd, 0666 & ~mask);
    return;
  }
  // Owner first: a change of owner may clear set-id bits that fchmod restores.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Not allowed: the new file keeps this user as its owner.
  }
  ::fchmod(fd, st.st_mode & 07777);
}

int os_replace(const char* from, const char* to) {
  if (int e = os_fault_for(os_op::replace)) return e;
  return ::rename(from, to) == 0 ? 0 : last_error();
}

int os_remove(const char* path) {
  if (int e = os_fault_for(os_op::remove)) return e;
  return ::unlink(path) == 0 ? 0 : last_error();
}

int os_list_folder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  if (int e = os_fault_for(os_op::list_folder)) return e;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return last_error();
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return 0;
}

bool os_stderr_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

int os_terminal_columns() {
  winsize ws{};
  return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 ? ws.ws_col : 0;
}
