// Floating-point text conversions with std::to_chars / std::from_chars
// semantics. The standard calls are used wherever the C++ library has them;
// the WebAssembly build's library lacks the floating-point ones, so there the
// same results come from dragonbox (shortest text) and fast_float (parsing).
// Invariant: every build writes the same bytes for the same double.
#pragma once
#include <charconv>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <cmath>
#include <cstdio>
#include <cstring>

#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>
#endif

// The shortest text that reads back as v, as std::to_chars(first, last, v).
std::to_chars_result float_to_chars(char* first, char* last, double v);
// v with `precision` decimals, never an exponent, as "%.*f" in the C locale.
std::to_chars_result float_to_chars_fixed(char* first, char* last, double v, int precision);
// Parses a decimal or scientific number (no leading '+', no hex), as
// std::from_chars with chars_format::general; out of range is reported.
std::from_chars_result float_from_chars(const char* first, const char* last, double& v);

#if !defined(__EMSCRIPTEN__)
inline std::to_chars_result float_to_chars(char* first, char* last, double v) { return std::to_chars(first, last, v); }
inline std::to_chars_result float_to_chars_fixed(char* first, char* last, double v, int precision) {
  return std::to_chars(first, last, v, std::chars_format::fixed, precision);
}
inline std::from_chars_result float_from_chars(const char* first, const char* last, double& v) {
  return std::from_chars(first, last, v, std::chars_format::general);
}
#else
namespace float_chars_detail {
inline std::to_chars_result put(char* first, char* last, const char* text, size_t n) {
  if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, text, n);
  return {first + n, std::errc{}};
}
}  // namespace float_chars_detail

// std::to_chars picks fixed or scientific notation, whichever is shorter
// (fixed on a tie), from the shortest digits that read back exactly.
inline std::to_chars_result float_to_chars(char* first, char* last, double v) {
  using float_chars_detail::put;
  if (std::isnan(v)) return put(first, last, std::signbit(v) ? "-nan" : "nan", std::signbit(v) ? 4 : 3);
  if (std::isinf(v)) return put(first, last, v < 0 ? "-inf" : "inf", v < 0 ? 4 : 3);
  if (v == 0) return put(first, last, std::signbit(v) ? "-0" : "0", std::signbit(v) ? 2 : 1);
  auto d = jkj::dragonbox::to_decimal(v);
  char digits[24];
  int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.significand));
  int e = d.exponent;  // v = digits * 10^e
  char sci[40], fixed[360];
  int s = 0, f = 0;
  sci[s++] = digits[0];
  if (n > 1) {
    sci[s++] = '.';
    std::memcpy(sci + s, digits + 1, static_cast<size_t>(n - 1));
    s += n - 1;
  }
  s += std::snprintf(sci + s, sizeof sci - static_cast<size_t>(s), "e%c%02d", e + n - 1 < 0 ? '-' : '+',
                     std::abs(e + n - 1));
  if (e >= 0) {
    // A whole number is written with all its digits, not the shortest ones
    // padded with zeros (1234567890123456768, not ...800): as "%.0f".
    f = std::snprintf(fixed, sizeof fixed, "%.0f", std::fabs(v));
  } else if (n + e > 0) {
    std::memcpy(fixed, digits, static_cast<size_t>(n + e));
    fixed[n + e] = '.';
    std::memcpy(fixed + n + e + 1, digits + n + e, static_cast<size_t>(-e));
    f = n + 1;
  } else {
    fixed[0] = '0';
    fixed[1] = '.';
    std::memset(fixed + 2, '0', static_cast<size_t>(-(n + e)));
    std::memcpy(fixed + 2 - (n + e), digits, static_cast<size_t>(n));
    f = 2 - e;
  }
  const char* text = f <= s ? fixed : sci;
  int len = f <= s ? f : s;
  if (d.is_negative) {
    if (first == last) return {last, std::errc::value_too_large};
    *first = '-';
    auto r = put(first + 1, last, text, static_cast<size_t>(len));
    return r.ec == std::errc{} ? r : std::to_chars_result{last, r.ec};
  }
  return put(first, last, text, static_cast<size_t>(len));
}

// The C library rounds "%f" exactly, as the standard call does.
inline std::to_chars_result float_to_chars_fixed(char* first, char* last, double v, int precision) {
  char text[400];
  int n = std::snprintf(text, sizeof text, "%.*f", precision, v);
  if (n < 0 || static_cast<size_t>(n) >= sizeof text) return {last, std::errc::value_too_large};
  return float_chars_detail::put(first, last, text, static_cast<size_t>(n));
}

// fast_float answers overflow with infinity and underflow with zero; the
// standard call reports both as out of range.
inline std::from_chars_result float_from_chars(const char* first, const char* last, double& v) {
  double parsed = 0;
  auto r = fast_float::from_chars(first, last, parsed, fast_float::chars_format::general);
  if (r.ec != std::errc{}) return {r.ptr, r.ec};
  bool nonzero_digit = false;
  for (const char* p = first; p < r.ptr && *p != 'e' && *p != 'E'; ++p) nonzero_digit |= (*p >= '1' && *p <= '9');
  const bool word = (*first == 'i' || *first == 'I' || *first == 'n' || *first == 'N' || *first == '-');
  if (std::isinf(parsed) && !(word && !nonzero_digit)) return {r.ptr, std::errc::result_out_of_range};
  if (parsed == 0 && nonzero_digit) return {r.ptr, std::errc::result_out_of_range};
  v = parsed;
  return {r.ptr, std::errc{}};
}
#endif
