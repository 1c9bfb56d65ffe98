// Lifting data URIs out of glTF JSON text. The scan follows only where
// strings begin and end (a quote outside a string opens one, the first
// unescaped quote closes it), so "uri" counts only as a whole member name
// and "data:" only at the start of its value, never inside other strings.
// A placeholder is a NUL character and the lift's number: JSON text can
// hold a NUL only as the escape \u0000, and a text with one lifts nothing.
#include "formats/gltf_data_uri.h"

#include <charconv>
#include <cstring>

namespace {
constexpr size_t none = std::string_view::npos;

// The first `c` in text[from, to), or none.
size_t find_in(std::string_view text, char c, size_t from, size_t to) {
  if (from >= to) return none;
  const void* at = std::memchr(text.data() + from, c, to - from);
  return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : none;
}

struct string_token {
  size_t close = none;  // the closing quote, none when the text ends first
  bool escaped = false;
};

// The string whose opening quote is at `open`; `nul` is set on a \u0000 in it.
string_token scan_string(std::string_view text, size_t open, bool& nul) {
  string_token s;
  size_t from = open + 1;
  size_t quote = find_in(text, '"', from, text.size());
  while (quote != none) {
    const size_t slash = find_in(text, '\\', from, quote);
    if (slash == none) {
      s.close = quote;
      break;
    }
    s.escaped = true;
    if (text.compare(slash, 6, "\\u0000") == 0) nul = true;
    from = slash + 2;  // past the escaped character, which may be the quote
    if (from > quote) quote = find_in(text, '"', from, text.size());
  }
  return s;
}

size_t skip_space(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  return at;
}

// Whether a value can be lifted: JSON would take its bytes as they stand.
bool liftable(std::string_view value) {
  if (value.substr(0, 5) != "data:") return false;
  bool ascii = true;
  for (const char c : value) ascii &= static_cast<unsigned char>(c) - 0x20u < 0x60u;
  return ascii;
}

struct lift {
  size_t from, to;  // the value's characters, quotes not included
};

// The lifts the text allows; false when it escapes a NUL.
bool find_lifts(std::string_view text, std::vector<lift>& lifts) {
  bool nul = false;
  size_t at = 0;
  for (size_t open; (open = find_in(text, '"', at, text.size())) != none;) {
    const string_token name = scan_string(text, open, nul);
    if (name.close == none) break;
    at = name.close + 1;
    if (name.escaped || text.substr(open + 1, name.close - open - 1) != "uri") continue;
    const size_t colon = skip_space(text, at);
    if (colon >= text.size() || text[colon] != ':') continue;
    const size_t value_open = skip_space(text, colon + 1);
    if (value_open >= text.size() || text[value_open] != '"') continue;
    const string_token value = scan_string(text, value_open, nul);
    if (value.close == none) break;
    at = value.close + 1;
    if (!value.escaped && liftable(text.substr(value_open + 1, value.close - value_open - 1)))
      lifts.push_back({value_open + 1, value.close});
  }
  return !nul;
}
}  // namespace

void lift_data_uris(std::string_view text, std::string& out, std::vector<std::string_view>& uris) {
  std::vector<lift> lifts;
  if (!find_lifts(text, lifts) || lifts.empty()) return;
  out.clear();
  size_t kept = 0;
  for (const lift& l : lifts) {
    out.append(text, kept, l.from - kept);
    out += "\\u0000" + std::to_string(uris.size());
    uris.push_back(text.substr(l.from, l.to - l.from));
    kept = l.to;
  }
  out.append(text, kept);
}

std::optional<std::string_view> lifted_uri(std::string_view value, const std::vector<std::string_view>& uris) {
  if (value.size() < 2 || value[0] != '\0') return std::nullopt;
  size_t index = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data() + 1, end, index);
  if (error != std::errc() || stop != end || index >= uris.size()) return std::nullopt;
  return uris[index];
}
