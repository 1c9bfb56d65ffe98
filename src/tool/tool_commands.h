// The subcommands of gimblet-tool. Each is one record: its name, a line for
// the overall help, its own --help text, its options, and the function that
// runs it once the arguments are parsed and the session is set up. A run
// returns the exit status, or throws usage_error (2) or tool_failure (1).
#pragma once
#include <vector>

#include "tool/tool_arguments.h"

struct tool_command {
  const char* name;
  const char* summary;
  const char* help;
  std::vector<const char*> valued;  // options taking a value
  std::vector<const char*> flags;   // options without one
  int (*run)(const tool_arguments& a);
};

extern const tool_command info_command;
extern const tool_command convert_command;
extern const tool_command generate_command;
extern const tool_command apply_command;
extern const tool_command render_command;
