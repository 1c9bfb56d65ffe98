/*
 * Checks that status_message returns the text of each known code. It returns "unknown" for nearby,
 * skipped and far-off codes, including zero and negative codes.
 */
#include "base/status.h"

#include <gtest/gtest.h>

#include <string>

TEST(StatusMessage, KnownAndUnknownCodes) {
  struct Case { int code; const char* text; };
  const Case cases[] = {
      {1001, "Out of memory"},
      {2013, "Bad face: face refers to non-existent vertex"},
      {1006, "Hit end-of-file"},
      {2015, "Unknown filetype"},
      {1007, "unknown"}, {2016, "unknown"}, {2018, "unknown"}, {1999, "unknown"},
      {0, "unknown"},    {999, "unknown"},  {3000, "unknown"}, {-1001, "unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(status_message(c.code)), c.text) << c.code;
}
