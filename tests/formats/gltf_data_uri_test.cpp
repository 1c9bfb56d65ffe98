// Data URIs lifted out of glTF JSON text: only a "uri" member's own value
// is lifted, never "data:" text inside other strings or names, and the
// lifted text parses to the same JSON once the placeholders are mapped back.
#include "formats/gltf_data_uri.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// The parsed JSON with each placeholder string replaced by what it stands for.
json restored(json value, const std::vector<std::string_view>& uris) {
  // A string that lifted_uri recognises as a placeholder is swapped back for its URI text; any
  // other string or scalar is returned untouched.
  if (value.is_string()) {
    // lifted_uri takes a placeholder made of a NUL byte and a decimal index and returns that entry
    // of uris; the second test traces "\0" "1" to uris[1].
    if (const auto uri = lifted_uri(value.get_ref<const std::string&>(), uris)) return std::string(*uri);
  } else if (value.is_structured()) {
    // Arrays and objects are walked value by value, so object names are never restored; that is
    // enough only because names are never lifted, as the "as a name" case checks.
    for (json& v : value) v = restored(v, uris);
  }
  return value;
}

TEST(GltfDataUri, OnlyUriValuesAreLiftedAndTheJsonReadsTheSame) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string_view> lifted;
  };
  // Each case gives the input text and the URIs expected in the order they appear; an empty list
  // means nothing may be lifted.
  const Case cases[] = {
      {"a buffer", R"({"buffers":[{"byteLength":3,"uri":"data:application/octet-stream;base64,AAAA"}]})",
       {"data:application/octet-stream;base64,AAAA"}},
      {"space around the colon", "{\"uri\" \t\r\n: \n\"data:;base64,AQID\"}", {"data:;base64,AQID"}},
      {"several, and a file between",
       R"({"buffers":[{"uri":"data:;base64,AAAA"},{"uri":"b.bin"},{"uri":"data:;base64,AQID"}],)"
       R"("images":[{"uri":"data:image/png;base64,iVBO"}]})",
       {"data:;base64,AAAA", "data:;base64,AQID", "data:image/png;base64,iVBO"}},
      {"inside another string", R"({"generator":"\"uri\":\"data:;base64,AAAA\""})", {}},
      {"as a name and as array items", R"({"data:;base64,AAAA":"uri","b":["uri","data:;base64,AAAA"]})", {}},
      {"an escaped backslash closes the string before", R"({"a":"x\\","uri":"data:;base64,AAAA"})",
       {"data:;base64,AAAA"}},
      {"an escaped quote keeps the string open", R"({"a":"x\",\"uri\":\"data:;base64,AAAA"})", {}},
      {"escapes in the value", R"({"uri":"data:application\/octet-stream;base64,AAAA"})", {}},
      {"an escaped name", R"({"ur\u0069":"data:;base64,AAAA"})", {}},
      {"no data", R"({"uri":"b.bin","x":"data:;base64,AAAA"})", {}},
      {"a NUL escaped anywhere", R"({"a":"\u0000","uri":"data:;base64,AAAA"})", {}},
      {"not ASCII", "{\"uri\":\"data:;base64,\xc3\xa9\"}", {}},
      {"a control character", "{\"uri\":\"data:;base64,\x01\"}", {}},
      {"the text ends in the value", R"({"uri":"data:;base64,AAAA)", {}},
      {"the text ends in an escape", "{\"a\":\"x\\", {}},
      {"not JSON around it", R"(["uri":"data:;base64,AAAA"])", {"data:;base64,AAAA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    std::vector<std::string_view> uris;
    // The rewritten text goes to text and the lifted values to uris, as views that the last check
    // compares with the URIs in c.text.
    lift_data_uris(c.text, text, uris);
    EXPECT_EQ(uris, c.lifted);
    // When nothing is lifted, the output text is not checked.
    if (uris.empty()) continue;
    // Lifting must take the URI out of the text, so none of its characters are left to parse.
    for (const std::string_view uri : uris) EXPECT_EQ(text.find(uri), std::string::npos);
    // With exceptions off, a parse failure gives a discarded value; "not JSON around it" lifts its
    // URI while both texts stay unparseable.
    const json before = json::parse(c.text, nullptr, false);
    const json after = json::parse(text, nullptr, false);
    EXPECT_EQ(after.is_discarded(), before.is_discarded());
    if (!before.is_discarded()) {
      EXPECT_EQ(restored(after, uris), before);
    }
  }
}

TEST(GltfDataUri, OnlyPlaceholdersMapBack) {
  const std::vector<std::string_view> uris = {"data:;base64,AAAA", "data:;base64,AQID"};
  // The placeholder is written as two literals so the "1" is not read into an octal escape after
  // the NUL; its length is 2.
  EXPECT_EQ(lifted_uri(std::string("\0" "1", 2), uris), uris[1]);
  // Refused in turn: an index past the two URIs, no digits, trailing text, a sign, no leading NUL,
  // and the URI text itself.
  for (const std::string& value : {std::string("\0" "2", 2), std::string("\0", 1), std::string("\0" "1x", 3),
                                  std::string("\0" "-1", 3), std::string("1"), std::string("data:;base64,AQID")})
    EXPECT_EQ(lifted_uri(value, uris), std::nullopt) << value;
}
}  // namespace
