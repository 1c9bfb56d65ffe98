// The writers' output buffer. Invariant: block <= end <= block + capacity;
// once an error is kept, nothing more reaches the file.
#include "base/text_writer.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

text_writer& text_writer::text(const char* s) { return bytes(s, std::strlen(s)); }

text_writer& text_writer::bytes(const void* data, size_t n) {
  if (n > capacity) {
    flush();
    put(static_cast<const char*>(data), n);
    return *this;
  }
  room(n);
  std::memcpy(end, data, n);
  end += n;
  return *this;
}

text_writer& text_writer::format(const char* pattern, ...) {
  va_list args, again;
  va_start(args, pattern);
  va_copy(again, args);
  size_t space = static_cast<size_t>(block + capacity - end);
  int n = std::vsnprintf(end, space, pattern, args);
  if (n >= 0 && static_cast<size_t>(n) >= space) {
    // It did not fit (vsnprintf wants room for its terminator as well).
    if (static_cast<size_t>(n) < capacity) {
      flush();
      std::vsnprintf(end, capacity, pattern, again);
    } else {
      std::string long_text(static_cast<size_t>(n) + 1, '\0');
      std::vsnprintf(long_text.data(), long_text.size(), pattern, again);
      bytes(long_text.data(), static_cast<size_t>(n));
      n = 0;
    }
  }
  if (n > 0) end += n;
  va_end(again);
  va_end(args);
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
  if (end > block) put(block, static_cast<size_t>(end - block));
  end = block;
}

void text_writer::attach(os_file file, bool with_crlf) {
  target = file;
  crlf = with_crlf;
  first_error = 0;
  end = block;
}

os_file text_writer::release() {
  end = block;
  os_file file = target;
  target = os_no_file;
  return file;
}

void text_writer::put(const char* data, size_t n) {
  if (crlf)
    put_crlf(data, n);
  else
    write_all(data, n);
}

void text_writer::write_all(const char* data, size_t n) {
  while (n > 0 && target != os_no_file && !first_error) {
    size_t written = 0;
    first_error = os_write(target, data, n, written);
    if (!first_error && written == 0) first_error = EIO;  // no progress and no reason: give up
    data += written;
    n -= written;
  }
}

// CR LF line ends through a bounded scratch block, a piece at a time.
void text_writer::put_crlf(const char* data, size_t n) {
  char wide[2 * 4096];
  while (n > 0) {
    size_t used = 0, taken = 0;
    for (; taken < n && used + 2 <= sizeof wide; ++taken) {
      if (data[taken] == '\n') wide[used++] = '\r';
      wide[used++] = data[taken];
    }
    write_all(wide, used);
    data += taken;
    n -= taken;
  }
}
