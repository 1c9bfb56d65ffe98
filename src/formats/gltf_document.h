// The glTF reader's view of a file: its JSON, its buffers (the GLB binary
// chunk, data URIs, files beside it) and accessors read through checks.
// Nothing is used before it is checked: every index names an existing
// entry, every offset, stride and count stays inside its buffer view and
// buffer. A failed check throws gltf_error naming the JSON path.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/status.h"

using json = nlohmann::json;

struct gltf_error {
  status_code code;
  std::string path;     // "meshes[0].primitives[1].indices"
  std::string message;  // "accessor 9 does not exist"
};

[[noreturn]] void gltf_fail(const std::string& path, const std::string& message, status_code code = st_bad_gltf);

// JSON members, checked: a missing member gives the fallback (or fails when
// required), a member of the wrong kind always fails.
const json* gltf_member(const json& object, const char* key, const std::string& path);
const json& gltf_array(const json& object, const char* key, const std::string& path);  // empty when missing
double gltf_number(const json& value, const std::string& path);                          // finite
uint64_t gltf_count(const json& object, const char* key, const std::string& path, std::optional<uint64_t> fallback);
// An index into the top-level array `table` of the document; fails when it is out of range.
size_t gltf_index(const json& value, const std::string& path, size_t size, const char* table);

struct gltf_document {
  json doc;
  std::string folder;  // of the .gltf, for buffer files; ends in a separator or is empty
  std::string file;    // the whole file, which the GLB binary chunk and lifted data URIs stay in
  std::optional<std::string_view> glb_bin;
  std::vector<std::string_view> data_uris;               // lifted out of the JSON (gltf_data_uri.h)
  std::vector<std::optional<std::string_view>> buffers;  // read when first used
  std::deque<std::string> decoded;                       // buffers not in the file itself
};

// Parses .gltf text or a .glb container (taken over as d.file) into doc,
// buffers not yet read.
void parse_gltf(std::string bytes, const std::string& folder, gltf_document& d);

// An accessor's elements: `components` numbers each, read as doubles
// (normalised integers scaled to 0..1); none stored means all zeros.
struct gltf_accessor {
  const uint8_t* data = nullptr;
  size_t count = 0;
  size_t stride = 0;
  int component_type = 0;
  int components = 0;
  bool normalized = false;
  double get(size_t element, int component) const;
  uint32_t index(size_t element) const;  // an unsigned integer element
};

// The accessor at index `value` (found at `path`), checked against the
// component types and component counts the use allows.
gltf_accessor read_accessor(gltf_document& d, const json& value, const std::string& path,
                            std::initializer_list<int> component_types, std::initializer_list<int> component_counts);

// The data of a .glb file as the container holds it: JSON and binary chunk.
// Fails with the byte offset named when the container does not hold together.
void split_glb(std::string_view bytes, std::string_view& json_text, std::optional<std::string_view>& bin);
// The bytes of a base64 data URI's payload; false on a character outside the alphabet.
bool decode_base64(const char* text, size_t size, std::string& out);
std::string encode_base64(std::string_view bytes);
