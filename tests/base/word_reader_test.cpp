// The word reader (quoted words, comments, line numbers, find_word, the end
// flag) and the leading-number readers shared with the resource parser.
#include "base/word_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "support/temp_text_file.h"

namespace {

// word_reset runs in both SetUp and TearDown, so the reader's line count, end flag and file from
// one test do not carry into the next.
class WordReader : public ::testing::Test {
 protected:
  void SetUp() override { word_reset(); }
  void TearDown() override {
    if (file_) std::fclose(file_);
    word_reset();
  }
  void begin(const std::string& content) {
    temp_ = std::make_unique<temp_text_file>(content);
    // file_ is kept so that TearDown can close whatever a test leaves open.
    file_ = std::fopen(temp_->path.c_str(), "rb");  // binary, as os_open_read opens files
    ASSERT_NE(file_, nullptr);
    word_begin(file_);
  }
  // The words next_word hands out until it gives none.
  std::vector<std::string> words(int more_lines) {
    std::vector<std::string> out;
    while (const char* w = next_word(more_lines)) out.emplace_back(w);
    return out;
  }
  std::unique_ptr<temp_text_file> temp_;
  FILE* file_ = nullptr;
};

TEST_F(WordReader, WordsOfOneLine) {
  struct row { const char* line; std::vector<std::string> expected; };
  const row rows[] = {
      {"\"two words\" third\nnext\n", {"two words", "third"}},
      {"a#b a//b #c d\n", {"a#b", "a//b"}},
      {"x //y\n", {"x"}},
      {"word\r\n", {"word"}},     // CR LF is a line end
      {"a\rb c\n", {"a\rb", "c"}},  // a carriage return elsewhere is part of the word
      {"\"\" after\n", {"", "after"}},
      {"  \t \n", {}},
      {"last", {"last"}},
  };
  for (const row& r : rows) {
    begin(r.line);
    // The current line is loaded first, so next_word(0) reads only its words. Row one shows that
    // "next" on the second line is not returned. A '#' or "//" starts a comment only at the start
    // of a word: "a#b" stays a word, while "#c d" is dropped.
    word_skip_line();
    EXPECT_EQ(words(0), r.expected) << r.line;
    // file_ is closed and reset here, so the next begin and TearDown do not close it twice.
    std::fclose(file_);
    file_ = nullptr;
  }
}

TEST_F(WordReader, MoreLinesSkipsCommentsAndCountsLines) {
  begin("# comment\n\n// another\n  key value\n");
  EXPECT_EQ(std::string(next_word(1)), "key");
  EXPECT_EQ(word_line_number(), 4);
  EXPECT_EQ(std::string(next_word(0)), "value");
  // The end flag is still clear after this null; it is set only once word_skip_line tries to read
  // past the last line.
  EXPECT_EQ(next_word(1), nullptr);  // end of file, but the end flag stays clear
  EXPECT_FALSE(word_at_end());
  word_skip_line();
  EXPECT_TRUE(word_at_end());
  EXPECT_EQ(next_word(1), nullptr);
}

TEST_F(WordReader, LongLinesAreReadInPieces) {
  begin(std::string(300, 'w') + "\nz\n");
  EXPECT_EQ(std::string(next_word(1)), std::string(255, 'w'));
  EXPECT_EQ(std::string(next_word(1)), std::string(45, 'w'));
  EXPECT_EQ(word_line_number(), 2);
  EXPECT_EQ(std::string(next_word(1)), "z");
  EXPECT_EQ(word_line_number(), 3);
}

TEST_F(WordReader, FindWordPassesTheRestOfTheCurrentLine) {
  begin("start begin\nfoo bar begin baz\n");
  EXPECT_EQ(std::string(next_word(1)), "start");
  EXPECT_EQ(find_word("begin"), 1);
  EXPECT_EQ(word_line_number(), 2);
  EXPECT_EQ(std::string(next_word(0)), "baz");
  EXPECT_EQ(find_word("begin"), 0);
}

TEST(NumberText, LeadingNumbers) {
  struct real_row { const char* text; double value; };
  // real_prefix reads only decimal text: "inf", "nan" and "0x10" give 0. Leading spaces are
  // skipped, and an incomplete exponent as in "1e" still gives 1.
  const real_row reals[] = {{"1.5e3x", 1500.0}, {"abc", 0.0}, {"-.5", -0.5}, {"inf", 0.0}, {"nan", 0.0},
                            {"0x10", 0.0},      {"  7", 7.0}, {".", 0.0},   {"1e", 1.0},  {"+2.", 2.0}};
  for (const real_row& r : reals) EXPECT_EQ(real_prefix(r.text), r.value) << r.text;
  struct long_row { const char* text; int32_t value; int16_t short_value; };
  // Out-of-range text is clamped: "70000" gives 70000 as a long but SHRT_MAX as a short, and
  // eleven nines give INT_MAX.
  const long_row longs[] = {{"12abc", 12, 12},           {"x", 0, 0},
                            {"-40", -40, -40},           {"70000", 70000, SHRT_MAX},
                            {"99999999999", INT_MAX, SHRT_MAX}, {"-99999999999", INT_MIN, SHRT_MIN}};
  for (const long_row& r : longs) {
    EXPECT_EQ(long_prefix(r.text), r.value) << r.text;
    EXPECT_EQ(short_prefix(r.text), r.short_value) << r.text;
  }
}

}  // namespace
