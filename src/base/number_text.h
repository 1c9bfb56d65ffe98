// Numbers as the text formats and the resource file hold them. Reading: the
// longest leading number, 0 when there is none; results never overflow
// (out-of-range values are clamped). Writing: the exact text printf's "%f"
// and "%d" give, without printf's cost.
#pragma once
#include <cstdint>

// Decimal real: optional blanks, sign, digits, fraction and exponent.
double real_prefix(const char* text);
// Decimal integer: optional blanks, sign and digits; clamped to 32 bits.
int32_t long_prefix(const char* text);
// The same integer clamped to 16 bits.
int16_t short_prefix(const char* text);
// strtod's result and end for any text (also "inf", "nan" and hexadecimal,
// which strtod reads itself); plain decimal numbers take a faster path.
double real_and_end(const char* text, const char** end);

// Longest text format_fixed writes: sign, 309 integer digits, point, 6 decimals.
constexpr int fixed_text_max = 1 + 309 + 1 + 6;
// Writes value as "%f" would (6 decimals, "-0.000000" for negative zero,
// "inf"/"nan" as the C library spells them) at out, without a terminating
// zero; returns the end. out needs room for fixed_text_max characters.
char* format_fixed(char* out, double value);
// Longest text format_exact writes ("-2.2250738585072014e-308").
constexpr int exact_text_max = 32;
// Writes the shortest decimal text that reads back as exactly value (finite
// values only); returns the end. out needs room for exact_text_max characters.
char* format_exact(char* out, double value);
// Writes value as "%d" would; out needs room for 11 characters.
char* format_int(char* out, int32_t value);
