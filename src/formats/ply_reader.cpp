// The PLY reader: the header, then every element in declared order read value
// by value through one source (text words or binary bytes, either endian).
// Vertex, face and edge elements are staged; any other element, and any
// property not used, is read by its declared type and dropped.
#include <cctype>
#include <cmath>
#include <cstring>

#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "formats/ply_format.h"
#include "formats/ply_header.h"
#include "formats/reader_support.h"

namespace {
// Where the values come from; `where` names the place of the last value read
// for messages ("Line" in text, "Byte" in binary).
struct value_source {
  const std::string& text;
  ply_encoding encoding;
  size_t at = 0;
  long line = 0;
  size_t value_start = 0;
};

// Text data is reported by line number, binary data by the byte offset where the failing value
// began.
status_code refuse_here(const value_source& src, status_code code, const char* message) {
  return src.encoding == ply_ascii ? refuse_at_line(code, src.line, message)
                                   : refuse_at_byte(code, static_cast<long>(src.value_start), message);
}

// Skips blanks, counting each newline into `line`, then takes the next run of non-blank characters
// as one word. It fails at the end of the text or when the word is not a real number. The declared
// property type plays no part in text.
bool next_text_value(value_source& src, double& value) {
  const std::string& t = src.text;
  while (src.at < t.size() && std::isspace(static_cast<unsigned char>(t[src.at]))) {
    if (t[src.at] == '\n') ++src.line;
    ++src.at;
  }
  size_t start = src.at;
  while (src.at < t.size() && !std::isspace(static_cast<unsigned char>(t[src.at]))) ++src.at;
  return src.at > start && parse_real_word(t.substr(start, src.at - start), value);
}

// Copies `size` bytes from `at` into b so that b[0] is always the least significant byte: in file
// order for little endian, reversed for big endian. For example, big-endian int16 bytes 01 02 give
// b = {02, 01} and bits = 0x0102 = 258.
bool next_binary_value(value_source& src, ply_type type, double& value) {
  int size = ply_type_size(type);
  src.value_start = src.at;
  // Fails without advancing when fewer bytes remain than the type needs; next_value then reports
  // the end of the file.
  if (src.text.size() - src.at < static_cast<size_t>(size)) return false;
  unsigned char b[8];
  for (int i = 0; i < size; ++i) {
    int from = src.encoding == ply_little_endian ? i : size - 1 - i;
    b[i] = static_cast<unsigned char>(src.text[src.at + from]);
  }
  src.at += size;
  uint64_t bits = 0;
  for (int i = size - 1; i >= 0; --i) bits = bits << 8 | b[i];
  switch (type) {
    // Each cast keeps the low bits with the type's signedness, so an int8 byte FF gives -1 and a
    // uint8 byte FF gives 255.
    case ply_int8: value = static_cast<int8_t>(bits); break;
    case ply_uint8: value = static_cast<uint8_t>(bits); break;
    case ply_int16: value = static_cast<int16_t>(bits); break;
    case ply_uint16: value = static_cast<uint16_t>(bits); break;
    case ply_int32: value = static_cast<int32_t>(bits); break;
    case ply_uint32: value = static_cast<uint32_t>(bits); break;
    // Float bits are reused through memcpy, so NaN and infinity can result; the isfinite check
    // then refuses them as a bad number.
    case ply_float32: {
      uint32_t b32 = static_cast<uint32_t>(bits);
      float f;
      std::memcpy(&f, &b32, sizeof f);
      value = f;
      break;
    }
    case ply_float64: std::memcpy(&value, &bits, sizeof value); break;
  }
  return std::isfinite(value);
}

status_code next_value(value_source& src, ply_type type, double& value) {
  bool good = src.encoding == ply_ascii ? next_text_value(src, value) : next_binary_value(src, type, value);
  if (good) return st_ok;
  // A failure counts as end of file when no value could start: for text, the offset has reached
  // the end; for binary, too few bytes remain. Anything else is a bad number.
  bool at_end = src.encoding == ply_ascii ? src.at >= src.text.size()
                                           : src.text.size() - src.at < static_cast<size_t>(ply_type_size(type));
  return refuse_here(src, at_end ? st_hit_eof : st_read_error,
                     at_end ? "the file ends inside the element data" : "bad number");
}

// A value usable as a vertex index: whole and within what an int holds, so
// converting it is defined (the range check against the vertices follows).
bool whole_index(double v) { return v == std::floor(v) && std::fabs(v) <= 2147483647.0; }

// One instance of an element: scalars into `scalars` (NaN for lists), the
// list named `wanted` (if any) into `list`, every other list dropped.
status_code read_instance(value_source& src, const ply_element& e, int wanted, std::vector<double>& scalars,
                          std::vector<long>& list) {
  // NaN fills list columns, so callers read only the scalar columns they have checked.
  scalars.assign(e.properties.size(), NAN);
  list.clear();
  for (size_t i = 0; i < e.properties.size(); ++i) {
    const ply_property& p = e.properties[i];
    double v;
    // A list first gives its length, read with the count type. Its width matters in binary; in
    // text it is ignored.
    if (status_code st = next_value(src, p.list ? p.count_type : p.type, v)) return st;
    if (!p.list) {
      scalars[i] = v;
      continue;
    }
    // A text file may give any number for the length: past what a long holds
    // (and far past any file's data) it is refused before the conversion.
    if (v < 0 || v != std::floor(v) || v > 2147483647.0) return refuse_here(src, st_read_error, "bad list length");
    long n = static_cast<long>(v);
    // Every item is read so the source stays in step, even for lists that are not wanted. Only
    // items of the wanted column are checked and kept.
    for (long k = 0; k < n; ++k) {
      if (status_code st = next_value(src, p.type, v)) return st;
      if (static_cast<int>(i) != wanted) continue;
      if (!whole_index(v)) return refuse_here(src, st_bad_face, "bad vertex index");
      list.push_back(static_cast<long>(v));
    }
  }
  return st_ok;
}

// Real colour values are taken as 0..1 and scaled, so 0.5 becomes 127.5 and rounds to 128. Integer
// values are used as they are. Both are then clamped, so 300 gives 255 and -4 gives 0.
uint8_t color_value(const ply_element& e, int property, double v) {
  bool real = e.properties[property].type == ply_float32 || e.properties[property].type == ply_float64;
  if (real) v *= 255.0;
  return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<uint8_t>(std::lround(v));
}

struct color_columns {
  int red = -1, green = -1, blue = -1;
  // Uses red, green and blue, or the diffuse_ names when red is absent. If any of the three is
  // missing or is a list, red is reset and the element counts as uncoloured.
  explicit color_columns(const ply_element& e)
      : red(e.find("red")), green(e.find("green")), blue(e.find("blue")) {
    if (red < 0) red = e.find("diffuse_red"), green = e.find("diffuse_green"), blue = e.find("diffuse_blue");
    if (red >= 0 && (e.properties[red].list || green < 0 || blue < 0 || e.properties[green].list ||
                     e.properties[blue].list))
      red = -1;
  }
  bool present() const { return red >= 0; }
  rgb of(const ply_element& e, const std::vector<double>& s) const {
    return rgb{color_value(e, red, s[red]), color_value(e, green, s[green]), color_value(e, blue, s[blue])};
  }
};

// point_colors has one slot per declared vertex. The two flags record whether the vertex and face
// elements carried colours.
struct ply_staging {
  staged_mesh mesh;
  std::vector<rgb> point_colors;
  bool points_colored = false;
  bool faces_colored = false;
  long vertex_count = 0;
};

// Gives the integer mean of the corners' vertex colours, truncated: reds 10, 11 and 11 give 32 / 3
// = 10. Faces reach here with at least three corners, so n is not zero.
rgb mean_color(const ply_staging& s, const std::vector<int>& corners) {
  long sum[3] = {0, 0, 0};
  for (int i : corners) sum[0] += s.point_colors[i].red, sum[1] += s.point_colors[i].green, sum[2] += s.point_colors[i].blue;
  long n = static_cast<long>(corners.size());
  return rgb{static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n)};
}

