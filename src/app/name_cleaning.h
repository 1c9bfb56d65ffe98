// Object names typed by the user: which characters a name may hold. Letters,
// digits, "-", "_" and "|" are allowed; blanks, tabs and most punctuation are
// forbidden because they break the mesh files that store the name.
#pragma once

// True for the 31 forbidden name characters.
bool is_forbidden_name_char(char c);
// 1 when the text exists and does not begin with a forbidden character; an
// empty text is clean.
int name_is_clean(const char* text);
// Removes every forbidden character in place; the text stays terminated.
void clean_name(char* text);
