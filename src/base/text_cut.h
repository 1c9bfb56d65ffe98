// Bounded copies of names and texts into fixed-size fields: an overlong text
// is cut at a byte limit, backing off to the start of a UTF-8 sequence so no
// partial character is left at the end.
#pragma once
#include <cstddef>

// Length of s[0..len) without a UTF-8 sequence that a cut at len split.
size_t whole_utf8_length(const char* s, size_t len);
// Copies src (none taken as "") into dst of cap bytes, always terminated.
void copy_text_cut(char* dst, size_t cap, const char* src);
