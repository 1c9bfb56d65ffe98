// Reading the files a user names, safely: only regular files are opened, the
// open never blocks on a FIFO or a device, and every line reader treats a
// carriage return before the line end as part of the line end. Text starts
// after a UTF-8 byte-order mark; UTF-16 text is refused. The reason of the
// last file failure is kept for the message the user sees.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/os.h"
#include "base/status.h"

// The reason kept for a file in UTF-16, which no reader takes.
constexpr const char* utf16_text_reason = "UTF-16 text: save the file as UTF-8";

// Opens path for reading its bytes as they are. Only a regular file is
// opened: the open never blocks and the kind is checked on the opened file,
// so a FIFO swapped in after any earlier check is refused as well. nullptr on
// failure, with the reason kept (file_problem).
FILE* open_text_input(const char* path);
// Opens path for reading text: open_text_input, then a UTF-8 byte-order mark
// is read past. 0; 1002 when the file cannot be opened; 1004 for UTF-16
// text. The reason of a failure is kept and file is then nullptr.
status_code open_text_file(const char* path, FILE*& file);
// Where the text of data begins: set to 3 after a UTF-8 byte-order mark, else
// 0. 1004, with the reason kept, when data begins with a UTF-16 mark.
status_code text_start(const char* data, size_t size, size_t& start);
// fgets that ends a line at LF, CR LF or a CR at the very end of the file, and
// always hands back a line ending in a plain LF when the line had an end.
// Characters of an overlong line are left for the next call, as fgets does.
char* read_text_line(char* buf, int size, FILE* f);

// The reason given for something that is not a regular file:
// "not a regular file (a FIFO)".
const char* not_regular_reason(os_kind kind);

// Why the last file operation failed, as words for the user ("read-only",
// "not a regular file (a FIFO)"); "" when nothing is known.
std::string file_problem();
void set_file_problem(const char* reason);
// Keeps the text of an errno number as the reason.
void set_file_problem_from_errno(int error);
void clear_file_problem();
