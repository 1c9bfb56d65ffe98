// Safe replacement of a target file through a temporary file in the same
// folder (a rename within one folder cannot cross file systems). Every
// temporary is created with O_CREAT | O_EXCL | O_NOFOLLOW under a fresh random
// name, so a link planted at any name is never followed and a stale
// temporary never blocks a save.
//
// The Windows build replaces files in src/toolkit/windows/win_files.cpp; the
// names of temporaries and name tokens below are shared.
//
// Hard links: the rename gives the target's name a new file, so other hard
// links to the old file keep the old text. This is chosen over writing the
// old file in place, which cannot be made atomic: a save that failed half-way
// would then damage the text behind every one of its names.
#include "formats/file_output.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "base/file_access.h"

namespace {
constexpr int random_letters = 6;

std::mt19937_64& name_source() {
  static std::mt19937_64 source{std::random_device{}()};
  return source;
}
}  // namespace

std::string temporary_name_prefix(const std::string& target_file_name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : target_file_name) hash = (hash ^ c) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, ".gim-%08x-", hash);
  return text;
}

void seed_temporary_names(uint64_t seed) { name_source().seed(seed); }

std::string next_temporary_name(const std::string& target_file_name) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = temporary_name_prefix(target_file_name);
  for (int i = 0; i < random_letters; ++i) name += letters[name_source()() % (sizeof letters - 1)];
  return name;
}

#ifndef _WIN32
namespace {
constexpr int max_link_hops = 40;  // as the kernel's own limit for one path

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string folder_of(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string file_name_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from path to the file they finally name (which need
// not exist yet). false when the links loop.
bool resolve_links(std::string& path) {
  for (int hops = 0; hops < max_link_hops; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(PATH_MAX, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return true;  // vanished meanwhile: the save goes to the name itself
    link.resize(static_cast<size_t>(n));
    path = link[0] == '/' ? link : folder_of(path) + "/" + link;
  }
  set_file_problem("too many levels of symbolic links");
  return false;
}

// An existing target must be a regular file the user may write. A file
// without any write permission counts as read-only even for root, who could
// write it: the bits say the owner wants it kept.
bool target_is_writable(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return true;  // a new file
  if (!S_ISREG(st.st_mode)) {
    set_file_problem(not_regular_reason(st.st_mode));
    return false;
  }
  if ((st.st_mode & 0222) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES)) {
    set_file_problem("read-only");
    return false;
  }
  return true;
}

void set_folder_problem(int error) {
  switch (error) {
    case EACCES:
    case EPERM: set_file_problem("folder not writable"); break;
    case EROFS: set_file_problem("folder not writable (read-only file system)"); break;
    case ENOENT:
    case ENOTDIR: set_file_problem("folder does not exist"); break;
    case ENOSPC:
    case EDQUOT: set_file_problem("disk full"); break;
    default: set_file_problem_from_errno(error);
  }
}

// The target's permissions and owner for the new text (the owner only where
// the user may give it); a new file gets what creating it would give.
void take_over_metadata(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return;
  }
  // Owner first: a change of owner may clear set-id bits that fchmod restores.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Not allowed: the new file keeps this user as its owner.
  }
  ::fchmod(fd, st.st_mode & 07777);
}

// Removes leftovers of earlier saves of the same target that were killed
// before they finished: names of the target's own temporary pattern.
void remove_stale_temporaries(const std::string& folder, const std::string& prefix) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name.size() != prefix.size() + random_letters || name.compare(0, prefix.size(), prefix) != 0) continue;
    ::unlinkat(::dirfd(d), name.c_str(), 0);  // unlink never follows a link
  }
  ::closedir(d);
}

void discard(output_file& out) {
  ::unlink(out.temporary.c_str());
  out.temporary.clear();
}
}  // namespace

status_code open_output(output_file& out, const char* target) {
  out = output_file{};
  clear_file_problem();
  if (!target || !*target) {
    set_file_problem("no file name");
    return st_cant_open;
  }
  out.target = target;
  if (!resolve_links(out.target) || !target_is_writable(out.target)) return st_cant_open;
  std::string folder = folder_of(out.target), base = file_name_of(out.target);
  int fd = -1, error = EEXIST;
  for (int attempt = 0; attempt < 100 && fd < 0 && error == EEXIST; ++attempt) {
    out.temporary = folder + "/" + next_temporary_name(base);
    fd = ::open(out.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) error = errno;
  }
  if (fd >= 0 && !(out.stream = ::fdopen(fd, "w"))) {
    error = errno;
    ::close(fd);
    discard(out);
  }
  if (!out.stream) {
    out.temporary.clear();
    set_folder_problem(error);
    return st_cant_open;
  }
  errno = 0;  // a write error met later then leaves its own code
  return st_ok;
}

status_code finish_output(output_file& out) {
  if (!out.stream) return st_write_error;
  int fd = ::fileno(out.stream);
  bool good = std::fflush(out.stream) == 0 && !std::ferror(out.stream);
  int error = good ? 0 : errno;
  if (good) take_over_metadata(fd, out.target);
  if (good && ::fsync(fd) != 0) good = false, error = errno;
  if (std::fclose(out.stream) != 0 && good) good = false, error = errno;
  out.stream = nullptr;
  if (good && ::rename(out.temporary.c_str(), out.target.c_str()) != 0) good = false, error = errno;
  if (!good) {
    discard(out);
    if (error == ENOSPC || error == EDQUOT) set_file_problem("disk full");
    else if (error) set_file_problem_from_errno(error);
    else set_file_problem("the text could not be written");
    return st_write_error;
  }
  remove_stale_temporaries(folder_of(out.target), temporary_name_prefix(file_name_of(out.target)));
  out.temporary.clear();
  return st_ok;
}

status_code abandon_output(output_file& out) {
  if (out.stream) std::fclose(out.stream);
  out.stream = nullptr;
  if (!out.temporary.empty()) discard(out);
  if (!*file_problem()) set_file_problem("the text could not be written");
  return st_write_error;
}

#endif

void write_name_token(FILE* f, const char* name) {
  bool quote = name[0] == '\0' || std::strpbrk(name, " \t") != nullptr;
  std::fprintf(f, quote ? "\"%s\"" : "%s", name);
}
