// UTF-8-aware cutting of texts at a byte limit.
#include "base/text_cut.h"

#include <cstring>

size_t whole_utf8_length(const char* s, size_t len) {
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

void copy_text_cut(char* dst, size_t cap, const char* src) {
  if (!dst || cap == 0) return;
  if (!src) src = "";
  size_t n = strnlen(src, cap);
  if (n == cap) n = whole_utf8_length(src, cap - 1);
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}
