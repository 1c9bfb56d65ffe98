// Leading-number readers shared by the text formats and the resource parser.
// Only plain decimal text counts: no "inf", "nan" or hexadecimal floats.
#include "formats/number_text.h"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  return p;
}

const char* skip_digits(const char* p) {
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  return p;
}

}  // namespace

double real_prefix(const char* text) {
  if (!text) return 0.0;
  const char* start = skip_blanks(text);
  const char* p = start;
  if (*p == '+' || *p == '-') ++p;
  const char* int_end = skip_digits(p);
  const char* end = int_end;
  bool digits = int_end > p;
  if (*end == '.') {
    const char* frac_end = skip_digits(end + 1);
    digits = digits || frac_end > end + 1;
    end = frac_end;
  }
  if (!digits) return 0.0;
  if (*end == 'e' || *end == 'E') {
    const char* q = end + 1;
    if (*q == '+' || *q == '-') ++q;
    const char* exp_end = skip_digits(q);
    if (exp_end > q) end = exp_end;
  }
  // strtod on a copy of exactly the prefix found above, so it cannot read
  // more than that; overflow gives +-HUGE_VAL.
  const std::string number(start, end);
  return std::strtod(number.c_str(), nullptr);
}

int32_t long_prefix(const char* text) {
  if (!text) return 0;
  const char* p = skip_blanks(text);
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int64_t value = 0;
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + (*p - '0');
    if (value > limit) value = limit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int16_t short_prefix(const char* text) {
  int32_t value = long_prefix(text);
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(value);
}
