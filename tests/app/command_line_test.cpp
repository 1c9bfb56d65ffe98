// The command line: which arguments are options and which are files, and
// what --help, --version and a wrong option print and return.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds an argv with a program name in slot 0, ahead of the test's own arguments, so that the
// parser sees them where a real command line puts them.
command_line parse(std::initializer_list<const char*> args) {
  std::vector<const char*> argv = {"gimblet"};
  argv.insert(argv.end(), args);
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// Runs answer_command_line and keeps what it printed on each stream.
struct answer {
  int exit_code;
  std::string out, err;
};

// Reads a temporary stream back whole and closes it, so the FILE must not be used again after this
// call.
std::string text_of(FILE* f) {
  std::string text;
  // The writes left the stream at its end; without rewinding, fgetc would give EOF at once and the
  // text would come back empty.
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// Hands answer_command_line two fresh temporary files in place of stdout and stderr, so each
// stream's text can be compared on its own.
answer answer_of(const command_line& line) {
  FILE* out = std::tmpfile();
  FILE* err = std::tmpfile();
  // tmpfile gives null when no temporary file can be made; throwing fails the test rather than
  // passing null streams on.
  if (!out || !err) throw std::runtime_error("no temporary file");
  const int exit_code = answer_command_line(line, out, err);
  return {exit_code, text_of(out), text_of(err)};
}

// Each case gives the arguments and the expected action, files and problem; the problem is the
// offending argument, and it is empty when there is none.
TEST(CommandLine, ArgumentsBecomeActionsAndFiles) {
  const struct {
    std::initializer_list<const char*> args;
    command_line_action action;
    std::vector<std::string> files;
    std::string problem;
  } cases[] = {
      {{}, cl_start, {}, ""},
      {{"a.nff", "b dir/c.GEO"}, cl_start, {"a.nff", "b dir/c.GEO"}, ""},
      {{"--help"}, cl_help, {}, ""},
      {{"a.nff", "-h"}, cl_help, {"a.nff"}, ""},
      {{"--version"}, cl_version, {}, ""},
      {{"-V", "--help"}, cl_version, {}, ""},  // the first one asked for wins
      {{"--", "-odd.nff", "--help"}, cl_start, {"-odd.nff", "--help"}, ""},
      {{"--frobnicate", "a.nff"}, cl_usage_error, {}, "--frobnicate"},
      {{"--help", "-x"}, cl_usage_error, {}, "-x"},  // a wrong option is never ignored
      {{"-"}, cl_usage_error, {}, "-"},
      {{"--version=2"}, cl_usage_error, {}, "--version=2"},
      {{"--scale", "2", "a.nff"}, cl_start, {"a.nff"}, ""},
      {{"--scale=auto"}, cl_start, {}, ""},
      {{"--scale", "4"}, cl_usage_error, {}, "4"},
      {{"--scale=1.5"}, cl_usage_error, {}, "1.5"},
      {{"--scale"}, cl_usage_error, {}, "--scale"},
      {{"--scale", "--help"}, cl_usage_error, {}, "--help"},  // never a file's or option's place
      {{"--", "--scale", "2"}, cl_start, {"--scale", "2"}, ""},
  };
  for (const auto& c : cases) {
    const command_line line = parse(c.args);
    std::string args;
    for (const char* a : c.args) args += std::string(a) + " ";
    // The joined arguments label any failure, so a failing case among the many can be told apart.
    SCOPED_TRACE(args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.problem, c.problem);
  }
}

// --scale's value in every form; the last one given counts, and files stay files.
TEST(CommandLine, ScaleTakesAWholeFactorOrAuto) {
  const struct {
    std::initializer_list<const char*> args;
    int16_t scale;
  } cases[] = {
      {{}, -1},
      {{"--scale", "1"}, 1},
      {{"--scale", "3"}, 3},
      {{"--scale=2"}, 2},
      {{"--scale", "AUTO"}, 0},
      {{"--scale", "2", "--scale", "auto"}, 0},
      {{"a.nff", "--scale", "2", "b.nff"}, 2},
  };
  // Every case here is expected to start; in the table, -1 stands for no --scale given and 0 for
  // auto.
  for (const auto& c : cases) {
    const command_line line = parse(c.args);
    EXPECT_EQ(line.action, cl_start);
    EXPECT_EQ(line.scale, c.scale);
  }
}

TEST(CommandLine, AnswersPrintWhereTheyBelong) {
  const answer help = answer_of(parse({"--help"}));
  EXPECT_EQ(help.exit_code, 0);
  // rfind from position 0 can only match at the start, so this checks that the help text begins
  // with the usage line.
  EXPECT_EQ(help.out.rfind("Usage: gimblet [OPTION]... [FILE]...\n", 0), 0u);
  EXPECT_NE(help.out.find("(.nff, .3d, .geo, .plg, .obj, .stl, .ply, .gltf, .glb, in any case)"), std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const answer version = answer_of(parse({"-V"}));
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "gimblet 1.94\n");
  EXPECT_EQ(version.err, "");

  const answer wrong = answer_of(parse({"--bogus"}));
  // An unknown option gives exit code 2 and writes only to the error stream.
  EXPECT_EQ(wrong.exit_code, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err,
            "gimblet: unknown option '--bogus'\n"
            "Usage: gimblet [OPTION]... [FILE]...\n"
            "Try 'gimblet --help' for more information.\n");

  const answer no_scale = answer_of(parse({"--scale", "0"}));
  EXPECT_EQ(no_scale.exit_code, 2);
  EXPECT_EQ(no_scale.err.substr(0, no_scale.err.find('\n')), "gimblet: bad scale '0': 1, 2, 3 or auto");
  // Only the first 56 characters are compared, exactly the length of the expected message, so
  // whatever follows it goes unchecked.
  EXPECT_EQ(answer_of(parse({"--scale"})).err.substr(0, 56),
            "gimblet: option '--scale' needs a value: 1, 2, 3 or auto");
  EXPECT_NE(help.out.find("--scale N"), std::string::npos);

  const answer start = answer_of(parse({"a.nff"}));
  // Plain files ask for a start: nothing is printed and -1 comes back, unlike the 0 of help and
  // version or the 2 of errors.
  EXPECT_EQ(start.exit_code, -1);
  EXPECT_EQ(start.out + start.err, "");
}

}  // namespace
