// Running a program on Windows: CreateProcess with a command line quoted as
// the C runtime splits it again, stdin from NUL, stdout and stderr into
// inherited file handles.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdio>
#include <windows.h>

#include "run_program.h"

namespace {
// One argument as the C runtime reads it back: in quotes, a quote escaped by
// a backslash, and backslashes doubled only where a quote follows them.
std::string quoted(const std::string& arg) {
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}

HANDLE inheritable(const std::string& path, bool writing) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int start_and_wait(const program_run& run, HANDLE in, HANDLE out, HANDLE err) {
  std::string line = quoted(run.program);
  for (const std::string& arg : run.args) line += " " + quoted(arg);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(run.program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, run.folder.c_str(),
                      &start, &process))
    return -1;
  DWORD code = 0;
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // An unhandled exception ends a program with its exception code (0xC...);
  // the code goes to the test's log, as the program had no chance to say.
  if (code < 0xC0000000u) return static_cast<int>(code);
  std::fprintf(stderr, "%s ended with exception 0x%08lX\n", run.program.c_str(), static_cast<unsigned long>(code));
  return -1;
}
}  // namespace

int run_program(const program_run& run) {
  HANDLE in = inheritable("NUL", false);
  HANDLE out = inheritable(run.out_file, true);
  HANDLE err = inheritable(run.err_file, true);
  int code = -1;
  if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE)
    code = start_and_wait(run, in, out, err);
  for (HANDLE h : {in, out, err})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return code;
}
