// Leading-number readers shared by the text formats and the resource parser,
// and the number writers of the mesh writers. Readers: only plain decimal text
// counts (no "inf", "nan" or hexadecimal floats) except in real_and_end, which
// answers exactly as strtod. Every conversion is correctly rounded, so the
// fast paths (std::from_chars / std::to_chars) agree with strtod and printf
// to the bit and to the byte.
#include "base/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "base/float_chars.h"

namespace {

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  return p;
}

const char* skip_digits(const char* p) {
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// The end of the plain decimal number at p (after its sign), or p when there
// is none: digits, fraction and an exponent that has digits.
const char* decimal_end(const char* p) {
  const char* int_end = skip_digits(p);
  const char* end = int_end;
  bool digits = int_end > p;
  if (*end == '.') {
    const char* frac_end = skip_digits(end + 1);
    digits = digits || frac_end > end + 1;
    end = frac_end;
  }
  if (!digits) return p;
  if (*end == 'e' || *end == 'E') {
    const char* q = end + 1;
    if (*q == '+' || *q == '-') ++q;
    const char* exp_end = skip_digits(q);
    if (exp_end > q) end = exp_end;
  }
  return end;
}

// strtod on exactly [start, end): overflow gives +-HUGE_VAL, underflow the
// nearest representable value, as strtod does. Only out-of-range numbers come
// here, so the copy is rare.
double strtod_of(const char* start, const char* end) {
  const std::string number(start, end);
  return std::strtod(number.c_str(), nullptr);
}

// The value of the decimal [digits, end) after the sign at start (if any).
double decimal_value(const char* start, const char* digits, const char* end) {
  double value = 0.0;
  auto [ptr, ec] = float_from_chars(digits, end, value);
  if (ec != std::errc() || ptr != end) return strtod_of(start, end);
  return *start == '-' ? -value : value;
}

}  // namespace

double real_prefix(const char* text) {
  if (!text) return 0.0;
  const char* start = skip_blanks(text);
  const char* p = start;
  if (*p == '+' || *p == '-') ++p;
  const char* end = decimal_end(p);
  if (end == p) return 0.0;
  return decimal_value(start, p, end);
}

double real_and_end(const char* text, const char** end) {
  const char* start = skip_blanks(text);
  const char* p = start;
  if (*p == '+' || *p == '-') ++p;
  const char* number_end = decimal_end(p);
  // Hexadecimal ("0x..."), "inf", "nan" and no number at all: strtod itself.
  bool plain = number_end > p && !(p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
  if (!plain) {
    char* e = nullptr;
    double value = std::strtod(text, &e);
    *end = e;
    return value;
  }
  *end = number_end;
  return decimal_value(start, p, number_end);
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

char* format_fixed(char* out, double value) {
  if (!std::isfinite(value)) {
    // Rare, and spelt by the C library ("-nan", "inf"): ask it.
    char text[8];
    int n = std::snprintf(text, sizeof text, "%f", value);
    std::memcpy(out, text, static_cast<size_t>(n));
    return out + n;
  }
  return float_to_chars_fixed(out, out + fixed_text_max, value, 6).ptr;
}

char* format_exact(char* out, double value) { return float_to_chars(out, out + exact_text_max, value).ptr; }

char* format_int(char* out, int32_t value) { return std::to_chars(out, out + 11, value).ptr; }
