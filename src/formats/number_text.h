// Numbers read from the start of a word, as the text formats and the resource
// file expect them: the longest leading number, 0 when there is none.
// Results never overflow: out-of-range values are clamped.
#pragma once
#include <cstdint>

// Decimal real: optional blanks, sign, digits, fraction and exponent.
double real_prefix(const char* text);
// Decimal integer: optional blanks, sign and digits; clamped to 32 bits.
int32_t long_prefix(const char* text);
// The same integer clamped to 16 bits.
int16_t short_prefix(const char* text);
