// Reading the files a user names, safely: only regular files are opened, the
// open never blocks on a FIFO or a device, and every line reader treats a
// carriage return before the line end as part of the line end. The reason of
// the last file failure is kept for the message the user sees.
#pragma once
#include <cstdio>

#include "base/os.h"

// Opens path for reading text. Only a regular file is opened: the open never
// blocks and the kind is checked on the opened file, so a FIFO swapped in
// after any earlier check is refused as well. nullptr on failure, with the
// reason kept (file_problem).
FILE* open_text_input(const char* path);
// fgets that ends a line at LF, CR LF or a CR at the very end of the file, and
// always hands back a line ending in a plain LF when the line had an end.
// Characters of an overlong line are left for the next call, as fgets does.
char* read_text_line(char* buf, int size, FILE* f);

// The reason given for something that is not a regular file:
// "not a regular file (a FIFO)".
const char* not_regular_reason(os_kind kind);

// Why the last file operation failed, as words for the user ("read-only",
// "not a regular file (a FIFO)"); "" when nothing is known.
const char* file_problem();
void set_file_problem(const char* reason);
// Keeps the text of an errno number as the reason.
void set_file_problem_from_errno(int error);
void clear_file_problem();
