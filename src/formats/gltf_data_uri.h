// Data URIs lifted out of glTF JSON text before the JSON library parses it,
// which would otherwise copy megabytes of base64 a character at a time.
// A lifted value becomes a placeholder no other string in the document can
// equal; the JSON parses to the same values once placeholders are mapped back.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds each string value of a "uri" member that starts with "data:" and
// holds no escape and only ASCII; `out` gets the text with each such value
// replaced by a placeholder, and `uris` the values, viewed in `text` (which
// must outlive them). Nothing is lifted (`uris` empty, `out` untouched) when
// there is nothing to lift or the text escapes a NUL character anywhere.
void lift_data_uris(std::string_view text, std::string& out, std::vector<std::string_view>& uris);

// The lifted URI a string value stands for, nullopt when it is no placeholder.
std::optional<std::string_view> lifted_uri(std::string_view value, const std::vector<std::string_view>& uris);
