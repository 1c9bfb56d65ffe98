// The live settings record and its reset.
#include "app/settings.h"

#include <cctype>
#include <string>

settings_record settings;

void reset_settings() { settings = settings_record{}; }

bool parse_scale_text(const char* text, int16_t& factor) {
  if (!text) return false;
  std::string word = text;
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "auto") {
    factor = 0;
    return true;
  }
  // Only one digit from 1 to max_scale passes: "0", "4" and "12" fail here. The lowercased copy
  // serves only the "auto" test, so "Auto" gives 0 but digits need no folding.
  if (text[0] < '1' || text[0] > '0' + max_scale || text[1] != '\0') return false;
  factor = static_cast<int16_t>(text[0] - '0');
  return true;
}
