// The batch tool's command line: options and operands of one subcommand,
// the numbers and choices its operands hold, and the two ways a run fails.
// A usage_error ends the run with exit status 2, a tool_failure (a status
// code of the core) with 1.
#pragma once
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/status.h"

struct usage_error {
  std::string message;
};

struct tool_failure {
  status_code code = st_ok;
  std::string what{};    // "cannot read g.obj"
  std::string reason{};  // the file's problem, "" when none is known
  int format = 0;        // the file type read or written, 0 for none
  long line = 0;         // the line the reader stopped at, 0 when none was named
  std::string detail{};  // what the reader said of that line
};

struct tool_arguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options that do not
  bool help = false;
  bool verbose = false;

  bool has(const char* option) const { return values.count(option) || flags.count(option); }
  // The option's value, or `fallback` when it was not given.
  std::string value(const char* option, const std::string& fallback = "") const;
};

// Reads argv[first..argc). `valued` and `flags` are the subcommand's options
// (long names, "-o" for the output). Every subcommand also takes -h/--help,
// -v/--verbose and --max-vertices N; "--" ends the options. A word starting with '-' and a
// digit or '.' is a (negative) number, not an option.
tool_arguments parse_arguments(int argc, char** argv, int first, const std::vector<const char*>& valued,
                               const std::vector<const char*>& flags);

// Exactly `least` to `most` operands, else a usage error naming the form.
void expect_operands(const tool_arguments& a, size_t least, size_t most, const char* form);

// A finite number; a usage error naming `field` otherwise.
double number_operand(const std::string& text, const char* field);
// A whole number within 32 bits; a usage error naming `field` otherwise.
long count_operand(const std::string& text, const char* field);
// The position of `text` among `names`; a usage error listing them otherwise.
int choice_operand(const std::string& text, const char* field, std::initializer_list<const char*> names);
