// gimblet-tool render as a program: the PNG's size, colour type and pixels
// read back with stb_image (a cube of six colours from iso shows its three
// front faces in their colours), --background forms, one picture per input
// through %n and file:// URIs, usage errors (exit 2, nothing written) and
// inputs or outputs that fail (exit 1, the others still made).
#include <gtest/gtest.h>

#include <string>

#include "tool_fixture.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

// The cube -1..1, faces wound outward: +X red, +Y green, -Z blue, the three
// iso sees; the others yellow, cyan, magenta.
const char* const six_colour_cube =
    "nff\nversion 2.1\ncube\n8\n"
    "-1 -1 -1\n1 -1 -1\n1 1 -1\n-1 1 -1\n-1 -1 1\n1 -1 1\n1 1 1\n-1 1 1\n6\n"
    "4 1 2 6 5 0xff0000\n4 3 7 6 2 0x00ff00\n4 0 3 2 1 0x0000ff\n"
    "4 0 4 7 3 0xffff00\n4 0 1 5 4 0x00ffff\n4 4 5 6 7 0xff00ff\n";

// Holds the PNG header's own width, height, bit depth and colour type next to the decoded pixels;
// rgb stays empty when the file is not a PNG or the decoded size disagrees with the header.
struct png_picture {
  int width = 0, height = 0, bit_depth = 0, colour_type = 0;
  std::vector<unsigned char> rgb;
  struct rgb_pixel {
    int r, g, b;
  };
  // Pixels are stored row by row, three bytes each, so (32, 16) in a 64-wide picture is at 3 * (16
  // * 64 + 32) = 3168; callers keep x and y inside the picture and check rgb first.
  rgb_pixel at(int x, int y) const {
    const size_t i = 3 * (static_cast<size_t>(y) * width + x);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

class Render : public Tool {
 protected:
  // The header's own fields, then the pixels as stb_image decodes them.
  png_picture read_png(const char* name) const {
    const std::string bytes = read_bytes(path(name));
    png_picture p;
    // 33 bytes is the 8-byte signature plus the whole IHDR chunk (length, type, 13 data bytes,
    // CRC), so width sits at 8 + 4 + 4 = 16, height at 20, then bit depth and colour type at 24
    // and 25.
    if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return p;
    // Reads a big-endian 32-bit field; each byte goes through unsigned char first so a byte of
    // 0x80 or more is not sign-extended into the higher bits.
    const auto word = [&](size_t at) {
      return static_cast<int>(static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
                              static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    };
    p.width = word(16);
    p.height = word(20);
    p.bit_depth = bytes[24];
    p.colour_type = bytes[25];
    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels makes stb_image hand back RGB whatever the file holds, which is why
    // the colour type is taken from the header rather than from channels.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 3);
    // Keeping the pixels only when the decoded size matches the header lets at() index with the
    // header's width.
    if (data && w == p.width && h == p.height) p.rgb.assign(data, data + 3 * static_cast<size_t>(w) * h);
    stbi_image_free(data);
    return p;
  }
};

TEST_F(Render, WritesAnRgbPngOfTheCubesThreeFacesInTheirColours) {
  write_text("cube.nff", six_colour_cube);
  const run_result r = run("render cube.nff -o cube.png --size 64x64");
  ASSERT_EQ(r.status, 0) << r.err;
  const png_picture p = read_png("cube.png");
  EXPECT_EQ(p.width, 64);
  EXPECT_EQ(p.height, 64);
  EXPECT_EQ(p.bit_depth, 8);
  EXPECT_EQ(p.colour_type, 2);  // RGB
  ASSERT_EQ(p.rgb.size(), 64u * 64u * 3u);
  // Sample points in the upper middle, lower left and lower right of the picture, where iso shows
  // +Y green, -Z blue and +X red.
  const auto top = p.at(32, 16), front = p.at(19, 40), right = p.at(45, 40);
  EXPECT_TRUE(top.g > 0 && top.r == 0 && top.b == 0);
  EXPECT_TRUE(front.b > 0 && front.r == 0 && front.g == 0);
  EXPECT_TRUE(right.r > 0 && right.g == 0 && right.b == 0);
  // The three faces must be lit differently, so each shows its own brightness.
  EXPECT_TRUE(top.g != front.b && front.b != right.r && top.g != right.r);
  const auto corner = p.at(0, 0);
  // 0x303038 packs to 48, 48, 56, the corner expected when no --background is given in the next
  // test.
  EXPECT_EQ(corner.r * 65536 + corner.g * 256 + corner.b, 0x303038);  // the default background
}

// Size is WxH or one number for a square, 256x256 when absent; a background is #rrggbb hex
// (#102030 gives 16, 32, 48) or decimal r,g,b.
TEST_F(Render, SizesViewsAndBackgrounds) {
  write_text("cube.nff", six_colour_cube);
  const struct {
    const char* options;
    int width, height;
    png_picture::rgb_pixel corner;
  } cases[] = {
      {"--size 40x20 --background #102030", 40, 20, {16, 32, 48}},
      {"--size 24 --background 1,2,3 --view front", 24, 24, {1, 2, 3}},
      {"--view top --azimuth 30 --elevation 10 --zoom 0.5 --wireframe", 256, 256, {48, 48, 56}},
  };
  for (const auto& c : cases) {
    const run_result r = run(std::string("render cube.nff -o c.png ") + c.options);
    ASSERT_EQ(r.status, 0) << c.options << ": " << r.err;
    const png_picture p = read_png("c.png");
    EXPECT_EQ(p.width, c.width) << c.options;
    EXPECT_EQ(p.height, c.height) << c.options;
    ASSERT_FALSE(p.rgb.empty()) << c.options;
    EXPECT_EQ(p.at(0, 0).r, c.corner.r) << c.options;
    EXPECT_EQ(p.at(0, 0).b, c.corner.b) << c.options;
  }
}

TEST_F(Render, SeveralInputsMakeOnePictureEachByName) {
  write_text("cube.nff", six_colour_cube);
  write_text("tri.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  // As file managers name files: a URI, where paths begin at the root.
  const std::string uri = path("tri.obj")[0] == '/' ? "file://" + path("tri.obj") : path("tri.obj");
  // %n becomes the input's name without extension: cube.nff makes th_cube.png.
  const run_result r = run("render cube.nff " + uri + " -o 'th_%n.png' --size 32");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_png("th_cube.png").width, 32);
  EXPECT_EQ(read_png("th_tri.png").width, 32);
}

TEST_F(Render, UsageErrorsExitTwoAndWriteNothing) {
  write_text("cube.nff", six_colour_cube);
  write_text("tri.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  // Each case lacks -o, names two inputs for one fixed output, or gives a size, view, colour,
  // zoom, angle, object or input type the tool rejects.
  const char* const cases[] = {
      "render cube.nff",
      "render cube.nff tri.obj -o out.png",
      "render cube.nff -o out.png --size 0",
      "render cube.nff -o out.png --size 9000x10",
      "render cube.nff -o out.png --size 10xten",
      "render cube.nff -o out.png --view sideways",
      "render cube.nff -o out.png --background red",
      "render cube.nff -o out.png --background 1,2,300",
      "render cube.nff -o out.png --zoom 50",
      "render cube.nff -o out.png --azimuth north",
      "render cube.nff -o out.png --object nothing",
      "render cube.txt -o out.png",
  };
  for (const char* args : cases) {
    const run_result r = run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("Try 'gimblet-tool render --help'"), std::string::npos) << args << ": " << r.err;
    EXPECT_FALSE(exists(path("out.png"))) << args;
  }
}

TEST_F(Render, AFailedInputOrOutputExitsOneAndTheOthersAreStillMade) {
  write_text("cube.nff", six_colour_cube);
  write_text("bad.obj", "v 0 0 0\nf 1 2 3\n");
  // The face names vertices 2 and 3, which the file does not have, so bad.obj cannot be read.
  run_result r = run("render bad.obj cube.nff -o 'p_%n.png'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot read bad.obj"), std::string::npos) << r.err;
  EXPECT_FALSE(exists(path("p_bad.png")));
  EXPECT_EQ(read_png("p_cube.png").width, 256);
  write_text("old.png", "old contents");
  // A failed input must leave an existing output file as it was.
  r = run("render bad.obj -o old.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(read_bytes(path("old.png")), "old contents");
  r = run("render cube.nff -o missing/folder.png");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

}  // namespace
