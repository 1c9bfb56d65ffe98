// Message texts of the status codes.
#include "base/status.h"

#include <iterator>

namespace {
// Indexed by the code less 1000, so 1003 gives index 3, "File write error". A code is looked up
// here only while its index is below the table's seven entries.
const char* const general_messages[] = {
    "Everything is Okay", "Out of memory",         "Can't open file", "File write error",
    "File read error",    "Unimplemented feature", "Hit end-of-file",
};
// Indexed by the code less 2000, with 2015 at the last index, 15. Higher codes in the 2000 range
// go on to the exact-match list.
const char* const loading_messages[] = {
    "Everything is Okay",
    "There was nothing in that file",
    "That's not an ED3 .3d file",
    "That's not an NFF file",
    "That's not a GEO (Videoscape) file",
    "Problem reading NFF file",
    "NFF file has a bogus viewpoint",
    "NFF file unexpected hit end-of-file",
    "NFF file has bogus vertex info",
    "NFF file has bogus polygon info",
    "Not enough memory for vertices",
    "Not enough memory for faces",
    "Not enough memory for polygons",
    "Bad face: face refers to non-existent vertex",
    "Bad vertex number",
    "Unknown filetype",
};
// Codes past a gap of unlisted ones.
struct listed_message {
  int code;
  const char* text;
};
// Searched one entry at a time for an exact code, after both indexed tables have missed.
const listed_message later_messages[] = {
    {2019, "glTF file does not hold together"},
    {2020, "glTF feature not read"},
};
}  // namespace

const char* status_message(int code) {
  int range = code / 1000, index = code % 1000;
  // C++ division truncates toward zero, so a negative code gives a negative remainder: -1003 gives
  // range -1 and index -3. Such a code returns "unknown" before any table is read.
  if (index < 0) return "unknown";
  if (range == 1 && index < static_cast<int>(std::size(general_messages))) return general_messages[index];
  if (range == 2 && index < static_cast<int>(std::size(loading_messages))) return loading_messages[index];
  for (const listed_message& m : later_messages)
    if (m.code == code) return m.text;
  return "unknown";
}
