// Buffered output to an open file for the writers: text and bytes are
// gathered in a block and written a block at a time through the OS boundary,
// short writes continued. The first write error is kept and ends the writing
// (finish_output reads it). Numbers come out exactly as printf's "%f", "%d"
// and "%02x" would write them. A writer set for CR LF writes each LF as CR LF.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/number_text.h"
#include "base/os.h"

struct text_writer {
  text_writer() = default;
  explicit text_writer(os_file file, bool crlf = false) { attach(file, crlf); }
  ~text_writer() { flush(); }
  text_writer(const text_writer&) = delete;
  text_writer& operator=(const text_writer&) = delete;

  text_writer& text(const char* s);
  text_writer& bytes(const void* data, size_t n);
  [[gnu::format(printf, 2, 3)]] text_writer& format(const char* pattern, ...);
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
  // The shortest text that reads back as exactly value (finite values).
  text_writer& exact(double value) {
    room(exact_text_max);
    end = format_exact(end, value);
    return *this;
  }
  text_writer& integer(int32_t value) {
    room(11);
    end = format_int(end, value);
    return *this;
  }
  // Two lower-case hexadecimal digits.
  text_writer& hex2(uint8_t value);
  // Writes everything gathered so far.
  void flush();

  // Starts writing to file, with no error kept.
  void attach(os_file file, bool crlf);
  // Drops what is gathered and hands the file back; the writer has none then
  // (and drops whatever it is given).
  os_file release();
  os_file file() const { return target; }
  // The first write error (an errno number), 0 while every write succeeded.
  int error() const { return first_error; }

 private:
  static constexpr size_t capacity = 1 << 16;
  void room(size_t n) {
    if (static_cast<size_t>(block + capacity - end) < n) flush();
  }
  void put(const char* data, size_t n);
  void put_crlf(const char* data, size_t n);
  void write_all(const char* data, size_t n);
  os_file target = os_no_file;
  bool crlf = false;
  int first_error = 0;
  char block[capacity];
  char* end = block;
};
