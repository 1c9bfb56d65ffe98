// Checked access to a glTF file's JSON, buffers and accessors. Sizes are
// compared in 64 bits with each term bounded first, so no sum or product
// can wrap before the comparison.
#include "formats/gltf_document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "formats/gltf_data_uri.h"
#include "formats/mesh_staging.h"

namespace {
// Capping counts at 2^52 keeps every accepted value exact as a double and keeps any sum of two of
// them far below 2^64, so expressions such as offset + length cannot wrap.
constexpr uint64_t largest_count = uint64_t(1) << 52;  // counts beyond cannot describe a file in memory
// That is 1,048,576 elements. An accessor with no buffer view costs nothing in the file, so
// read_accessor uses this to limit its count.
constexpr uint64_t largest_zero_count = uint64_t(1) << 20;  // elements of an accessor with no data

// Names a value's JSON kind for the "is X, not Y" messages. Anything that is not one of the listed
// kinds is named null.
const char* kind_name(const json& v) {
  if (v.is_object()) return "an object";
  if (v.is_array()) return "an array";
  if (v.is_string()) return "a string";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a number";
  return "null";
}

bool whole_number(const json& v, uint64_t& out) {
  if (v.is_number_unsigned()) {
    out = v.get<uint64_t>();
    return out <= largest_count;
  }
  if (v.is_number_integer()) return false;  // negative
  if (!v.is_number_float()) return false;
  const double d = v.get<double>();
  if (!(d >= 0.0 && d <= static_cast<double>(largest_count)) || std::floor(d) != d) return false;
  out = static_cast<uint64_t>(d);
  return true;
}

// Bytes per component for each componentType this reader accepts. 0 marks any other value, which
// read_accessor refuses.
int component_size(int type) {
  switch (type) {
    case 5120: case 5121: return 1;
    case 5122: case 5123: return 2;
    case 5125: case 5126: return 4;
    default: return 0;
  }
}

// Numbers per element for each accessor type, so MAT3 gives 9. 0 marks an unknown type, which
// read_accessor refuses.
int type_components(const std::string& type) {
  if (type == "SCALAR") return 1;
  if (type == "VEC2") return 2;
  if (type == "VEC3") return 3;
  if (type == "VEC4") return 4;
  if (type == "MAT2") return 4;
  if (type == "MAT3") return 9;
  if (type == "MAT4") return 16;
  return 0;
}

// Percent escapes of a relative URI undone; false when one is malformed.
bool uri_to_path(const std::string& uri, std::string& path) {
  // Every other character is copied as it is, so "my%20mesh.bin" becomes "my mesh.bin".
  path.clear();
  for (size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] != '%') {
      path += uri[i];
      continue;
    }
    // A percent sign must be followed by two hex digits, so "%4" at the end or "%zz" fails.
    if (i + 2 >= uri.size() || !std::isxdigit(static_cast<unsigned char>(uri[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(uri[i + 2])))
      return false;
    path += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  // A decoded NUL is refused because the name reaches read_whole_file through c_str, which would
  // cut it short there.
  return path.find('\0') == std::string::npos;
}

// The bytes of a base64 data URI.
std::string data_uri_bytes(std::string_view uri, const std::string& path) {
  const size_t comma = uri.find(',');
  // "data:" and ";base64" come before the comma.
  if (comma == std::string_view::npos || comma < 12 || uri.substr(comma - 7, 7) != ";base64")
    gltf_fail(path, "a data URI that is not base64");
  std::string bytes;
  if (!decode_base64(uri.data() + comma + 1, uri.size() - comma - 1, bytes))
    gltf_fail(path, "a data URI whose base64 text is broken");
  return bytes;
}

// A buffer given by a data URI or a file beside the document.
std::string buffer_from_uri(const gltf_document& d, const std::string& uri, const std::string& path) {
  // A URI that lifted_uri finds among d.data_uris is decoded from that stored text. Data URIs
  // still in the JSON are decoded on the next line.
  if (const std::optional<std::string_view> lifted = lifted_uri(uri, d.data_uris)) return data_uri_bytes(*lifted, path);
  if (uri.rfind("data:", 0) == 0) return data_uri_bytes(uri, path);
  std::string bytes;
  std::string file;
  // A colon before the first slash marks a scheme such as "https:". With no slash at all, find
  // gives npos, so any colon is refused; "parts/a:b.bin" passes.
  const size_t colon = uri.find(':');
  if (colon != std::string::npos && colon < uri.find('/')) gltf_fail(path, "'" + uri + "' is not a file beside this one");
  // Empty names and names starting with a separator are refused. The decoded name is appended to
  // d.folder.
  if (!uri_to_path(uri, file) || file.empty() || file[0] == '/' || file[0] == '\\')
    gltf_fail(path, "'" + uri + "' is not a relative file name");
  if (read_whole_file((d.folder + file).c_str(), bytes) != st_ok)
    gltf_fail(path, "cannot read the buffer file '" + file + "'", st_cant_open);
  return bytes;
}

// Each buffer is read once. The first call checks the entry, fetches its bytes and caches a view
// trimmed to byteLength; later calls return the cache. The index must be below d.buffers.size(),
// which parse_gltf set from the buffers array.
std::string_view buffer_bytes(gltf_document& d, size_t index) {
  if (d.buffers[index]) return *d.buffers[index];
  const std::string path = "buffers[" + std::to_string(index) + "]";
  const json& buffer = d.doc["buffers"][index];
  if (!buffer.is_object()) gltf_fail(path, std::string("is ") + kind_name(buffer) + ", not an object");
  const uint64_t length = gltf_count(buffer, "byteLength", path, std::nullopt);
  std::string_view bytes;
  if (const json* uri = gltf_member(buffer, "uri", path)) {
    if (!uri->is_string()) gltf_fail(path + ".uri", "is not a string");
    // The decoded bytes are kept in d.decoded. A deque's emplace_back leaves earlier elements in
    // place, so views already cached for other buffers stay valid.
    bytes = d.decoded.emplace_back(buffer_from_uri(d, uri->get_ref<const std::string&>(), path + ".uri"));
  } else if (index == 0 && d.glb_bin) {
    bytes = *d.glb_bin;
  } else {
    gltf_fail(path, "has no uri and is not the binary chunk of a .glb file");
  }
  // Extra bytes are cut off, so a 12-byte source with byteLength 10 gives a 10-byte view. Too few
  // bytes fail.
  if (bytes.size() < length)
    gltf_fail(path + ".byteLength", std::to_string(length) + " bytes, but only " + std::to_string(bytes.size()) +
                                        " are there");
  d.buffers[index] = bytes.substr(0, length);
  return *d.buffers[index];
}

struct view_span {
  const uint8_t* data;
  uint64_t length;
  uint64_t stride;  // 0 when not given
};

// Turns a bufferView index into its bytes, reading the buffer on first use. It fails unless the
// range lies wholly inside that buffer.
view_span buffer_view(gltf_document& d, const json& value, const std::string& path) {
  const size_t index = gltf_index(value, path, gltf_array(d.doc, "bufferViews", "").size(), "bufferViews");
  const std::string at = "bufferViews[" + std::to_string(index) + "]";
  const json& view = d.doc["bufferViews"][index];
  if (!view.is_object()) gltf_fail(at, "is not an object");
  const json* buffer = gltf_member(view, "buffer", at);
  if (!buffer) gltf_fail(at + ".buffer", "is missing");
  const size_t b = gltf_index(*buffer, at + ".buffer", gltf_array(d.doc, "buffers", "").size(), "buffers");
  const std::string_view bytes = buffer_bytes(d, b);
  const uint64_t offset = gltf_count(view, "byteOffset", at, 0);
  const uint64_t length = gltf_count(view, "byteLength", at, std::nullopt);
  const uint64_t stride = gltf_count(view, "byteStride", at, 0);
  // The offset is bounded before it is subtracted, so the test never wraps.
  if (offset > bytes.size() || length > bytes.size() - offset)
    gltf_fail(at, "bytes " + std::to_string(offset) + " to " + std::to_string(offset + length) + " lie outside buffer " +
                      std::to_string(b) + " of " + std::to_string(bytes.size()) + " bytes");
  // A stride of 0 means the accessor packs its elements tightly.
  if (stride != 0 && (stride < 4 || stride > 252)) gltf_fail(at + ".byteStride", "is not between 4 and 252");
  return {reinterpret_cast<const uint8_t*>(bytes.data()) + offset, length, stride};
}

bool listed(int value, std::initializer_list<int> allowed) {
  for (int a : allowed)
    if (a == value) return true;
  return false;
}
}  // namespace

// Throwing means this never returns. stage_file catches the error and reports its path and
// message.
void gltf_fail(const std::string& path, const std::string& message, status_code code) {
  throw gltf_error{code, path, message};
}

// A non-object fails instead of being searched. A missing key gives nullptr, and the caller
// decides whether the member was required.
const json* gltf_member(const json& object, const char* key, const std::string& path) {
  if (!object.is_object()) gltf_fail(path, std::string("is ") + kind_name(object) + ", not an object");
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A missing member gives a static empty array, so callers can loop over it or take size() without
// a check. An empty path means the top level, and the fault is then named by the bare key.
const json& gltf_array(const json& object, const char* key, const std::string& path) {
  static const json empty = json::array();
  const json* member = gltf_member(object, key, path);
  if (!member) return empty;
  if (!member->is_array())
    gltf_fail(path.empty() ? key : path + "." + key, std::string("is ") + kind_name(*member) + ", not an array");
  return *member;
}

double gltf_number(const json& value, const std::string& path) {
  if (!value.is_number()) gltf_fail(path, std::string("is ") + kind_name(value) + ", not a number");
  const double d = value.get<double>();
  if (!std::isfinite(d)) gltf_fail(path, "is not a finite number");
  return d;
}

// A fallback of nullopt makes the member required. Otherwise a missing member gives the fallback
// unchecked, and a present one must pass whole_number.
uint64_t gltf_count(const json& object, const char* key, const std::string& path, std::optional<uint64_t> fallback) {
  const std::string at = path.empty() ? key : path + "." + key;
  const json* member = gltf_member(object, key, path);
  if (!member) {
    if (!fallback) gltf_fail(at, "is missing");
    return *fallback;
  }
  uint64_t value;
  if (!whole_number(*member, value)) gltf_fail(at, "is not a whole number from 0 to 2^52");
  return value;
}

// size is the length of the table the index points into. With 3 accessors, 3 fails and 2.0 is
// accepted as 2.
size_t gltf_index(const json& value, const std::string& path, size_t size, const char* table) {
  uint64_t index;
  if (!whole_number(value, index)) gltf_fail(path, "is not an index");
  if (index >= size) gltf_fail(path, std::string(table) + "[" + std::to_string(index) + "] does not exist");
  return static_cast<size_t>(index);
}

// The file is moved into d.file first, so the views taken from it (the JSON text, the .glb binary
// chunk and the lifted data URIs) point into storage that d owns.
void parse_gltf(std::string bytes, const std::string& folder, gltf_document& d) {
  d.folder = folder;
  d.file = std::move(bytes);
  std::string_view text = d.file;
  // The magic bytes "glTF" mark a .glb container. After split_glb, text views its JSON chunk.
  if (text.size() >= 4 && text.substr(0, 4) == "glTF") split_glb(d.file, text, d.glb_bin);
  std::string lifted;
  lift_data_uris(text, lifted, d.data_uris);
  if (!d.data_uris.empty()) text = lifted;
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
  d.doc = json::parse(text.data(), text.data() + text.size(), nullptr, false);
  if (d.doc.is_discarded()) gltf_fail("(document)", "is not JSON");
  if (!d.doc.is_object()) gltf_fail("(document)", "is not a JSON object");
  const json* asset = gltf_member(d.doc, "asset", "");
  if (!asset) gltf_fail("asset", "is missing: not a glTF file");
  const json* version = gltf_member(*asset, "version", "asset");
  if (!version || !version->is_string()) gltf_fail("asset.version", "is missing");
  // The version must begin with "2.", so "2.0" passes and "1.0" fails as unsupported.
  if (version->get<std::string>().rfind("2.", 0) != 0)
    gltf_fail("asset.version", "is " + version->get<std::string>() + "; only glTF 2 is read", st_gltf_unsupported);
  // One empty slot per buffers entry; buffer_bytes fills each slot on first use.
  d.buffers.assign(gltf_array(d.doc, "buffers", "").size(), std::nullopt);
}

// An accessor with no data reads as zeros. Otherwise the component lies at element * stride +
// component * size. For tightly packed three-float elements, element 2 component 1 is at byte 24 +
// 4 = 28.
double gltf_accessor::get(size_t element, int component) const {
  if (!data) return 0.0;
  const uint8_t* p = data + element * stride + static_cast<size_t>(component) * component_size(component_type);
  switch (component_type) {
    // Signed normalised values are clamped, so -128 / 127 gives -1.
    case 5120: { int8_t v; std::memcpy(&v, p, 1); return normalized ? std::max(v / 127.0, -1.0) : v; }
    case 5121: return normalized ? p[0] / 255.0 : p[0];
    case 5122: { int16_t v; std::memcpy(&v, p, 2); return normalized ? std::max(v / 32767.0, -1.0) : v; }
    case 5123: { uint16_t v; std::memcpy(&v, p, 2); return normalized ? v / 65535.0 : v; }
    case 5125: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    default: { float v; std::memcpy(&v, p, 4); return v; }
  }
}

// Reads the element's first component as an unsigned integer. Elements of 4-byte components are
// read in the default branch.
uint32_t gltf_accessor::index(size_t element) const {
  if (!data) return 0;
  const uint8_t* p = data + element * stride;
  switch (component_type) {
    case 5121: return p[0];
    case 5123: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: { uint32_t v; std::memcpy(&v, p, 4); return v; }
  }
}

// Checks run in order: the index, sparse, the component type and type, normalized, the count, then
// the byte range. The data pointer points into a buffer held by d.
gltf_accessor read_accessor(gltf_document& d, const json& value, const std::string& path,
                            std::initializer_list<int> component_types, std::initializer_list<int> component_counts) {
  const size_t index = gltf_index(value, path, gltf_array(d.doc, "accessors", "").size(), "accessors");
  const std::string at = "accessors[" + std::to_string(index) + "]";
  const json& acc = d.doc["accessors"][index];
  if (gltf_member(acc, "sparse", at)) gltf_fail(at + ".sparse", "sparse accessors are not read", st_gltf_unsupported);
  gltf_accessor a;
  a.component_type = static_cast<int>(gltf_count(acc, "componentType", at, std::nullopt));
  const json* type = gltf_member(acc, "type", at);
  if (!type || !type->is_string()) gltf_fail(at + ".type", "is missing");
  a.components = type_components(type->get<std::string>());
  if (const json* n = gltf_member(acc, "normalized", at)) {
    if (!n->is_boolean()) gltf_fail(at + ".normalized", "is not true or false");
    a.normalized = n->get<bool>();
  }
  // When floats are allowed and a different type is given, the file counts as unsupported. When
  // floats are not allowed, or the type is a float, it counts as a bad file: a float index
  // accessor is a bad file, while a 1-byte signed colour is unsupported.
  if (!component_size(a.component_type) || !listed(a.component_type, component_types))
    gltf_fail(at + ".componentType", std::to_string(a.component_type) + " cannot serve " + path,
              a.component_type == 5126 || !listed(5126, component_types) ? st_bad_gltf : st_gltf_unsupported);
  if (!a.components || !listed(a.components, component_counts))
    gltf_fail(at + ".type", type->get<std::string>() + " cannot serve " + path);
  const uint64_t count = gltf_count(acc, "count", at, std::nullopt);
  // Refusing 0 also keeps count - 1 in the fit test from wrapping.
  if (count == 0) gltf_fail(at + ".count", "is 0");
  a.count = static_cast<size_t>(count);
  // Bytes per element: a VEC3 of 2-byte components takes 6.
  const uint64_t element = static_cast<uint64_t>(component_size(a.component_type)) * a.components;
  const json* view_index = gltf_member(acc, "bufferView", at);
  if (!view_index) {
    // All zeros: nothing in the file bounds the count, so this does.
    if (count > largest_zero_count) gltf_fail(at + ".count", "is too many zeros without a buffer view");
    return a;
  }
  const view_span view = buffer_view(d, *view_index, at + ".bufferView");
  const uint64_t offset = gltf_count(acc, "byteOffset", at, 0);
  // Without a view stride the step is the element size. It is at least 1, so it can serve as the
  // divisor below.
  a.stride = static_cast<size_t>(view.stride ? view.stride : element);
  if (view.stride && view.stride < element)
    gltf_fail(at, "elements of " + std::to_string(element) + " bytes in a view of stride " + std::to_string(view.stride));
  // The last element ends at offset + (count - 1) * stride + element.
  if (offset > view.length || element > view.length - offset ||
      count - 1 > (view.length - offset - element) / a.stride)
    gltf_fail(at, std::to_string(count) + " elements from byte " + std::to_string(offset) + " do not fit in its view of " +
                      std::to_string(view.length) + " bytes");
  a.data = view.data + offset;
  return a;
}
