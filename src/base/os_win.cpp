// The OS boundary on Windows: file handles, Windows error codes turned into
// errno numbers at this boundary. Only disk files are read (never a pipe or
// a device such as "CON"); new files are made with CREATE_NEW, replacing
// goes through MoveFileEx. Paths are UTF-8 above this file and meet the
// wide entry points only through path() and utf8() below, so a file named in
// any script opens and saves.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "base/os.h"

const char os_path_separators[] = "/\\:";
const bool os_text_crlf = true;

namespace {
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME: return EINVAL;
    default: return EIO;
  }
}

int last_error() { return errno_of(GetLastError()); }

// The one place a path meets the Windows API: UTF-8 to UTF-16 (invalid
// bytes become U+FFFD, which names no file).
std::wstring path(const char* utf8) {
  if (!utf8 || !*utf8) return {};
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(units > 0 ? units : 1), L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), units);
  out.pop_back();
  return out;
}

// A name from the file system, back to UTF-8.
std::string utf8(const wchar_t* wide) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), bytes, nullptr, nullptr);
  out.pop_back();
  return out;
}

HANDLE handle_of(os_file file) { return reinterpret_cast<HANDLE>(file); }

os_kind kind_of_handle(HANDLE h) {
  switch (GetFileType(h)) {
    case FILE_TYPE_DISK: return os_kind::regular;
    case FILE_TYPE_CHAR: return os_kind::char_device;
    case FILE_TYPE_PIPE: return os_kind::fifo;
    default: return os_kind::other;
  }
}
}  // namespace

int os_inspect(const char* p, os_entry& entry) {
  entry = os_entry{};
  DWORD attributes = GetFileAttributesW(path(p).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    entry.kind = os_kind::folder;
    return 0;
  }
  int error = attributes == INVALID_FILE_ATTRIBUTES ? last_error() : 0;
  // A device ("NUL", "CON", "COM1", under any folder and extension) passes
  // for a file by its attributes, or has none: a handle opened for no access
  // at all tells what it is.
  HANDLE h = CreateFileW(path(p).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    entry.kind = kind_of_handle(h);
    CloseHandle(h);
  } else if (error) {
    return error == ENOENT ? 0 : error;
  } else {
    entry.kind = os_kind::regular;  // there, but kept from opening
  }
  entry.read_only = entry.kind == os_kind::regular && error == 0 && (attributes & FILE_ATTRIBUTE_READONLY);
  return 0;
}

int os_open_read(const char* p, FILE*& stream, os_kind& kind) {
  stream = nullptr;
  if (int e = os_fault_for(os_op::open_read)) return e;
  DWORD attributes = GetFileAttributesW(path(p).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    kind = os_kind::folder;
    return os_not_regular;
  }
  HANDLE h = CreateFileW(path(p).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return last_error();
  if ((kind = kind_of_handle(h)) != os_kind::regular) {
    CloseHandle(h);
    return os_not_regular;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY);
  if (fd < 0) {
    CloseHandle(h);
    return EMFILE;
  }
  // Binary: the line reader takes CR LF itself.
  if ((stream = _fdopen(fd, "rb"))) return 0;
  _close(fd);
  return EMFILE;
}

int os_create_new(const char* p, os_file& file) {
  if (int e = os_fault_for(os_op::create)) return e;
  HANDLE h = CreateFileW(path(p).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return last_error();
  file = reinterpret_cast<os_file>(h);
  return 0;
}

int os_write(os_file file, const void* data, size_t size, size_t& written) {
  written = 0;
  if (int e = os_write_fault(size)) return e;
  DWORD done = 0;
  DWORD piece = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
  if (!WriteFile(handle_of(file), data, piece, &done, nullptr)) return last_error();
  written = done;
  return 0;
}

int os_sync(os_file file) {
  if (int e = os_fault_for(os_op::sync)) return e;
  return FlushFileBuffers(handle_of(file)) ? 0 : last_error();
}

int os_close(os_file file) {
  int fault = os_fault_for(os_op::close);
  int error = CloseHandle(handle_of(file)) ? 0 : last_error();
  return fault ? fault : error;
}

void os_copy_metadata(os_file, const char*) {
  // A new file already has what Windows gives every file in its folder.
}

int os_replace(const char* from, const char* to) {
  if (int e = os_fault_for(os_op::replace)) return e;
  return MoveFileExW(path(from).c_str(), path(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : last_error();
}

int os_remove(const char* p) {
  if (int e = os_fault_for(os_op::remove)) return e;
  return DeleteFileW(path(p).c_str()) ? 0 : last_error();
}

int os_list_folder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  if (int e = os_fault_for(os_op::list_folder)) return e;
  WIN32_FIND_DATAW found;
  std::string pattern = folder;
  if (!pattern.empty() && pattern.find_last_of(os_path_separators) != pattern.size() - 1) pattern += '\\';
  HANDLE h = FindFirstFileW(path((pattern + "*").c_str()).c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return last_error();
  do {
    std::string name = utf8(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(h, &found));
  FindClose(h);
  return 0;
}

// The console's own test: _isatty also says yes for the null device "NUL".
bool os_stderr_is_terminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

int os_terminal_columns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) return 0;
  return info.srWindow.Right - info.srWindow.Left + 1;
}
