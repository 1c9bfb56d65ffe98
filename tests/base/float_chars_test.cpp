// Floating-point text conversions: every build (the WebAssembly one has its
// own implementation) writes and reads exactly what the standard calls of
// the native library do; the expected texts are those of libstdc++.
#include "base/float_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Pairs a value with the exact text the writer must produce for it: the shortest text in the first
// test, the six-decimal text in the fixed test.
struct text_case {
  double value;
  const char* text;
};

// Writes v in the shortest form into 64 bytes, which is well above the 24 characters of
// "-1.7976931348623157e+308". It expects no error and returns the text up to the end pointer.
std::string shortest(double v) {
  char buffer[64];
  auto r = float_to_chars(buffer, buffer + sizeof buffer, v);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buffer, r.ptr);
}

// Writes v with six decimals into 400 bytes. The largest double has 309 integer digits, so with a
// sign, the point and six decimals it needs 317 characters.
std::string fixed6(double v) {
  char buffer[400];
  auto r = float_to_chars_fixed(buffer, buffer + sizeof buffer, v, 6);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buffer, r.ptr);
}

// 1e15 gives "1e+15" rather than a sixteen-digit whole number, and 123456.789 stays in fixed
// notation. Exponents keep at least two digits, as "1e-05" shows.
TEST(FloatChars, ShortestTextPicksTheShorterNotationAsTheStandardCall) {
  const text_case cases[] = {
      {0.0, "0"},          {-0.0, "-0"},
      {1.0, "1"},          {-1.5, "-1.5"},
      {0.1, "0.1"},        {100.0, "100"},
      {1e15, "1e+15"},     {1e16, "1e+16"},
      {1e20, "1e+20"},     {1e21, "1e+21"},
      {123456.789, "123456.789"},
      {1e-5, "1e-05"},     {1e-7, "1e-07"},
      {0.000123, "0.000123"},
      {5e-324, "5e-324"},  {1.7976931348623157e308, "1.7976931348623157e+308"},
      // A whole number in fixed notation shows its exact digits.
      {1234567890123456789.0, "1234567890123456768"},
      {2.0 / 3.0, "0.6666666666666666"},
      {-7.25e-10, "-7.25e-10"},
      {65535.0, "65535"},  {1e100, "1e+100"},
  };
  for (const text_case& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.value;
}

TEST(FloatChars, ShortestTextReadsBackExactly) {
  double magnitude = 1e-300;
  // The sign alternates with i, and the magnitude grows by about 7.39 each step. It starts at
  // 1e-300, and after 689 steps it is about 3e298.
  for (int i = 0; i < 690; ++i, magnitude *= 7.3890560989306495) {
    const double v = i % 2 ? -magnitude : magnitude;
    char buffer[64];
    auto w = float_to_chars(buffer, buffer + sizeof buffer, v);
    double back = 0;
    // Reads back only the written characters, up to w.ptr.
    auto r = float_from_chars(buffer, w.ptr, back);
    ASSERT_EQ(r.ec, std::errc{}) << v;
    // The comparison is exact: the shortest text must read back as the same double.
    EXPECT_EQ(back, v);
  }
}

TEST(FloatChars, FixedTextRoundsAsPrintf) {
  const text_case cases[] = {
      {0.5, "0.500000"},       {-1e-7, "-0.000000"},
      {1e20, "100000000000000000000.000000"},
      {2.5e-6, "0.000003"},    {1234.5678, "1234.567800"},
      {-0.0, "-0.000000"},     {5e-7, "0.000000"},
      {999999.9999995, "999999.999999"},
  };
  for (const text_case& c : cases) EXPECT_EQ(fixed6(c.value), c.text) << c.value;
}

TEST(FloatChars, TooSmallBufferIsReported) {
  char buffer[4];
  // 123456 needs six characters and "1.500000" needs eight, but the buffer holds four.
  EXPECT_EQ(float_to_chars(buffer, buffer + sizeof buffer, 123456.0).ec, std::errc::value_too_large);
  EXPECT_EQ(float_to_chars_fixed(buffer, buffer + sizeof buffer, 1.5, 6).ec, std::errc::value_too_large);
}

TEST(FloatChars, ParsingStopsWhereTheNumberEndsAndReportsRange) {
  struct parse_case {
    const char* text;
    std::errc ec;
    size_t used;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const parse_case cases[] = {
      {"1.5x", std::errc{}, 3, 1.5},
      {"-2e3", std::errc{}, 4, -2000.0},
      {".25", std::errc{}, 3, 0.25},
      {"inf", std::errc{}, 3, inf},
      {"abc", std::errc::invalid_argument, 0, 7.0},
      {"+1", std::errc::invalid_argument, 0, 7.0},
      {"1e999", std::errc::result_out_of_range, 5, 7.0},
      {"1e-999", std::errc::result_out_of_range, 6, 7.0},
      {"0e-999", std::errc{}, 6, 0.0},
  };
  for (const parse_case& c : cases) {
    // v starts at 7.0, so rows expecting 7.0 show that the reader leaves the output untouched.
    // This holds for invalid text, and also for "1e999" and "1e-999", which still consume their
    // five and six characters. "0e-999" is zero, not out of range.
    double v = 7.0;
    const std::string text = c.text;
    auto r = float_from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(r.ec, c.ec) << c.text;
    // The end pointer is compared only for rows that are not invalid_argument.
    if (c.ec != std::errc::invalid_argument) {
      EXPECT_EQ(static_cast<size_t>(r.ptr - text.data()), c.used) << c.text;
    }
    EXPECT_EQ(v, c.value) << c.text;
  }
}

}  // namespace
