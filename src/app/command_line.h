// The program's command line: gimblet [OPTION]... [FILE]... Options are read
// before any display opens, so --help and --version work without one; every
// other argument names a mesh file loaded at start-up.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr const char* gimblet_version = "1.94";

enum command_line_action {
  cl_start,        // start the editor with the files
  cl_help,         // print the help and exit 0
  cl_version,      // print the version and exit 0
  cl_usage_error,  // print the problem and the usage to stderr and exit 2
};

struct command_line {
  command_line_action action = cl_start;
  std::vector<std::string> files;  // in the order given
  std::string problem;             // for cl_usage_error: the offending argument
  std::string why;                 // for cl_usage_error: what is wrong with it
  // --scale N: the whole factor every window is shown at, over the options
  // file's "scale"; -1 when not given, 0 for auto.
  int16_t scale = -1;
};

// argv[0] is the program's name and is skipped. "--" ends the options: every
// later argument is a file, even one beginning with "-". --scale takes its
// value as the next argument or after "=".
command_line parse_command_line(int argc, const char* const* argv);

// Prints what the action asks for: the help or the version on out, a usage
// error on err. The process's exit code, or -1 when the editor is to start.
int answer_command_line(const command_line& line, FILE* out, FILE* err);
