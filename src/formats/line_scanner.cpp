// The line scanner's state and operations. Invariants: token_count never
// exceeds scan_max_tokens, every token points into work_line, and the quote
// state and unterminated flag belong to the file (cleared only when a file is
// closed, so also before one is opened).
#include "formats/line_scanner.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/file_access.h"
#include "formats/load_messages.h"
#include "base/number_text.h"
#include "model/feedback.h"

namespace {

constexpr int line_size = 512;  // one read takes at most line_size - 1 characters
static_assert(scan_max_tokens == 128, "the overflow message names the limit");

struct line_scanner_state {
  FILE* file = nullptr;
  char raw_line[line_size] = {};
  char work_line[line_size] = {};
  const char* tokens[scan_max_tokens] = {};
  int16_t token_count = 0;
  int16_t position = 0;
  int32_t line_number = 0;  // a file of 65,535 vertices has more lines than 16 bits count
  bool in_quote = false;
  bool unterminated = false;
};

line_scanner_state scanner;

bool is_delimiter(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits work_line in place. Returns the start of the first token that did
// not fit in the table, or nullptr when every token fit.
char* split_tokens() {
  char* first_dropped = nullptr;
  char* p = scanner.work_line;
  for (;;) {
    while (*p && is_delimiter(*p)) ++p;
    if (!*p) break;
    char* token = p;
    if (*p == '"') scanner.in_quote = !scanner.in_quote;
    ++p;
    bool ended = false;
    for (; *p; ++p) {
      if (*p == '"') {
        scanner.in_quote = !scanner.in_quote;
      } else if (!scanner.in_quote && is_delimiter(*p)) {
        *p++ = '\0';
        ended = true;
        break;
      }
    }
    if (!ended && scanner.in_quote) scanner.unterminated = true;
    if (*token == '"') {
      // Drop the opening quote and the token's last character, normally the
      // closing quote. A lone quote leaves an empty token.
      token[std::strlen(token) - 1] = '\0';
      ++token;
    }
    // Tokens beyond the table are still walked so that their quotes keep the
    // quote state right for the following lines.
    if (scanner.token_count < scan_max_tokens) {
      scanner.tokens[scanner.token_count++] = token;
    } else if (!first_dropped) {
      first_dropped = token;
    }
    if (!ended) break;
  }
  return first_dropped;
}

// Cuts the line at the first "//": returns true when a comment was found.
bool cut_comment() {
  if (!std::strstr(scanner.raw_line, "//")) return false;
  for (int i = 0; i < scanner.token_count; ++i) {
    char* slash = std::strstr(const_cast<char*>(scanner.tokens[i]), "//");
    if (!slash) continue;
    *slash = '\0';
    scanner.token_count = static_cast<int16_t>(scanner.tokens[i][0] ? i + 1 : i);
    return true;
  }
  return false;
}

// The common case without strtol: an optional "-" and one to nine digits,
// nothing else. false sends everything else to strtol.
bool short_decimal(const char* token, long& number) {
  const char* p = token + (*token == '-');
  long n = 0;
  int digits = 0;
  // The count stops the sum at ten digits, so a long run of digits never
  // overflows; more than nine go to strtol, which clamps.
  for (; *p >= '0' && *p <= '9' && digits <= 9; ++p, ++digits) n = n * 10 + (*p - '0');
  if (*p || digits == 0 || digits > 9) return false;
  number = *token == '-' ? -n : n;
  return true;
}

bool take_token(const char* subject, const char*& token) {
  token = scan_token();
  if (token) return true;
  scan_value_error(subject, "missing");
  return false;
}

}  // namespace

status_code scan_open_file(const char* file_name) {
  scan_close();
  status_code st = open_text_file(file_name, scanner.file);
  if (st == st_cant_open) console_printf("Can't open file '%s' for input\n", file_name ? file_name : "");
  if (st != st_ok) return st;
  scan_line();
  return st_ok;
}

int scan_open(const char* file_name) { return scan_open_file(file_name) == st_ok ? 0 : -1; }

void scan_close() {
  if (scanner.file) std::fclose(scanner.file);
  scanner = line_scanner_state{};
}

int scan_line() {
  if (!scanner.file || !read_text_line(scanner.raw_line, line_size, scanner.file)) return 0;
  scanner.token_count = 0;
  scanner.position = 0;
  ++scanner.line_number;
  std::memcpy(scanner.work_line, scanner.raw_line, std::strlen(scanner.raw_line) + 1);
  const char* first_dropped = split_tokens();
  if (scanner.unterminated && load_message_allowed("Unterminated string"))
    console_print("Unterminated string (mismatched quote marks).\n");
  bool comment = cut_comment();
  if (first_dropped && !comment && std::strncmp(first_dropped, "//", 2) != 0) {
    scan_error("More than 128 tokens; the rest of the line is ignored.");
  }
  return 1;
}

int scan_skip_line() {
  scanner.token_count = 0;
  while (scanner.token_count <= 0) {
    if (!scan_line()) return 0;
  }
  return 1;
}

const char* scan_token() {
  if (scanner.position < scanner.token_count) return scanner.tokens[scanner.position++];
  scanner.position = static_cast<int16_t>(scanner.token_count + 1);
  return nullptr;
}

const char* scan_next_token() {
  for (;;) {
    if (const char* token = scan_token()) return token;
    if (!scan_line()) return nullptr;
  }
}

int scan_unget() {
  if (scanner.position <= 0) return 0;
  --scanner.position;
  return 1;
}

void scan_error(const char* message) {
  if (message && !load_message_allowed(message)) return;
  console_printf("Line %d", scanner.line_number);
  if (message) {
    console_printf(": %s\n", message);
  } else {
    console_print(".\n");
  }
}

void scan_value_error(const char* subject, const char* what) {
  std::string kind = std::string(subject) + " " + what;
  if (!load_message_allowed(kind.c_str())) return;
  console_printf("Line %d.\n", scanner.line_number);
  console_printf("%s %s.\n", subject, what);
}

bool scan_real(const char* subject, double& value) {
  const char* token = nullptr;
  if (!take_token(subject, token)) return false;
  value = real_prefix(token);
  // A number too large for a double reads as infinity: refused, so that no
  // non-finite value reaches an object.
  if (!std::isfinite(value)) {
    scan_value_error(subject, "invalid");
    return false;
  }
  return true;
}

bool scan_real3(const char* subject, double values[3]) {
  for (int i = 0; i < 3; ++i) {
    if (!scan_real(subject, values[i])) return false;
  }
  return true;
}

namespace {

bool scan_long(const char* subject, int base, long& number) {
  const char* token = nullptr;
  if (!take_token(subject, token)) return false;
  if (base == 10 && short_decimal(token, number)) return true;
  char* end = nullptr;
  number = std::strtol(token, &end, base);
  if (end == token || *end != '\0') {
    scan_value_error(subject, "invalid");
    return false;
  }
  return true;
}

}  // namespace

bool scan_integer(const char* subject, int base, int16_t& value) {
  long number = 0;
  if (!scan_long(subject, base, number)) return false;
  value = static_cast<int16_t>(number);  // kept in 16 bits, as the formats store it
  return true;
}

bool scan_integer(const char* subject, int base, int32_t& value) {
  long number = 0;
  if (!scan_long(subject, base, number)) return false;
  // Saturated: a count or index past the range is refused by its range check.
  value = number > INT32_MAX ? INT32_MAX : number < INT32_MIN ? INT32_MIN : static_cast<int32_t>(number);
  return true;
}

std::string scan_line_text() {
  std::string text = scanner.raw_line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

int32_t scan_line_number() { return scanner.line_number; }