status_code read_vertices(value_source& src, const ply_element& e, ply_staging& s) {
  // x, y and z must be scalar properties; their positions pick the values out of each instance's
  // scalars.
  int xyz[3] = {e.find("x"), e.find("y"), e.find("z")};
  for (int column : xyz)
    if (column < 0 || e.properties[column].list)
      return refuse_at_line(st_nff_bad_vertex, e.line, "the vertex element needs x, y and z");
  color_columns colors(e);
  s.points_colored = colors.present();
  std::vector<double> v;
  std::vector<long> unused;
  // Instance i fills slot i. Points and point_colors were both sized from this count in stage_ply.
  for (long i = 0; i < e.count; ++i) {
    if (status_code st = read_instance(src, e, -1, v, unused)) return st;
    s.mesh.points[i] = vec3{v[xyz[0]], v[xyz[1]], v[xyz[2]]};
    if (colors.present()) s.point_colors[i] = colors.of(e, v);
  }
  return st_ok;
}

// vertex_count comes from the header, so indices can be checked even when faces come before the
// vertex data.
status_code check_index(value_source& src, const ply_staging& s, long index) {
  if (index >= 0 && index < s.vertex_count) return st_ok;
  return refuse_here(src, st_bad_face, "face refers to a vertex that is not in the file");
}

