// Running another program the way the batch tool's tests run the tool: one
// file per system (run_program_posix.cpp, run_program_win.cpp; the build
// compiles one). Each argument reaches the program exactly as given, spaces,
// quotes and "%" included, with no shell in between.
#pragma once
#include <string>
#include <vector>

struct program_run {
  std::string program;            // the executable's path
  std::vector<std::string> args;  // after the program's own name
  std::string folder;             // its current folder
  std::string out_file;           // stdout goes here, stderr to err_file;
  std::string err_file;           // stdin is empty
};

// The program's exit code; -1 when it could not be started or did not end by
// itself (a signal, a crash).
int run_program(const program_run& run);
