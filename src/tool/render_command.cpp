// gimblet-tool render: a shaded picture of each input file as PNG, the
// editor's preview picture (scene/scene_render.h) at the size and from the
// view asked for. Several inputs make one picture each through "%n" in OUT.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/os.h"
#include "model/object.h"
#include "scene/scene_render.h"
#include "tool/png_output.h"
#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

// Printed for --help. The options it names are those of render_command below, plus -v and
// --max-vertices, which every subcommand accepts.
const char* const help_text =
    "Usage: gimblet-tool render [OPTION]... IN... -o OUT.png\n"
    "Draws the objects of each IN as lit, flat-shaded solids in perspective,\n"
    "as the editor's preview window shows them, and writes the picture to OUT\n"
    "as PNG. With several IN, OUT must hold %n (each input's file name without\n"
    "its extension): one picture per input. IN may be a path or a file:// URI.\n\n"
    "  -o OUT             the PNG file to write\n"
    "  --size WxH         picture size in pixels, 1 to 8192 each (256x256);\n"
    "                     a single number N means NxN\n"
    "  --view NAME        front, back, left, right, top, bottom or iso (iso):\n"
    "                     front looks from -Z with X right and Y up, top from\n"
    "                     +Y with X right and Z up, right from +X with Z right\n"
    "                     (the editor's front, top and side views); back,\n"
    "                     bottom and left look from the other side; iso looks\n"
    "                     from the (+X, +Y, -Z) octant\n"
    "  --azimuth DEG      turn the eye about Y, from the view's direction:\n"
    "                     0 front, 90 right (toward +X), -90 left\n"
    "  --elevation DEG    raise the eye: 90 top (toward +Y), -90 bottom\n"
    "  --zoom FACTOR      1 fits the objects (0.1 to 20)\n"
    "  --object NAME      draw only the object NAME\n"
    "  --background COLOUR  #RRGGBB or R,G,B (0 to 255 each); 48,48,56\n"
    "  --wireframe        draw the poly edges over the faces\n"
    "  --type FORMAT      read every IN as FORMAT instead of by extension\n"
    "  --keep-going       draw what a file that stops at an error kept\n"
    "  -v, --verbose      the readers' messages on stderr\n"
    "  --max-vertices N   the most vertex slots an object may take\n\n"
    "Exit status 0 when every picture was written, 1 when an input could not be\n"
    "read whole or a picture not written (the others are still made), 2 for a\n"
    "usage error.\n";

constexpr int default_side = 256;

// count_operand already bounds the text to 32 bits; this narrows it to 1..depth_picture_max_side,
// so the cast to int is exact.
int side_operand(const std::string& text) {
  const long n = count_operand(text, "--size");
  if (n < 1 || n > depth_picture_max_side)
    throw usage_error{"--size must be 1 to " + std::to_string(depth_picture_max_side) + " pixels a side, not " + text};
  return static_cast<int>(n);
}

// "640x480" or "640X480" gives 640 by 480, "300" gives 300 by 300; "640x" fails, because
// side_operand rejects the empty text after the separator.
void picture_size(const tool_arguments& a, int& width, int& height) {
  width = height = default_side;
  if (!a.has("--size")) return;
  const std::string s = a.value("--size");
  const size_t x = s.find_first_of("xX");
  width = side_operand(s.substr(0, x));
  height = x == std::string::npos ? width : side_operand(s.substr(x + 1));
}

// The empty check is needed because strtol reads "" as 0 with end at the start, which the *end
// test alone would pass.
int colour_part(const std::string& text, const std::string& whole) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || v < 0 || v > 255)
    throw usage_error{"--background takes #RRGGBB or R,G,B with parts 0 to 255, not '" + whole + "'"};
  return static_cast<int>(v);
}

// "#102030" becomes 0xff102030 with the top byte always set; seven characters that are not all hex
// after '#' fall through to the R,G,B form, which then fails unless it has two commas.
uint32_t colour_operand(const std::string& text) {
  if (text.size() == 7 && text[0] == '#') {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    if (!*end) return 0xff000000u | static_cast<uint32_t>(v);
  }
  // c2 is npos when either comma is missing; in "1,2,3,4" the third part is "3,4", which
  // colour_part rejects at the ','.
  const size_t c1 = text.find(','), c2 = c1 == std::string::npos ? c1 : text.find(',', c1 + 1);
  if (c2 == std::string::npos) throw usage_error{"--background takes #RRGGBB or R,G,B, not '" + text + "'"};
  const int r = colour_part(text.substr(0, c1), text), g = colour_part(text.substr(c1 + 1, c2 - c1 - 1), text),
            b = colour_part(text.substr(c2 + 1), text);
  // The default 48,48,56 packs as 0xff303038: red in bits 16-23, green in 8-15, blue in 0-7.
  return 0xff000000u | static_cast<uint32_t>(r << 16 | g << 8 | b);
}

// Starts from the scene_view defaults; --azimuth, --elevation and --zoom are applied after --view,
// so their values are the ones that stay. run_render calls this once only to check the options,
// and render_file calls it again for each file.
scene_view view_of(const tool_arguments& a) {
  scene_view view;
  if (a.has("--view") && !set_named_view(view, a.value("--view").c_str()))
    throw usage_error{"--view takes " + std::string(named_view_list()) + ", not '" + a.value("--view") + "'"};
  if (a.has("--azimuth")) view.azimuth = number_operand(a.value("--azimuth"), "--azimuth");
  if (a.has("--elevation")) view.elevation = number_operand(a.value("--elevation"), "--elevation");
  if (a.has("--zoom")) {
    view.zoom = number_operand(a.value("--zoom"), "--zoom");
    if (view.zoom < scene_zoom_min || view.zoom > scene_zoom_max) throw usage_error{"--zoom must be 0.1 to 20"};
  }
  if (a.has("--background")) view.background = colour_operand(a.value("--background"));
  view.wireframe = a.has("--wireframe");
  view.mark_selected = false;
  return view;
}