status_code read_faces(value_source& src, const ply_element& e, ply_staging& s) {
  // vertex_index is accepted when vertex_indices is absent; whichever is found must be a list.
  int column = e.find("vertex_indices");
  if (column < 0) column = e.find("vertex_index");
  if (column < 0 || !e.properties[column].list)
    return refuse_at_line(st_nff_bad_polygon, e.line, "the face element needs a vertex_indices list");
  color_columns colors(e);
  s.faces_colored = colors.present();
  std::vector<double> v;
  std::vector<long> corners;
  for (long i = 0; i < e.count; ++i) {
    if (status_code st = read_instance(src, e, column, v, corners)) return st;
    // The corner count is checked before the indices, so a two-corner face is refused as too short
    // even if its indices are out of range.
    if (corners.size() < 3) return refuse_here(src, st_nff_bad_polygon, "a face needs at least 3 corners");
    staged_poly p;
    for (long c : corners) {
      if (status_code st = check_index(src, s, c)) return st;
      p.corners.push_back(static_cast<int>(c));
    }
    // Faces go into the object that read_ply_file pushed before staging, which must exist.
    s.mesh.objects.back().polys.push_back(std::move(p));
    if (colors.present()) s.mesh.objects.back().polys.back().color = colors.of(e, v);
  }
  return st_ok;
}

status_code read_edges(value_source& src, const ply_element& e, ply_staging& s) {
  int a = e.find("vertex1"), b = e.find("vertex2");
  if (a < 0 || b < 0 || e.properties[a].list || e.properties[b].list)
    return refuse_at_line(st_nff_bad_polygon, e.line, "the edge element needs vertex1 and vertex2");
  color_columns colors(e);
  std::vector<double> v;
  std::vector<long> unused;
  for (long i = 0; i < e.count; ++i) {
    if (status_code st = read_instance(src, e, -1, v, unused)) return st;
    for (int column : {a, b}) {
      // Edge ends are scalars, so they get the whole-number check here rather than inside
      // read_instance.
      if (!whole_index(v[column])) return refuse_here(src, st_bad_face, "bad vertex index");
      if (status_code st = check_index(src, s, static_cast<long>(v[column]))) return st;
    }
    staged_line l{static_cast<int>(v[a]), static_cast<int>(v[b]), staged_default_color};
    if (colors.present()) l.color = colors.of(e, v);
    s.mesh.objects.back().lines.push_back(l);
  }
  return st_ok;
}

status_code read_element_data(value_source& src, const ply_element& e, ply_staging& s) {
  // A counted element with no properties would consume no data, so it is refused.
  if (e.count > 0 && e.properties.empty())
    return refuse_at_line(st_read_error, e.line, "an element with a count needs properties");
  if (e.name == "vertex") return read_vertices(src, e, s);
  if (e.name == "face") return read_faces(src, e, s);
  if (e.name == "edge") return read_edges(src, e, s);
  // Any other element is read only to move past its values.
  std::vector<double> v;
  std::vector<long> unused;
  for (long i = 0; i < e.count; ++i)
    if (status_code st = read_instance(src, e, -1, v, unused)) return st;
  return st_ok;
}

status_code stage_ply(const std::string& text, ply_staging& s) {
  ply_header h;
  if (status_code st = read_ply_header(text, h)) return st;
  for (const ply_element& e : h.elements) {
    // The vertex count is known before any data is read, so faces and edges can check indices
    // against it wherever they appear.
    if (e.name != "vertex") continue;
    // Checked before any array is sized from the count.
    if (e.count > max_vertices_per_object()) {
      char message[160];
      std::snprintf(message, sizeof message, "%ld vertices (%s)", e.count, vertex_limit_text().c_str());
      return refuse_at_line(st_bad_vertex_number, e.line, message);
    }
    s.vertex_count = e.count;
  }
  s.mesh.points.assign(s.vertex_count, vec3{});
  s.point_colors.assign(s.vertex_count, staged_default_color);
  // The object owns every vertex slot, 0 to vertex_count - 1.
  for (int i = 0; i < s.vertex_count; ++i) s.mesh.objects.back().own_points.push_back(i);
  value_source src{text, h.encoding, h.body, h.lines + 1};
  for (const ply_element& e : h.elements)
    if (status_code st = read_element_data(src, e, s)) return st;
  // Faces may come before the vertices, so their colours are settled last.
  if (s.points_colored && !s.faces_colored)
    for (staged_poly& p : s.mesh.objects.back().polys) p.color = mean_color(s, p.corners);
  return st_ok;
}
}  // namespace

object* read_ply_file(const char* path) {
  std::string text;
  if (status_code st = read_whole_file(path, text)) {
    set_load_status(st);
    return nullptr;
  }
  ply_staging s;
  // A single object named by the file stem receives every face and edge.
  s.mesh.objects.push_back(staged_object{file_stem(path), {}, {}, {}});
  if (status_code st = stage_ply(text, s)) {
    set_load_status(st);
    return nullptr;
  }
  return build_staged_mesh(s.mesh);
}
