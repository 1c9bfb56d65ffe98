// The line scanner: reads one text file line by line and splits each line into
// blank-separated tokens, with double-quoted strings and "//" comments.
// State is module-level, so it serves one file at a time; token pointers stay
// valid until the next line is read or the file is closed. Nothing is kept
// between files: closing returns the scanner to its start-up state.
#pragma once
#include <cstdint>
#include <string>

#include "base/status.h"

// Most tokens kept for one line; further tokens of the line are dropped with
// a console message (unless they are part of a comment).
constexpr int scan_max_tokens = 128;

// Opens the file and reads its first line. 0 on success; -1 (with a console
// message) when the file cannot be opened. Closes any file still open.
int scan_open(const char* file_name);
// The same with the status a reader reports: 0; 1002 (with the console
// message) when the file cannot be opened; 1004 for UTF-16 text. A UTF-8
// byte-order mark before the first line is skipped.
status_code scan_open_file(const char* file_name);
// Closes the file and forgets everything about it.
void scan_close();
// Reads and splits the next line: 1 when a line was read, 0 at the end of the
// file (the tokens of the previous line are then left as they were).
int scan_line();
// Drops the rest of the current line and reads on to the next line that has
// a token: 1, or 0 at the end of the file.
int scan_skip_line();
// The next token of the current line, or nullptr when the line is used up.
const char* scan_token();
// The next token, reading further lines as needed; nullptr at the end of the file.
const char* scan_next_token();
// Puts back the token just taken: 1, or 0 when the line's first token is next.
int scan_unget();
// Prints "Line %d" and then ": message\n", or ".\n" when message is nullptr.
void scan_error(const char* message);
// The two-line report of a value: "Line %d." and "<subject> <what>.", e.g.
// "Vertex coordinate missing.".
void scan_value_error(const char* subject, const char* what);
// One real from the current line (0 for a token that is no number). false
// with a "<subject> missing." report when the line has no token left, and
// with "<subject> invalid." when the number does not fit a double.
bool scan_real(const char* subject, double& value);
// Three reals, stopping at the first missing one.
bool scan_real3(const char* subject, double values[3]);
// One integer in the given base (16 allows "0x"), kept in 16 bits. false with
// a report when the token is missing or has characters after the number.
bool scan_integer(const char* subject, int base, int16_t& value);
// The same, kept in 32 bits (saturated): vertex counts and indices, which
// reach 65,535.
bool scan_integer(const char* subject, int base, int32_t& value);
// The current line as read, without its line end.
std::string scan_line_text();
// Lines read since the file was opened (pieces of overlong lines count).
int32_t scan_line_number();
