// Bounded text copies for the toolkit's fixed-size texts and buffers, cut
// as the model cuts names (base/text_cut.h): never inside a UTF-8 sequence.
#include <cstdio>
#include <cstring>

#include "base/text_cut.h"
#include "toolkit/toolkit_private.h"

void ui_copy_text(char* dst, size_t cap, const char* src) { copy_text_cut(dst, cap, src); }

std::string ui_cut_text(const char* src, size_t max_len) {
  if (!src) return {};
  size_t n = strnlen(src, max_len + 1);
  if (n > max_len) n = whole_utf8_length(src, max_len);
  return std::string(src, n);
}

void ui_format(char* buf, size_t cap, const char* fmt, va_list args) {
  if (!buf || cap == 0) return;
  int n = fmt ? std::vsnprintf(buf, cap, fmt, args) : -1;
  if (n < 0) {
    buf[0] = '\0';
    return;
  }
  if (static_cast<size_t>(n) >= cap) buf[whole_utf8_length(buf, cap - 1)] = '\0';
}
