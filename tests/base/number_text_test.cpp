// Number text: the fast readers and writers against the C library they
// replace, over a million random values and the hard cases (rounding ties,
// negative zero, the largest and smallest magnitudes, non-finite values).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"

namespace {

std::string printf_fixed(double v) {
  std::vector<char> text(fixed_text_max + 16);
  int n = std::snprintf(text.data(), text.size(), "%f", v);
  return std::string(text.data(), static_cast<size_t>(n));
}

std::string ours_fixed(double v) {
  char text[fixed_text_max];
  return std::string(text, format_fixed(text, v));
}

uint64_t bits_of(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

double from_bits(uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Values a mesh file holds and the ones that trip formatters up.
double random_value(std::mt19937_64& rng, int kind) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> small(-2000000, 2000000);
  switch (kind % 8) {
    case 0: return unit(rng) * 1000.0;                                   // coordinates
    case 1: return unit(rng) * std::pow(10.0, small(rng) % 20);          // wide range
    case 2: return small(rng) / 1e6 + 5e-7;                              // next to a decimal tie
    case 3: return std::nextafter(small(rng) / 1e6 + 5e-7, unit(rng) * 2.0);
    case 4: return (2 * small(rng) + 1) / 128.0;                         // exact binary ties
    case 5: return unit(rng) * 1e-6;                                     // rounds to (-)0.000000
    case 6: return static_cast<double>(static_cast<int64_t>(rng() >> 10)) * (rng() & 1 ? 1 : -1);
    default: {
      // Any finite bit pattern, mostly huge or tiny; one in 64 to keep the
      // 300-digit printf calls few.
      if (rng() % 64 != 0) return unit(rng);
      double v;
      do v = from_bits(rng()); while (!std::isfinite(v));
      return v;
    }
  }
}

TEST(NumberText, FixedMatchesPrintfOverAMillionValues) {
  std::mt19937_64 rng(20261213);
  int mismatches = 0;
  for (int i = 0; i < 1000000 && mismatches < 10; ++i) {
    double v = random_value(rng, i);
    if (printf_fixed(v) != ours_fixed(v)) {
      ++mismatches;
      ADD_FAILURE() << "bits " << std::hex << bits_of(v) << ": printf " << printf_fixed(v) << ", ours "
                    << ours_fixed(v);
    }
  }
}

TEST(NumberText, FixedMatchesPrintfAtTheEdges) {
  const double edges[] = {0.0,          -0.0,          -1e-7,        5e-7,          -5e-7,         0.0000005,
                          0.5,          1.0 / 128,     3.0 / 128,    -1.0 / 128,    999999.9999995, 0.9999995,
                          DBL_MAX,      -DBL_MAX,      DBL_MIN,      -DBL_MIN,      DBL_TRUE_MIN,  1e22,
                          1e23,         9007199254740993.0,          2147483647.5, -2147483648.0,
                          INFINITY,     -INFINITY,     NAN,          -NAN};
  for (double v : edges) EXPECT_EQ(ours_fixed(v), printf_fixed(v)) << "bits " << std::hex << bits_of(v);
  EXPECT_EQ(ours_fixed(-0.0), "-0.000000");
}

TEST(NumberText, IntegersMatchPrintf) {
  std::mt19937_64 rng(7);
  std::vector<int32_t> values = {0, -1, 9, 10, -10, INT32_MAX, INT32_MIN, 65535, -32768};
  for (int i = 0; i < 100000; ++i) values.push_back(static_cast<int32_t>(rng()) >> (rng() % 32));
  for (int32_t v : values) {
    char ours[11], theirs[16];
    std::snprintf(theirs, sizeof theirs, "%d", v);
    ASSERT_EQ(std::string(ours, format_int(ours, v)), theirs);
  }
}

// A random decimal text: sign, digits, point, digits, exponent, trailing text.
std::string random_decimal(std::mt19937_64& rng) {
  static const char* const signs[] = {"", "-", "+"};
  static const char* const tails[] = {"", "x", " 7", "e", "e+", ".", "/"};
  std::string s = signs[rng() % 3];
  int whole = static_cast<int>(rng() % 22), fraction = static_cast<int>(rng() % 22);
  for (int i = 0; i < whole; ++i) s += static_cast<char>('0' + rng() % 10);
  if (rng() % 4 != 0) s += '.';
  for (int i = 0; i < fraction; ++i) s += static_cast<char>('0' + rng() % 10);
  if (rng() % 3 == 0) s += (rng() & 1 ? "e" : "E") + std::string(signs[rng() % 3]) + std::to_string(rng() % 420);
  return s + tails[rng() % 7];
}

// strtod's answer on text that may hold hexadecimal, "inf" and "nan", which
// real_prefix must not read: its reference stops at the first such text.
double strtod_decimal_prefix(const char* text) {
  const char* p = text;
  while (*p == ' ') ++p;
  if (*p == '+' || *p == '-') ++p;
  if (!(std::isdigit(static_cast<unsigned char>(*p)) || (*p == '.' && std::isdigit(static_cast<unsigned char>(p[1])))))
    return 0.0;
  std::string copy(text);
  size_t x = copy.find_first_of("xXiInN");
  if (x != std::string::npos) copy.resize(x);
  return std::strtod(copy.c_str(), nullptr);
}

TEST(NumberText, ReadersMatchStrtodOverAMillionTexts) {
  std::mt19937_64 rng(1994);
  int mismatches = 0;
  for (int i = 0; i < 1000000 && mismatches < 10; ++i) {
    std::string s = i % 2 ? random_decimal(rng) : ours_fixed(random_value(rng, i));
    char* strtod_end;
    double expected = std::strtod(s.c_str(), &strtod_end);
    const char* end = nullptr;
    double got = real_and_end(s.c_str(), &end);
    double prefix = real_prefix(s.c_str());
    double prefix_expected = strtod_decimal_prefix(s.c_str());
    if (bits_of(got) != bits_of(expected) || end != strtod_end || bits_of(prefix) != bits_of(prefix_expected)) {
      ++mismatches;
      ADD_FAILURE() << "'" << s << "': strtod " << expected << " ending at " << (strtod_end - s.c_str())
                    << ", real_and_end " << got << " ending at " << (end - s.c_str()) << ", real_prefix "
                    << prefix;
    }
  }
}

TEST(NumberText, RealAndEndAnswersAsStrtodOnEveryKindOfText) {
  const char* const texts[] = {"",      "  ",     "abc",    "inf",   "-INFINITY x", "nan",    "nan(12)",
                               "0x1p3", "-0X.8",  "0x",     "1e400", "-1e400",      "1e-400", "4.9e-324",
                               "2.2250738585072011e-308",   "-0",    " \t+.5e-3,",   ".e5",    "1.e5",
                               "00012.5000e+0002z",         "1e+",   "-.",           "+-1"};
  for (const char* t : texts) {
    char* strtod_end;
    double expected = std::strtod(t, &strtod_end);
    const char* end = nullptr;
    double got = real_and_end(t, &end);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got)) << t;
    } else {
      EXPECT_EQ(bits_of(got), bits_of(expected)) << t;
    }
    EXPECT_EQ(end, strtod_end) << t;
  }
  // Out of range: clamped as strtod clamps, never a wrapped or missing value.
  EXPECT_EQ(real_prefix("1e999"), HUGE_VAL);
  EXPECT_EQ(real_prefix("-1e999"), -HUGE_VAL);
  EXPECT_EQ(real_prefix("1e-999"), 0.0);
}

}  // namespace
