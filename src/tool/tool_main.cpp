// gimblet-tool: reads, writes, generates and changes mesh files from a shell
// with the editor's own core. Exit status 0 on success, 1 when the core
// refuses (its status code and message on stderr), 2 for a usage error.
#include <cstdio>
#include <cstring>
#include <string>

#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

const tool_command* const commands[] = {&info_command, &convert_command, &generate_command, &apply_command, &render_command};

void print_usage(FILE* out) {
  std::fputs("Usage: gimblet-tool COMMAND [ARGUMENT]...\n"
             "Reads, converts, generates and changes 3D mesh files without a display.\n\n",
             out);
  for (const tool_command* c : commands) std::fprintf(out, "  %-9s %s\n", c->name, c->summary);
  std::fputs("\n'gimblet-tool COMMAND --help' describes a command. Every command takes\n"
             "-v, --verbose (all the core's messages on stderr; without it only those\n"
             "saying what was dropped, split or left out), -h, --help and\n"
             "--max-vertices N: the most vertex slots an object may take, 20 to 65535\n"
             "(65535 unless given; the editor's default is 762).\n"
             "Exit status: 0 success, 1 a file or an operation failed (the status code\n"
             "and its message on stderr), 2 the command line was wrong.\n",
             out);
}

const tool_command* find_command(const char* name) {
  for (const tool_command* c : commands)
    if (std::strcmp(c->name, name) == 0) return c;
  return nullptr;
}

// The core's messages on stderr: all of them when asked for, else its
// notices (what was dropped, split or left out) and after a failure the
// lines of the step that failed (they say where it stopped).
void show_core_messages(bool verbose, bool failed) {
  if (verbose) {
    std::fputs(all_core_messages().c_str(), stderr);
    return;
  }
  std::fputs(unshown_notices(!failed).c_str(), stderr);
  if (failed) print_step_messages();
}

// --max-vertices, within what the model allows.
long vertex_limit_of(const tool_arguments& a) {
  if (!a.has("--max-vertices")) return tool_max_vertices_default;
  const long n = count_operand(a.value("--max-vertices"), "--max-vertices");
  if (n < min_max_vertices || n > max_max_vertices)
    throw usage_error{"--max-vertices must be " + std::to_string(min_max_vertices) + " to " +
                      std::to_string(max_max_vertices) + ", not " + a.value("--max-vertices")};
  return n;
}

int run_command(const tool_command& c, int argc, char** argv) {
  tool_arguments a;
  try {
    a = parse_arguments(argc, argv, 2, c.valued, c.flags);
  } catch (const usage_error& e) {
    std::fprintf(stderr, "gimblet-tool %s: %s\nTry 'gimblet-tool %s --help'.\n", c.name, e.message.c_str(), c.name);
    return 2;
  }
  if (a.help) {
    std::fputs(c.help, stdout);
    return 0;
  }
  start_tool_session();
  int status = 0;
  try {
    apply_vertex_limit(vertex_limit_of(a));
    status = c.run(a);
    progress_end();
    show_core_messages(a.verbose, false);
  } catch (const usage_error& e) {
    progress_end();
    show_core_messages(a.verbose, false);
    std::fprintf(stderr, "gimblet-tool %s: %s\nTry 'gimblet-tool %s --help'.\n", c.name, e.message.c_str(), c.name);
    status = 2;
  } catch (const tool_failure& f) {
    progress_end();
    show_core_messages(a.verbose, true);
    report_failure(c.name, f);
    status = 1;
  }
  end_tool_session();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage(stderr);
    return 2;
  }
  const char* name = argv[1];
  if (std::strcmp(name, "-h") == 0 || std::strcmp(name, "--help") == 0 || std::strcmp(name, "help") == 0) {
    print_usage(stdout);
    return 0;
  }
  if (std::strcmp(name, "-V") == 0 || std::strcmp(name, "--version") == 0) {
    std::printf("gimblet-tool %s\n", GIMBLET_VERSION);
    return 0;
  }
  const tool_command* c = find_command(name);
  if (!c) {
    std::fprintf(stderr, "gimblet-tool: unknown command '%s'\n", name);
    print_usage(stderr);
    return 2;
  }
  return run_command(*c, argc, argv);
}
