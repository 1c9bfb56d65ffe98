// The GLB container (a 12-byte header, then chunks of a 4-byte length, a
// 4-byte type and the data, little endian: the JSON chunk first, then at
// most one binary chunk) and base64 for data URIs. A container whose
// lengths do not agree with the file is refused with the byte named.
#include <cstring>
#include <string>

#include "formats/gltf_document.h"

namespace {
constexpr uint32_t chunk_json = 0x4E4F534A;
constexpr uint32_t chunk_bin = 0x004E4942;

// Assembles four bytes starting at `at`, lowest first; every caller has already checked that they
// lie inside `bytes`.
uint32_t little32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Callers rely on this never returning: the code after each failed check assumes the checked
// condition holds.
[[noreturn]] void bad_byte(size_t at, const std::string& message) {
  gltf_fail("(glb byte " + std::to_string(at) + ")", message);
}

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character, -1 outside the alphabet; the URL-safe "-"
// and "_" are taken too.
struct base64_values {
  int8_t of[256];
  constexpr base64_values() : of() {
    for (int c = 0; c < 256; ++c) of[c] = -1;
    for (int i = 0; i < 64; ++i) of[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    of['-'] = 62, of['_'] = 63;
  }
};
constexpr base64_values base64;
}  // namespace

void split_glb(std::string_view bytes, std::string_view& json_text, std::optional<std::string_view>& bin) {
  // 20 bytes is the 12-byte header plus one 8-byte chunk header, the least a file with a JSON
  // chunk can have.
  if (bytes.size() < 20) bad_byte(bytes.size(), "the file ends inside the GLB header");
  if (little32(bytes, 4) != 2) gltf_fail("(glb byte 4)", "GLB version " + std::to_string(little32(bytes, 4)) + " is not read",
                                         st_gltf_unsupported);
  const uint32_t length = little32(bytes, 8);
  // Bytes past the stated length are ignored, since the chunk loop stops at `length`.
  if (length > bytes.size() || length < 20) bad_byte(8, "the length " + std::to_string(length) + " is not the file's");
  size_t at = 12;
  bool first = true;
  while (at < length) {
    if (length - at < 8) bad_byte(at, "a chunk header is cut off");
    const uint32_t size = little32(bytes, at), type = little32(bytes, at + 4);
    // Written as a subtraction so it cannot overflow, because at + 8 <= length already holds; with
    // length 100 and at 92, any nonzero size fails.
    if (size > length - at - 8) bad_byte(at, "a chunk of " + std::to_string(size) + " bytes runs past the end");
    if (first && type != chunk_json) bad_byte(at, "the first chunk is not JSON");
    // The views point into `bytes` and are valid only as long as its storage is.
    if (first) json_text = bytes.substr(at + 8, size);
    else if (type == chunk_bin && !bin) bin = bytes.substr(at + 8, size);
    else if (type == chunk_json || type == chunk_bin) bad_byte(at, "a second JSON or binary chunk");
    // Other chunk types are for extensions and skipped.
    first = false;
    // Chunk sizes are used as stored, with no rounding up to a multiple of 4.
    at += 8 + size;
  }
  if (first) bad_byte(12, "there is no JSON chunk");
}

bool decode_base64(const char* text, size_t size, std::string& out) {
  while (size > 0 && text[size - 1] == '=') --size;
  // One leftover character carries only 6 bits, too few for a byte, so a length of 4n+1 is
  // refused.
  if (size % 4 == 1) return false;
  // Three bytes per full group, plus one byte for two leftover characters and two for three; "TWE"
  // gives 2 bytes.
  out.resize(size / 4 * 3 + (size % 4 ? size % 4 - 1 : 0));
  char* to = out.data();
  const auto value = [text](size_t i) { return base64.of[static_cast<unsigned char>(text[i])]; };
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    const int a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
    // A -1 from any of the four makes the OR negative, so one test rejects the whole group.
    if ((a | b | c | d) < 0) return false;
    const uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
    *to++ = static_cast<char>(bits >> 16), *to++ = static_cast<char>(bits >> 8), *to++ = static_cast<char>(bits);
  }
  uint32_t bits = 0;
  for (size_t k = i; k < size; ++k) {
    if (value(k) < 0) return false;
    bits = bits << 6 | static_cast<uint32_t>(value(k));
  }
  // Two characters give 12 bits, and dropping the low 4 leaves one byte; three give 18 bits, which
  // yield two bytes from shifts of 10 and 2.
  if (size - i == 2) *to++ = static_cast<char>(bits >> 4);
  if (size - i == 3) *to++ = static_cast<char>(bits >> 10), *to++ = static_cast<char>(bits >> 2);
  return true;
}

std::string encode_base64(std::string_view bytes) {
  // Prefilled with '=' so padding needs no separate step; 4 input bytes give 8 characters, the
  // last two '='.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* to = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t(p[i]) << 16 | uint32_t(p[i + 1]) << 8 | p[i + 2];
    *to++ = alphabet[v >> 18], *to++ = alphabet[v >> 12 & 63], *to++ = alphabet[v >> 6 & 63], *to++ = alphabet[v & 63];
  }
  if (i < bytes.size()) {
    const uint32_t v = uint32_t(p[i]) << 16 | (i + 1 < bytes.size() ? uint32_t(p[i + 1]) << 8 : 0);
    *to++ = alphabet[v >> 18], *to++ = alphabet[v >> 12 & 63];
    // With two leftover bytes a third character is written; with one, the last two stay '='.
    if (i + 1 < bytes.size()) *to = alphabet[v >> 6 & 63];
  }
  return out;
}
