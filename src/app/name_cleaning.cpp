// Forbidden-character test and in-place cleaning of object names.
#include "app/name_cleaning.h"

bool is_forbidden_name_char(char ch) {
  // Taken as unsigned so that bytes above 127 compare as large values and fall outside every
  // forbidden range.
  const unsigned char c = static_cast<unsigned char>(ch);
  if (c == 9 || c == 32) return true;
  if (c >= 33 && c <= 44) return true;
  if (c == 46 || c == 47) return true;
  if (c >= 58 && c <= 64) return true;
  if (c >= 91 && c <= 94) return true;
  return c == 96 || c == 123 || c == 125 || c == 126;
}

// Only the first character is tested; an empty text meets its terminator, which is not forbidden,
// and counts as clean.
int name_is_clean(const char* text) {
  if (!text) return 0;
  return is_forbidden_name_char(text[0]) ? 0 : 1;
}

// Compacts in place: kept characters are copied down over removed ones and the terminator is
// written after the last kept one.
void clean_name(char* text) {
  if (!text) return;
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (!is_forbidden_name_char(*in)) *out++ = *in;
  *out = '\0';
}
