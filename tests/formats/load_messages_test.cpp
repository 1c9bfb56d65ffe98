// Reader messages of one load are limited per kind: 20 shown, then one line
// at the end saying how many more there were.
#include "formats/load_messages.h"

#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/load_save.h"

namespace {
class LoadMessages : public format_fixture {};

// Counts every match, overlapping ones too, since each search resumes one character past the
// previous hit.
size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

TEST_F(LoadMessages, EachKindStopsAfterTwenty) {
  std::string junk;
  // Twenty-five lines the 3D reader does not understand: twenty are shown, and the other five make
  // up the count in the summary line.
  for (int i = 0; i < 25; ++i) junk += "junk " + std::to_string(i) + "\n";
  struct Case {
    int type;
    std::string text;
    const char* repeated;
    const char* summary;
  };
  // In the NFF case the opened quote runs on through the empty lines after it, each adding an
  // unterminated-string report, so only the summary's wording is checked, not its count.
  const Case cases[] = {
      {ft_3d, "#simple 3D file\npoints 1\npolys 0\npoint 0 0 0\n" + junk, "Don't understand line: junk",
       "5 more \"Don't understand line\" messages not shown.\n"},
      {ft_nff, "nff\n\"open\n" + std::string(24, '\n') + "3\n",
       "Unterminated string (mismatched quote marks).\n", "more \"Unterminated string\" messages not shown.\n"},
  };
  for (const Case& c : cases) {
    std::string p = write_text("m", c.text);
    // Emptying the console first keeps earlier output out of the counts below.
    take_console();
    read_mesh_file(c.type, p.c_str());
    std::string console = take_console();
    EXPECT_EQ(occurrences(console, c.repeated), 20u) << console;
    EXPECT_EQ(occurrences(console, "messages not shown"), 1u) << console;
    EXPECT_NE(console.find(c.summary), std::string::npos) << console;
    // The count starts afresh with the next load.
    read_mesh_file(c.type, p.c_str());
    EXPECT_EQ(occurrences(take_console(), c.repeated), 20u);
  }
}

TEST_F(LoadMessages, KindsAreCountedApart) {
  begin_load_messages();
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(load_message_allowed("a"));
  EXPECT_TRUE(load_message_allowed("b"));
  EXPECT_FALSE(load_message_allowed("a"));
  take_console();
  // Ending the load prints one summary line for each kind that was cut; 'b' stayed under twenty,
  // so it gets none.
  end_load_messages();
  EXPECT_EQ(take_console(), "1 more \"a\" messages not shown.\n");
  // Once the load has ended, 'a' is allowed again.
  EXPECT_TRUE(load_message_allowed("a"));
}
