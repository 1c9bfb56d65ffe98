// The line scanner: splitting, quotes carried across lines, comments, long
// lines, the token cursor and the value readers with their console reports.
#include "formats/line_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core_fixture.h"
#include "support/temp_text_file.h"

namespace {

using lines = std::vector<std::vector<std::string>>;

// Every line of the file as its list of tokens.
lines scan_all(const std::string& content) {
  temp_text_file file(content);
  lines result;
  if (scan_open(file.path.c_str()) != 0) return result;
  do {
    std::vector<std::string> tokens;
    while (const char* t = scan_token()) tokens.emplace_back(t);
    result.push_back(tokens);
  } while (scan_line());
  scan_close();
  return result;
}

size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const char* const unterminated = "Unterminated string (mismatched quote marks).\n";

class LineScanner : public core_fixture {};

TEST_F(LineScanner, SplitsLinesIntoTokens) {
  struct row { const char* content; lines expected; int unterminated_reports; };
  const row rows[] = {
      {"a b//c d\n", {{"a", "b"}}, 0},
      {"a //c\n", {{"a"}}, 0},
      {"   // only a comment\n", {{}}, 0},
      {"name \"two words\" x\n", {{"name", "two words", "x"}}, 0},
      {"tab\tsep\r\n", {{"tab", "sep"}}, 0},
      {"\"a//b\" c\n", {{"a"}}, 0},  // the comment cut also reaches into quotes
      {"\"\" x\n", {{"", "x"}}, 0},
      {"x\"y z\"w q\n", {{"x\"y z\"w", "q"}}, 0},
      // An odd quote keeps the quote state on into the next line, whose
      // blanks then belong to one token running to the end of the text.
      {"a \"b c\nd e\n", {{"a", "b c"}, {"d e\n"}}, 2},
      {"\"\n", {{""}}, 1},
      {"", {{}}, 0},
  };
  for (const row& r : rows) {
    size_t before = reported().console.size();
    EXPECT_EQ(scan_all(r.content), r.expected) << r.content;
    EXPECT_EQ(count_of(reported().console.substr(before), unterminated), size_t(r.unterminated_reports))
        << r.content;
  }
}

TEST_F(LineScanner, LongLinesAreReadInPiecesThatCountAsLines) {
  temp_text_file file(std::string(600, 'x') + "\nend\n");
  ASSERT_EQ(scan_open(file.path.c_str()), 0);
  EXPECT_EQ(std::string(scan_token()), std::string(511, 'x'));
  EXPECT_EQ(scan_line_number(), 1);
  EXPECT_EQ(std::string(scan_next_token()), std::string(89, 'x'));
  EXPECT_EQ(std::string(scan_next_token()), "end");
  EXPECT_EQ(scan_line_number(), 3);
  scan_close();
}

TEST_F(LineScanner, TokensBeyondTheTableAreDroppedWithAReport) {
  std::string full;  // exactly as many tokens as are kept, the last one "k"
  for (int i = 1; i < scan_max_tokens; ++i) full += "t ";
  full += "k ";
  struct row { std::string content; bool reported; std::string second_line; };
  const row rows[] = {
      {full + "d d\nnext\n", true, "next"},
      {full + "// a comment after the last kept token\nnext\n", false, "next"},
      // The dropped token's quote still flips the quote state for line 2.
      {full + "\"q r\ns t\n", true, "s t\n"},
  };
  for (const row& r : rows) {
    size_t before = reported().console.size();
    lines got = scan_all(r.content);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), size_t(scan_max_tokens));
    EXPECT_EQ(got[0].back(), "k");
    EXPECT_EQ(got[1], std::vector<std::string>{r.second_line});
    std::string output = reported().console.substr(before);
    EXPECT_EQ(output.find("Line 1: More than 128 tokens") != std::string::npos, r.reported) << output;
  }
}

TEST_F(LineScanner, OpenFailsOnAMissingFileAndAnEmptyFileHasNoTokens) {
  EXPECT_EQ(scan_open("/nonexistent/dir/file.nff"), -1);
  EXPECT_EQ(reported().console, "Can't open file '/nonexistent/dir/file.nff' for input\n");
  temp_text_file empty("");
  ASSERT_EQ(scan_open(empty.path.c_str()), 0);
  EXPECT_EQ(scan_next_token(), nullptr);
  EXPECT_EQ(scan_line_number(), 0);
  EXPECT_EQ(scan_skip_line(), 0);
  scan_close();
}

TEST_F(LineScanner, SkipLinePassesBlankAndCommentLines) {
  temp_text_file file("a b\n// c\n\n   \n d\n");
  ASSERT_EQ(scan_open(file.path.c_str()), 0);
  EXPECT_EQ(scan_skip_line(), 1);
  EXPECT_EQ(std::string(scan_token()), "d");
  EXPECT_EQ(scan_line_number(), 5);
  EXPECT_EQ(scan_skip_line(), 0);
  scan_close();
}

TEST_F(LineScanner, UngetStepsBackOnlyWithinTheLine) {
  temp_text_file file("a b\n");
  ASSERT_EQ(scan_open(file.path.c_str()), 0);
  EXPECT_EQ(scan_unget(), 0);
  EXPECT_EQ(std::string(scan_token()), "a");
  EXPECT_EQ(scan_unget(), 1);
  EXPECT_EQ(std::string(scan_token()), "a");
  EXPECT_EQ(std::string(scan_token()), "b");
  EXPECT_EQ(scan_token(), nullptr);  // the position is now one past the count
  EXPECT_EQ(scan_unget(), 1);
  EXPECT_EQ(scan_token(), nullptr);
  scan_close();
}

TEST_F(LineScanner, ValueReadersAndTheirReports) {
  temp_text_file file("1.5 abc -2e3 7\n12 -7 0x1F 1F 70000 12a 0x10 1234567890 99999999999999999999999990\n");
  ASSERT_EQ(scan_open(file.path.c_str()), 0);
  double v[3] = {};
  ASSERT_TRUE(scan_real3("Vertex coordinate", v));
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[1], 0.0);  // no number: 0 without a report
  EXPECT_EQ(v[2], -2000.0);
  EXPECT_FALSE(scan_real3("Vertex coordinate", v));  // 7, then nothing left
  EXPECT_EQ(v[0], 7.0);
  EXPECT_EQ(reported().console, "Line 1.\nVertex coordinate missing.\n");

  ASSERT_EQ(scan_line(), 1);
  struct row { int base; bool ok; int16_t value; };
  const row rows[] = {{10, true, 12}, {10, true, -7}, {16, true, 31}, {16, true, 31},
                      {10, true, 4464}, {10, false, 0}, {10, false, 0},
                      // Long runs of digits never overflow on the way: strtol clamps, 16 bits are kept.
                      {10, true, static_cast<int16_t>(1234567890 & 0xffff)}, {10, true, -1}};
  for (const row& r : rows) {
    int16_t got = 0;
    EXPECT_EQ(scan_integer("Number of vertices", r.base, got), r.ok);
    if (r.ok) {
      EXPECT_EQ(got, r.value);
    }
  }
  EXPECT_EQ(count_of(reported().console, "Line 2.\nNumber of vertices invalid.\n"), 2u);
  scan_error("bad thing");
  EXPECT_NE(reported().console.find("Line 2: bad thing\n"), std::string::npos);
  scan_close();
}

}  // namespace
