// Parsing the subcommands' arguments. Options may come anywhere among the
// operands, as "--name value", "--name=value" or, for -o, "-o value".
#include "tool/tool_arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/float_chars.h"

namespace {

// Exact comparison, so abbreviated option names are never matched.
bool listed(const std::string& word, const std::vector<const char*>& names) {
  for (const char* n : names)
    if (word == n) return true;
  return false;
}

// "-5" and "-.5" are operands and "-x" is an option; reading word[1] is in bounds because word[0]
// is '-', so at least the terminator follows.
bool looks_like_number(const char* word) {
  return word[0] == '-' && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

// One option word at argv[i]; returns the index of the last word it used.
int take_option(tool_arguments& a, int argc, char** argv, int i, const std::vector<const char*>& valued,
                const std::vector<const char*>& flags) {
  std::string word = argv[i];
  std::string attached;
  bool has_attached = false;
  // Only words starting with "--" split at '=': "--size=640x480" gives "--size" and "640x480",
  // "--size=" an empty value, while "-o=x" stays whole and is an unknown option.
  if (const size_t eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
    attached = word.substr(eq + 1);
    word = word.substr(0, eq);
    has_attached = true;
  }
  // -h and -v fall through to the check at the end, which rejects "--help=x".
  if (word == "-h" || word == "--help") {
    a.help = true;
  } else if (word == "-v" || word == "--verbose") {
    a.verbose = true;
  } else if (word == "--max-vertices" || listed(word, valued)) {
    if (!has_attached) {
      if (i + 1 >= argc) throw usage_error{"option " + word + " needs a value"};
      // The next word is taken whatever it starts with, so "--azimuth -30" works, and "--zoom
      // --wireframe" makes "--wireframe" the zoom value.
      attached = argv[++i];
    }
    // A value given twice is an error; a flag given twice just stays in the set.
    if (a.values.count(word)) throw usage_error{"option " + word + " is given twice"};
    a.values[word] = attached;
    return i;
  } else if (listed(word, flags)) {
    if (has_attached) throw usage_error{"option " + word + " takes no value"};
    a.flags.insert(word);
    return i;
  } else {
    throw usage_error{"unknown option " + word};
  }
  if (has_attached) throw usage_error{"option " + word + " takes no value"};
  return i;
}

}  // namespace

// Only values are searched, so asking for a flag always gives the fallback.
std::string tool_arguments::value(const char* option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() ? fallback : it->second;
}

tool_arguments parse_arguments(int argc, char** argv, int first, const std::vector<const char*>& valued,
                               const std::vector<const char*>& flags) {
  tool_arguments a;
  bool options_end = false;
  for (int i = first; i < argc; ++i) {
    const char* word = argv[i];
    // After "--", every word is an operand, even "-x" or another "--".
    if (!options_end && std::strcmp(word, "--") == 0) {
      options_end = true;
    } else if (!options_end && word[0] == '-' && word[1] != '\0' && !looks_like_number(word)) {
      // Continues after the last word the option used, so its value is not read again as an
      // operand.
      i = take_option(a, argc, argv, i, valued, flags);
    } else {
      a.operands.push_back(word);
    }
  }
  return a;
}

// Bounds are inclusive; render passes SIZE_MAX for no upper limit.
void expect_operands(const tool_arguments& a, size_t least, size_t most, const char* form) {
  if (a.operands.size() >= least && a.operands.size() <= most) return;
  throw usage_error{std::string(a.operands.size() < least ? "too few" : "too many") + " arguments; the form is: " +
                    form};
}

double number_operand(const std::string& text, const char* field) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = float_from_chars(text.data(), end, v);
  // ptr != end rejects trailing text such as "2x", and isfinite rejects infinities and NaN.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v))
    throw usage_error{std::string(field) + " must be a number, not '" + text + "'"};
  return v;
}

long count_operand(const std::string& text, const char* field) {
  long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // std::from_chars takes no leading '+' or spaces; the range test keeps results within 32 bits
  // where long is wider.
  if (text.empty() || ec != std::errc() || ptr != end || v < INT32_MIN || v > INT32_MAX)
    throw usage_error{std::string(field) + " must be a whole number, not '" + text + "'"};
  return v;
}

// Returns the position in list order, so "2" among {"1","2","3"} gives 1; the full list is built
// by the time it throws, because a match returns first.
int choice_operand(const std::string& text, const char* field, std::initializer_list<const char*> names) {
  int index = 0;
  std::string all;
  for (const char* n : names) {
    if (text == n) return index;
    all += std::string(index ? ", " : "") + n;
    ++index;
  }
  throw usage_error{std::string(field) + " must be one of " + all + ", not '" + text + "'"};
}
