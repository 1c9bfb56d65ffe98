// PLG colour codes: decoding through the hue table, and the encoder, which
// stores every intermediate value in single precision as the format's
// producers do, so codes match theirs digit for digit.
#include <cstdlib>
#include <cstring>

#include "formats/plg_format.h"

namespace {
const int hues[16][3] = {
    {0, 0, 0},   {15, 0, 0},  {15, 8, 0},   {11, 8, 6}, {15, 13, 11}, {15, 15, 8}, {15, 15, 0}, {8, 15, 8},
    {0, 15, 0},  {0, 15, 15}, {0, 8, 15},   {0, 0, 15}, {15, 8, 8},   {15, 0, 15}, {8, 8, 8},   {15, 15, 15},
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

char digit_char(int v) { return v < 0 || v > 15 ? '?' : "0123456789abcdef"[v]; }
}  // namespace

void plg_decode_color(const char* word, uint8_t rgb[3]) {
  size_t len = std::strlen(word);
  auto digit = [&](size_t at) { return at < len ? hex_digit(word[at]) : 0; };
  int hue = digit(3), brightness = digit(4) * 16 + digit(5);
  for (int c = 0; c < 3; ++c) {
    int v = brightness * hues[hue][c] / 16;
    rgb[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
  }
}

void plg_encode_color(const uint8_t rgb[3], char code[5]) {
  if (rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0) {
    std::strcpy(code, "0000");
    return;
  }
  float r = rgb[0] / 255.0f, g = rgb[1] / 255.0f, b = rgb[2] / 255.0f;
  float m = r > g ? (r > b ? r : b) : (g > b ? g : b);
  float inv = 1.0f / m;
  // One product per statement: no fused multiply-add may merge the steps.
  float scaled[3] = {r * inv, g * inv, b * inv};
  int level[3];
  for (int c = 0; c < 3; ++c) {
    float times15 = scaled[c] * 15.0f;
    level[c] = static_cast<int>(times15);
  }
  int best = 100, hue = 0;
  for (int i = 0; i < 16; ++i) {
    int d = std::abs(level[0] - hues[i][0]) + std::abs(level[1] - hues[i][1]) + std::abs(level[2] - hues[i][2]);
    if (d < best) {
      best = d;
      hue = i;
    }
  }
  float quotient = 255.0f / inv;
  int brightness = static_cast<int>(quotient);
  code[0] = '0';
  code[1] = digit_char(hue);
  code[2] = digit_char(brightness / 16);
  code[3] = digit_char(brightness % 16);
  code[4] = '\0';
}
