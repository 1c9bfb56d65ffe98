// Reading the command line and the texts it prints.
#include "app/command_line.h"

#include <cstring>

#include "formats/load_save.h"

namespace {

constexpr const char* usage_line = "Usage: gimblet [OPTION]... [FILE]...\n";

bool is_option(const char* arg, const char* short_name, const char* long_name) {
  return std::strcmp(arg, short_name) == 0 || std::strcmp(arg, long_name) == 0;
}

void print_help(FILE* out) {
  std::fputs(usage_line, out);
  std::fprintf(out,
               "Gimblet %s, an interactive editor for 3D polygon meshes.\n"
               "Each FILE is loaded at start-up, its format chosen by its extension\n"
               "(%s, in any case).\n\n",
               gimblet_version, readable_extensions().c_str());
  std::fputs("  -h, --help     show this help and exit\n"
             "  -V, --version  show the version and exit\n"
             "  --             end of options: every later argument is a FILE\n\n"
             "The resource file gim_194.prf is read from the current directory, else the\n"
             "program's folder, else the installed data folder. Options are read from\n"
             "gim.ini or gim.opt in the current directory, else from\n"
             "$XDG_CONFIG_HOME/gimblet/gim.opt (~/.config/gimblet/gim.opt).\n",
             out);
}

}  // namespace

command_line parse_command_line(int argc, const char* const* argv) {
  command_line line;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (options_ended || arg[0] != '-') {
      line.files.emplace_back(arg);
    } else if (std::strcmp(arg, "--") == 0) {
      options_ended = true;
    } else if (is_option(arg, "-h", "--help")) {
      if (line.action == cl_start) line.action = cl_help;
    } else if (is_option(arg, "-V", "--version")) {
      if (line.action == cl_start) line.action = cl_version;
    } else {
      // "-" too: the editor reads files by name only, never standard input.
      line.action = cl_usage_error;
      line.problem = arg;
      return line;
    }
  }
  return line;
}

int answer_command_line(const command_line& line, FILE* out, FILE* err) {
  switch (line.action) {
    case cl_start: return -1;
    case cl_help: print_help(out); return 0;
    case cl_version: std::fprintf(out, "gimblet %s\n", gimblet_version); return 0;
    case cl_usage_error:
      std::fprintf(err, "gimblet: unknown option '%s'\n", line.problem.c_str());
      std::fputs(usage_line, err);
      std::fputs("Try 'gimblet --help' for more information.\n", err);
      return 2;
  }
  return -1;
}
