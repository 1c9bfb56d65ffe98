// Running a program on POSIX systems: fork, the child's descriptors and
// folder set up, then exec; the parent waits for it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "run_program.h"

namespace {
// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void become(const program_run& run, char* const* argv) {
  int in = ::open("/dev/null", O_RDONLY);
  int out = ::open(run.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int err = ::open(run.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
      ::chdir(run.folder.c_str()) != 0)
    ::_exit(127);
  ::execv(run.program.c_str(), argv);
  ::_exit(127);
}
}  // namespace

int run_program(const program_run& run) {
  std::vector<char*> argv{const_cast<char*>(run.program.c_str())};
  for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) become(run, argv.data());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
