// PNG encoding by stb_image_write (its deflate, its CRCs), bytes out through
// file_output.
#include "tool/png_output.h"

#include <cstdint>
#include <vector>

#include "formats/file_output.h"
#include "tool/tool_arguments.h"
#include "base/file_access.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

// Encodes a depth_picture as an 8-bit RGB PNG into memory with stb_image_write, then writes the
// bytes to a path. rgb_rows unpacks each packed pixel into three bytes. append_bytes is the
// callback that gathers the encoder's output into a byte vector, and write_png ties the steps
// together.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

std::vector<unsigned char> rgb_rows(const depth_picture& pic) {
  std::vector<unsigned char> rgb(pic.pixels.size() * 3);
  for (size_t i = 0; i < pic.pixels.size(); ++i) {
    const uint32_t p = pic.pixels[i];
    // Bits 16 to 23 become red, 8 to 15 green and 0 to 7 blue, and the top byte is dropped:
    // 0x00FF8000 gives FF, 80, 00.
    rgb[3 * i] = static_cast<unsigned char>(p >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(p >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(p);
  }
  return rgb;
}

}  // namespace

void write_png(const depth_picture& pic, const std::string& path) {
  const std::vector<unsigned char> rgb = rgb_rows(pic);
  std::vector<unsigned char> png;
  // The whole image is encoded before the file is opened, so an encoding failure leaves path
  // untouched; each row is width * 3 bytes.
  if (!stbi_write_png_to_func(append_bytes, &png, pic.width, pic.height, 3, rgb.data(), pic.width * 3))
    throw tool_failure{st_write_error, "cannot encode " + path, ""};
  output_file out;
  if (status_code st = open_output(out, path.c_str(), output_kind::bytes))
    throw tool_failure{st, "cannot write " + path, file_problem()};
  out.stream.bytes(png.data(), png.size());
  if (status_code st = finish_output(out)) throw tool_failure{st, "cannot write " + path, file_problem()};
}
