// The word reader: hands out one blank-separated word at a time from a file
// its caller opened, with double-quoted words and "#" / "//" comments.
// State is module-level (one file at a time); a word stays valid until the
// reader moves to another line.
#pragma once
#include <cstdint>
#include <cstdio>

// Binds the reader to an open file: line number 0, empty line, end flag clear.
void word_begin(FILE* file);
// Drops the rest of the current line and reads the next one; at the end of
// the file the line is emptied and the end flag is set.
void word_skip_line();
// The next word, or nullptr. With more_lines 0 only the current line is
// searched; with 1 further lines are read as needed. A pair of double quotes
// with nothing between them is an empty word.
const char* next_word(int more_lines);
// Skips the current line, then reads words until one equals the given word:
// 1 when found, 0 at the end of the file.
int find_word(const char* word);
// Number of the line in the buffer; the first line of the file is 1.
int16_t word_line_number();
// Set once word_skip_line has met the end of the file.
bool word_at_end();
// Forgets the file (does not close it) and returns to the start-up state.
void word_reset();
