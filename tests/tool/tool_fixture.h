// The fixture of the tool's tests: gimblet-tool run as a program in a
// scratch folder, its exit status and text, and counts read back with
// `info --json`.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "run_program.h"
#include "support/scratch_files.h"

struct run_result {
  int status = -1;
  std::string out, err;
};

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }


// The words of a command line split as a POSIX shell does for these tests:
// spaces part the words, and '...' keeps spaces and "%" inside one.
inline std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  for (char c : line) {
    if (c == '\'') {
      quoted = !quoted;
      in_word = true;
    } else if (c == ' ' && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  return words;
}

class Tool : public ::testing::Test, public scratch_files {
 protected:
  // Runs the tool in the test's folder with stdin empty.
  run_result run(const std::string& args) const {
    static const std::string tool = std::filesystem::absolute(GIMBLET_TOOL).string();
    run_result r;
    r.status = run_program({tool, words_of(args), dir, path(".out"), path(".err")});
    r.out = read_text(path(".out"));
    r.err = read_text(path(".err"));
    return r;
  }

  // A count from `info --json` of one file: the first "key": N.
  long json_count(const std::string& file, const char* key) const {
    const run_result r = run("info --json " + file);
    std::smatch m;
    if (r.status != 0 || !std::regex_search(r.out, m, std::regex(std::string("\"") + key + R"(": (\d+))")))
      return -1;
    return std::stol(m[1]);
  }

  // The sum of a count over every object of `info --json` of one file;
  // "objects" counts the objects. -1 when the tool fails.
  long json_total(const std::string& file, const char* key) const {
    const run_result r = run("info --json " + file);
    if (r.status != 0) return -1;
    const bool objects = std::string(key) == "objects";
    const std::regex pattern(objects ? std::string(R"("name": )") : std::string("\"") + key + R"(": (\d+))");
    long total = 0;
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), pattern), end; it != end; ++it)
      total += objects ? 1 : std::stol((*it)[1]);
    return total;
  }
};
