// Reading the command line and the texts it prints.
#include "app/command_line.h"

#include <cstring>
#include <string>
#include <utility>

#include "app/settings.h"
#include "formats/load_save.h"

namespace {

// Turns argv into a command_line record, then answers the help, version and usage-error actions by
// printing to the given streams and returning an exit code. parse_command_line walks the arguments
// once, using the helpers above it to match options and read --scale. answer_command_line reads
// only the record's action and why. The help text and every usage error print the same usage line.
constexpr const char* usage_line = "Usage: gimblet [OPTION]... [FILE]...\n";

// Exact matches only: "-hV" or "--help=x" is not help and falls through to the unknown-option
// error.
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
             "  --scale N      show the editor N times its size (1, 2 or 3), each pixel an\n"
             "                 N x N block; auto takes the screen's pixel density. Without\n"
             "                 it the options file's \"scale\" counts (auto by default)\n"
             "  --             end of options: every later argument is a FILE\n\n"
             "The resource file gim_194.prf is read from the current directory, else the\n"
             "program's folder, else the installed data folder. Options are read from\n"
             "gim.ini or gim.opt in the current directory, else from\n"
             "$XDG_CONFIG_HOME/gimblet/gim.opt (~/.config/gimblet/gim.opt).\n",
             out);
}

// Stores the error in the result, replacing any help or version action already set; the caller
// stops parsing right after, so the first bad argument is the one reported.
void usage_error(command_line& line, const char* arg, std::string why) {
  line.action = cl_usage_error;
  line.problem = arg;
  line.why = std::move(why);
}

// --scale N or --scale=N at argv[i]; i moves past the value it takes.
// false (a usage error made) when the value is missing or not a scale.
bool take_scale(command_line& line, int argc, const char* const* argv, int& i) {
  const char* arg = argv[i];
  const char* value = nullptr;
  if (std::strcmp(arg, "--scale") == 0) {
    if (i + 1 >= argc) {
      usage_error(line, arg, "option '--scale' needs a value: 1, 2, 3 or auto");
      return false;
    }
    value = argv[++i];
  } else {
    // Reached only for arguments that is_scale_option accepted, so arg begins with "--scale=". For
    // "--scale=2", value points at "2"; for a bare "--scale=", value is empty and parse_scale_text
    // decides.
    value = arg + std::strlen("--scale=");
  }
  if (parse_scale_text(value, line.scale)) return true;
  usage_error(line, value, std::string("bad scale '") + value + "': 1, 2, 3 or auto");
  return false;
}

bool is_scale_option(const char* arg) {
  // The bare form must match exactly, the "=" form only its 8-character prefix; "--scalex" matches
  // neither and becomes an unknown option.
  return std::strcmp(arg, "--scale") == 0 || std::strncmp(arg, "--scale=", 8) == 0;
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
      // The first of help or version wins, so "-V -h" prints the version; later arguments are
      // still parsed, and a bad one turns the result into a usage error.
      if (line.action == cl_start) line.action = cl_help;
    } else if (is_option(arg, "-V", "--version")) {
      if (line.action == cl_start) line.action = cl_version;
    } else if (is_scale_option(arg)) {
      // On success i already points at the consumed value, so the loop's ++i steps past it:
      // "--scale 2 a.nff" leaves only a.nff as a file.
      if (!take_scale(line, argc, argv, i)) return line;
    } else {
      // "-" too: the editor reads files by name only, never standard input.
      usage_error(line, arg, std::string("unknown option '") + arg + "'");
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
      std::fprintf(err, "gimblet: %s\n", line.why.c_str());
      std::fputs(usage_line, err);
      std::fputs("Try 'gimblet --help' for more information.\n", err);
      return 2;
  }
  return -1;
}
