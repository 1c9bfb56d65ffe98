// The word reader's state and operations. Invariant: the line is always
// zero-terminated within its 256 bytes and the cursor indexes a character of
// it, at most its terminating zero.
#include "base/word_reader.h"

#include <cstring>

#include "base/file_access.h"

namespace {

constexpr int line_size = 256;  // one read takes at most line_size - 1 characters

struct word_reader_state {
  FILE* file = nullptr;
  char line[line_size] = {};
  int cursor = 0;
  int16_t line_number = 0;
  bool at_end = false;
};

word_reader_state reader;

// Reads the next line into the buffer; false at the end of the file.
bool read_line() {
  reader.cursor = 0;
  if (!reader.file || !read_text_line(reader.line, line_size, reader.file)) {
    reader.line[0] = '\0';
    return false;
  }
  reader.line_number = static_cast<int16_t>(reader.line_number + 1);
  return true;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool ends_word(char c, bool quoted) {
  return c == '\0' || c == '\n' || (quoted ? c == '"' : is_blank(c));
}

}  // namespace

void word_begin(FILE* file) {
  reader.file = file;
  reader.line[0] = '\0';
  reader.cursor = 0;
  reader.line_number = 0;
  reader.at_end = false;
}

void word_skip_line() {
  if (!read_line()) reader.at_end = true;
}

const char* next_word(int more_lines) {
  if (reader.at_end) return nullptr;
  bool quoted = false;  // once set, it holds for every line this call reads
  for (;;) {
    char* p = reader.line + reader.cursor;
    while (is_blank(*p)) ++p;
    if (*p == '"') {
      ++p;
      quoted = true;
    }
    char* word = p;
    while (!ends_word(*p, quoted)) ++p;
    bool comment = word[0] == '#' || (word[0] == '/' && word[1] == '/');
    // A closed pair of quotes is a word even when nothing stands between them.
    bool empty_quoted = p == word && quoted && *p == '"';
    if ((p > word || empty_quoted) && !comment) {
      if (*p) {
        *p = '\0';
        ++p;
      }
      reader.cursor = static_cast<int>(p - reader.line);
      return word;
    }
    reader.cursor = static_cast<int>(word - reader.line);
    if (!more_lines || !read_line()) return nullptr;
  }
}

int find_word(const char* word) {
  word_skip_line();
  for (;;) {
    const char* w = next_word(1);
    if (!w) return 0;
    if (std::strcmp(w, word) == 0) return 1;
  }
}

int16_t word_line_number() { return reader.line_number; }

bool word_at_end() { return reader.at_end; }

void word_reset() { reader = word_reader_state{}; }
