// The running editor on Windows: its process id, the state folder under
// %LOCALAPPDATA%, LockFileEx locks (released by the system when the process
// ends), and the termination flag that the Win32 layer sets on log-off and
// shut-down and the console's Ctrl+C handler sets.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cerrno>
#include <cstdlib>

#include "base/os.h"

namespace {
volatile LONG termination_flag = 0;

BOOL WINAPI on_console_control(DWORD) {
  InterlockedExchange(&termination_flag, 1);
  return TRUE;
}
}  // namespace

long os_process_id() { return static_cast<long>(GetCurrentProcessId()); }

std::string os_state_folder() {
  const char* local = std::getenv("LOCALAPPDATA");
  if (local && local[0]) return std::string(local) + "\\Gimblet";
  return "";
}

int os_lock_file(const char* path, os_file& file) {
  file = os_no_file;
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  OVERLAPPED at{};
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    CloseHandle(h);
    return EWOULDBLOCK;
  }
  file = reinterpret_cast<os_file>(h);
  return 0;
}

void os_unlock_file(os_file file) {
  if (file == os_no_file) return;
  HANDLE h = reinterpret_cast<HANDLE>(file);
  OVERLAPPED at{};
  UnlockFileEx(h, 0, 1, 0, &at);
  CloseHandle(h);
}

// The text goes after the locked first byte's range would matter only to
// readers, which the lock does not stop: LockFileEx locks byte 0 for writers
// of other handles, and this handle holds it.
int os_write_lock_text(os_file file, const std::string& text) {
  HANDLE h = reinterpret_cast<HANDLE>(file);
  if (SetFilePointer(h, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(h)) return EIO;
  DWORD written = 0;
  if (!WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written != text.size())
    return EIO;
  return 0;
}

void os_watch_termination() { SetConsoleCtrlHandler(on_console_control, TRUE); }

bool os_termination_requested() { return termination_flag != 0; }

void os_request_termination() { InterlockedExchange(&termination_flag, 1); }

void os_clear_termination() { InterlockedExchange(&termination_flag, 0); }

int os_termination_wakeup() { return -1; }
