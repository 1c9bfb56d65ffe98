// The mesh writers' text buffer. Invariant: block <= end <= block + capacity.
#include "base/text_writer.h"

#include <cstring>

text_writer& text_writer::text(const char* s) {
  size_t n = std::strlen(s);
  if (n > capacity) {
    flush();
    std::fwrite(s, 1, n, stream);
    return *this;
  }
  room(n);
  std::memcpy(end, s, n);
  end += n;
  return *this;
}

text_writer& text_writer::hex2(uint8_t value) {
  static const char digits[] = "0123456789abcdef";
  room(2);
  *end++ = digits[value >> 4];
  *end++ = digits[value & 0xf];
  return *this;
}

void text_writer::flush() {
  if (end > block) std::fwrite(block, 1, static_cast<size_t>(end - block), stream);
  end = block;
}
