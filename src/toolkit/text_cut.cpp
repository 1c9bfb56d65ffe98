// Bounded text copies for the toolkit's fixed-size texts and buffers: an
// overlong text is cut at a byte limit, backing off to the start of a UTF-8
// sequence so no partial character is left at the end.
#include <cstdio>
#include <cstring>

#include "toolkit/toolkit_private.h"

namespace {
// Length of s[0..len) without a UTF-8 sequence that the cut at len split.
size_t whole_sequences(const char* s, size_t len) {
  size_t lead = len;
  for (int back = 0; back < 4 && lead > 0; ++back) {
    unsigned char c = static_cast<unsigned char>(s[--lead]);
    if ((c & 0xc0) == 0x80) continue;  // continuation byte: keep looking
    if (c < 0x80) return len;          // plain ASCII ends the text
    size_t need = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
    return lead + need > len ? lead : len;
  }
  return len;  // not UTF-8 at all: a plain byte cut
}
}  // namespace

void ui_copy_text(char* dst, size_t cap, const char* src) {
  if (!dst || cap == 0) return;
  if (!src) src = "";
  size_t n = strnlen(src, cap);
  if (n == cap) n = whole_sequences(src, cap - 1);
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

std::string ui_cut_text(const char* src, size_t max_len) {
  if (!src) return {};
  size_t n = strnlen(src, max_len + 1);
  if (n > max_len) n = whole_sequences(src, max_len);
  return std::string(src, n);
}

void ui_format(char* buf, size_t cap, const char* fmt, va_list args) {
  if (!buf || cap == 0) return;
  int n = fmt ? std::vsnprintf(buf, cap, fmt, args) : -1;
  if (n < 0) {
    buf[0] = '\0';
    return;
  }
  if (static_cast<size_t>(n) >= cap) buf[whole_sequences(buf, cap - 1)] = '\0';
}
