// Reading and safely replacing the files a user names, on Windows: only disk
// files are opened for reading (never a pipe or a device such as "CON"), and
// a save writes a fresh temporary beside the target, which replaces the
// target only once every write, the flush to disk and the close succeeded.
// Text files get Windows' CR LF line ends.
#include <fcntl.h>
#include <io.h>

#include <cstring>
#include <string>

#include "base/file_access.h"
#include "formats/file_output.h"
#include "toolkit/windows/win_layer.h"

namespace {

// The folder part of a path (either separator): "." for a bare name.
std::string folder_of(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return ".";
  return path.substr(0, cut == 0 || (cut == 2 && path[1] == ':') ? cut + 1 : cut);
}

std::string file_name_of(const std::string& path) {
  size_t cut = path.find_last_of("/\\:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

void set_problem_from_error(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: set_file_problem("No such file or directory"); break;
    case ERROR_PATH_NOT_FOUND: set_file_problem("folder does not exist"); break;
    case ERROR_ACCESS_DENIED: set_file_problem("folder not writable"); break;
    case ERROR_WRITE_PROTECT: set_file_problem("folder not writable (read-only file system)"); break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: set_file_problem("disk full"); break;
    default: set_file_problem("the file could not be used");
  }
}

// An existing target must be a plain file that is not marked read-only.
bool target_is_writable(const std::string& target) {
  DWORD attributes = GetFileAttributesA(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // a new file
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    set_file_problem("not a regular file (a folder)");
    return false;
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    set_file_problem("read-only");
    return false;
  }
  return true;
}

// Leftovers of earlier saves of the same target that were killed before they
// finished.
void remove_stale_temporaries(const std::string& folder, const std::string& prefix) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\" + prefix + "*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (std::strlen(found.cFileName) == prefix.size() + 6) DeleteFileA((folder + "\\" + found.cFileName).c_str());
  } while (FindNextFileA(h, &found));
  FindClose(h);
}

void discard(output_file& out) {
  DeleteFileA(out.temporary.c_str());
  out.temporary.clear();
}

}  // namespace

FILE* open_text_input(const char* path) {
  if (!path || !*path) {
    set_file_problem("no file name");
    return nullptr;
  }
  DWORD attributes = GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    set_file_problem("not a regular file (a folder)");
    return nullptr;
  }
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    set_problem_from_error(GetLastError());
    return nullptr;
  }
  // The kind is checked on the opened handle, so nothing swapped in meanwhile
  // gets past it.
  if (GetFileType(h) != FILE_TYPE_DISK) {
    set_file_problem("not a regular file (a device)");
    CloseHandle(h);
    return nullptr;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY);
  FILE* f = fd >= 0 ? _fdopen(fd, "rb") : nullptr;
  if (!f) {
    set_file_problem("the file could not be read");
    if (fd >= 0) _close(fd);
    else CloseHandle(h);
  }
  return f;
}

status_code open_output(output_file& out, const char* target) {
  out = output_file{};
  clear_file_problem();
  if (!target || !*target) {
    set_file_problem("no file name");
    return st_cant_open;
  }
  out.target = target;
  if (!target_is_writable(out.target)) return st_cant_open;
  std::string folder = folder_of(out.target), base = file_name_of(out.target);
  HANDLE h = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE && error == ERROR_FILE_EXISTS; ++attempt) {
    out.temporary = folder + "\\" + next_temporary_name(base);
    h = CreateFileA(out.temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) error = GetLastError();
  }
  if (h == INVALID_HANDLE_VALUE) {
    out.temporary.clear();
    set_problem_from_error(error);
    return st_cant_open;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
  if (fd < 0 || !(out.stream = _fdopen(fd, "w"))) {
    if (fd >= 0) _close(fd);
    else CloseHandle(h);
    discard(out);
    set_file_problem("the text could not be written");
    return st_cant_open;
  }
  return st_ok;
}

status_code finish_output(output_file& out) {
  if (!out.stream) return st_write_error;
  bool good = std::fflush(out.stream) == 0 && !std::ferror(out.stream) && _commit(_fileno(out.stream)) == 0;
  if (std::fclose(out.stream) != 0) good = false;
  out.stream = nullptr;
  DWORD error = 0;
  if (good && !MoveFileExA(out.temporary.c_str(), out.target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    good = false;
    error = GetLastError();
  }
  if (!good) {
    discard(out);
    if (error) set_problem_from_error(error);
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
