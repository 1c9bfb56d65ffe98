// Palette, hue and colour-token encodings of the GEO, PLG and NFF formats.
#include <gtest/gtest.h>

#include <string>

#include "formats/geo_format.h"
#include "formats/plg_format.h"

namespace {
struct rgb_case {
  uint8_t r, g, b;
};

std::string decoded(const char* word) {
  uint8_t c[3];
  plg_decode_color(word, c);
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

std::string encoded(uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t c[3] = {r, g, b};
  char code[5];
  plg_encode_color(c, code);
  return code;
}
}  // namespace

TEST(GeoPalette, NearestEntryFirstWins) {
  struct Case {
    uint8_t r, g, b;
    int index;
  };
  const Case cases[] = {
      {0, 0, 0, 0},         // black is 0, not 3, 5, 8, 11 or 13
      {250, 10, 5, 12},     // within 99 of red
      {128, 0, 0, 4},       // exact
      {240, 240, 240, 15},  // exact
      {255, 128, 0, 14},    // farther than 99 from all: nearest (yellow, 127)
      {255, 0, 255, 9},     // far: 9, 12 and 15 tie at 270; the first wins
  };
  for (const Case& c : cases) {
    const uint8_t rgb[3] = {c.r, c.g, c.b};
    EXPECT_EQ(geo_palette_index(rgb), c.index) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

TEST(GeoPalette, ColourNumberIsAbsoluteModulo16) {
  struct Case {
    int number;
    uint8_t r, g, b;
  };
  const Case cases[] = {{-4, 128, 0, 0}, {12, 240, 0, 0}, {0x12, 0, 128, 0}, {-32768, 0, 0, 0}, {15, 240, 240, 240}};
  for (const Case& c : cases) {
    uint8_t rgb[3];
    geo_palette_color(c.number, rgb);
    EXPECT_EQ(rgb[0], c.r) << c.number;
    EXPECT_EQ(rgb[1], c.g) << c.number;
    EXPECT_EQ(rgb[2], c.b) << c.number;
  }
}

TEST(PlgColor, Decode) {
  struct Case {
    const char* word;
    const char* rgb;
  };
  const Case cases[] = {
      {"0x1fff", "239,239,239"}, {"0x0b80", "0,0,120"}, {"0x0B80", "0,0,120"}, {"0x02ff", "239,127,0"},
      {"0x0fzz", "0,0,0"},       // non-digits count as 0
      {"0x0f8", "120,120,120"},  // short word: the missing digit is 0
      {"0x", "0,0,0"},           {"", "0,0,0"},
  };
  for (const Case& c : cases) EXPECT_EQ(decoded(c.word), c.rgb) << c.word;
}

TEST(PlgColor, EncodeInSinglePrecision) {
  struct Case {
    uint8_t r, g, b;
    const char* code;
  };
  const Case cases[] = {
      {255, 255, 255, "0fff"}, {255, 128, 0, "02ff"}, {0, 0, 120, "0b78"}, {128, 0, 0, "0180"},
      {1, 0, 0, "0101"},       {0, 0, 0, "0000"},  // black: brightness 0 decodes to black
  };
  for (const Case& c : cases) EXPECT_EQ(encoded(c.r, c.g, c.b), c.code) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  EXPECT_EQ(decoded("0x0000"), "0,0,0");
}