// Returns -1 for any other character, so local_path keeps a '%' that two hex digits do not follow.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A file:// URI (as file managers pass) as its local path; any other text
// as it stands.
std::string local_path(const std::string& in) {
  const std::string scheme = "file://";
  if (in.compare(0, scheme.size(), scheme) != 0) return in;
  std::string path;
  const size_t start = in.find('/', scheme.size());  // past an authority such as "localhost"
  for (size_t i = start == std::string::npos ? in.size() : start; i < in.size(); ++i) {
    const int hi = i + 2 < in.size() ? hex_digit(in[i + 1]) : -1, lo = hi >= 0 ? hex_digit(in[i + 2]) : -1;
    if (in[i] == '%' && lo >= 0) {
      path += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      path += in[i];
    }
  }
  return path;
}

// The input's file name without folder or extension, for "%n".
std::string input_name(const std::string& path) {
  // "/m/g.obj" gives "g", "a.b.c" gives "a.b"; the dot > 0 test keeps ".hidden" whole.
  const size_t slash = path.find_last_of(os_path_separators);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// Walks the list read_objects filled. Without --object it takes every object; with it, every
// object of that name. The usage_error is not caught in render_file, so a missing name ends the
// whole run with status 2, even when inputs remain.
std::vector<const object*> objects_to_draw(const tool_arguments& a, const std::string& path) {
  std::vector<const object*> objects;
  for (const object* obj = object_list.first_object; obj; obj = obj->next)
    if (!a.has("--object") || a.value("--object") == obj->name) objects.push_back(obj);
  if (objects.empty() && a.has("--object"))
    throw usage_error{path + " has no object named '" + a.value("--object") + "'"};
  return objects;
}

// One input to one picture; false when it was not read whole or not written.
bool render_file(const std::string& path, int type, const std::string& out, const tool_arguments& a) {
  // read_objects expects an empty object list, so each input starts from a cleared one and no
  // objects of the previous file are drawn.
  reset_object_list();
  begin_core_step();
  try {
    // Without --keep-going, a file that cannot be read whole throws tool_failure, caught below;
    // with it, read_objects has already reported the failure, returns it, and the picture is still
    // made, but the result is false so the run ends with 1.
    const bool whole = !read_objects(path, type, a, "render");
    const std::vector<const object*> objects = objects_to_draw(a, path);
    int width = 0, height = 0;
    picture_size(a, width, height);
    depth_picture pic;
    render_scene(objects, view_of(a), width, height, pic);
    // A failed write throws tool_failure with the target left as it was.
    write_png(pic, out);
    return whole;
  } catch (const tool_failure& f) {
    // The reader's messages go out before the one-line report, so the report ends the stderr
    // output for this file.
    std::fputs(step_messages().c_str(), stderr);
    report_failure("render", f);
    return false;
  }
}

// Checks every option, operand and output name before any file is read, so a usage error never
// leaves some pictures written and others not.
int run_render(const tool_arguments& a) {
  expect_operands(a, 1, SIZE_MAX, "gimblet-tool render IN... -o OUT.png");
  if (!a.has("-o")) throw usage_error{"name the picture with -o OUT.png"};
  const std::string out = a.value("-o");
  const bool each = out.find("%n") != std::string::npos;
  if (a.operands.size() > 1 && !each) throw usage_error{"several inputs need %n in -o to make one picture each"};
  // The result is discarded; the call is made only for the usage errors it throws.
  view_of(a);  // every option is checked before any file is read
  int width = 0, height = 0;
  picture_size(a, width, height);
  std::vector<std::string> paths, outs;
  std::vector<int> types;
  for (const std::string& in : a.operands) {
    paths.push_back(local_path(in));
    types.push_back(chosen_format(paths.back(), a, "--type", false));
    // with_name passes the name through file_name_part, so "-o out/%n.png" with "/m/cube.obj"
    // gives "out/cube.png".
    outs.push_back(each ? with_name(out, input_name(paths.back()).c_str()) : out);
    // "a/g.obj" and "b/g.ply" both give the same output name; comparing each new name with all
    // earlier ones stops the run before either is drawn.
    for (size_t j = 0; j + 1 < outs.size(); ++j)
      if (outs[j] == outs.back()) throw usage_error{"two inputs would both be drawn to " + outs.back()};
  }
  bool all = true;
  progress_begin("rendering");
  for (size_t i = 0; i < paths.size(); ++i) {
    const double n = static_cast<double>(paths.size());
    // With 4 inputs, the second one covers 0.25..0.5 of the bar.
    progress_part(static_cast<double>(i) / n, static_cast<double>(i + 1) / n);
    // &= keeps going after a failed file, so later inputs are still drawn and the status still
    // becomes 1.
    all &= render_file(paths[i], types[i], outs[i], a);
  }
  return all ? 0 : 1;
}

}  // namespace

// parse_arguments accepts only the options listed here, plus the ones every subcommand takes; any
// other option word is an unknown-option usage error.
const tool_command render_command = {
    "render", "draw mesh files as shaded pictures (PNG)", help_text,
    {"-o", "--size", "--view", "--azimuth", "--elevation", "--zoom", "--object", "--background", "--type"},
    {"--wireframe", "--keep-going"}, run_render};
