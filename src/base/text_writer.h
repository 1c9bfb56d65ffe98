// Buffered text for the mesh writers: pieces are gathered in a block and
// handed to the stream a block at a time. Numbers come out exactly as
// printf's "%f", "%d" and "%02x" would write them. Write errors stay on the
// stream (ferror), where finish_output finds them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/number_text.h"

struct text_writer {
  explicit text_writer(FILE* stream) : stream(stream) {}
  ~text_writer() { flush(); }
  text_writer(const text_writer&) = delete;
  text_writer& operator=(const text_writer&) = delete;

  text_writer& text(const char* s);
  text_writer& ch(char c) {
    room(1);
    *end++ = c;
    return *this;
  }
  text_writer& fixed(double value) {
    room(fixed_text_max);
    end = format_fixed(end, value);
    return *this;
  }
  text_writer& integer(int32_t value) {
    room(11);
    end = format_int(end, value);
    return *this;
  }
  // Two lower-case hexadecimal digits.
  text_writer& hex2(uint8_t value);
  // Hands everything gathered so far to the stream.
  void flush();

 private:
  static constexpr size_t capacity = 1 << 16;
  void room(size_t n) {
    if (static_cast<size_t>(block + capacity - end) < n) flush();
  }
  FILE* stream;
  char block[capacity];
  char* end = block;
};
