// Reading the PLY header: "ply", "format", then "element" lines each followed
// by its "property" lines, up to "end_header". Comments and "obj_info" are
// skipped, and so are lines of other keywords, with a warning; a line that
// looks like a declaration this reader does not know is refused with its
// line, as is any faulty declaration.
#include "formats/ply_header.h"

#include <cstring>

#include "base/file_access.h"
#include "formats/load_messages.h"
#include "formats/mesh_staging.h"
#include "model/feedback.h"

namespace {
struct type_name {
  const char* name;
  ply_type type;
};
constexpr type_name type_names[] = {
    {"char", ply_int8},     {"uchar", ply_uint8},    {"short", ply_int16},     {"ushort", ply_uint16},
    {"int", ply_int32},     {"uint", ply_uint32},    {"float", ply_float32},   {"double", ply_float64},
    {"int8", ply_int8},     {"uint8", ply_uint8},    {"int16", ply_int16},     {"uint16", ply_uint16},
    {"int32", ply_int32},   {"uint32", ply_uint32},  {"float32", ply_float32}, {"float64", ply_float64},
};

bool type_of(const std::string& word, ply_type& type) {
  for (const type_name& t : type_names)
    if (word == t.name) {
      type = t.type;
      return true;
    }
  return false;
}

std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

status_code read_format(const std::vector<std::string>& w, ply_header& h, long line) {
  if (w.size() != 3 || w[2] != "1.0") return refuse_at_line(st_read_error, line, "'format <encoding> 1.0' expected");
  if (w[1] == "ascii") h.encoding = ply_ascii;
  else if (w[1] == "binary_little_endian") h.encoding = ply_little_endian;
  else if (w[1] == "binary_big_endian") h.encoding = ply_big_endian;
  else return refuse_at_line(st_read_error, line, "unknown PLY encoding");
  return st_ok;
}

status_code read_property(const std::vector<std::string>& w, ply_header& h, long line) {
  if (h.elements.empty()) return refuse_at_line(st_read_error, line, "property before any element");
  ply_property p;
  bool good = w.size() == 3 && type_of(w[1], p.type);
  if (w.size() == 5 && w[1] == "list") {
    p.list = true;
    good = type_of(w[2], p.count_type) && type_of(w[3], p.type) && p.count_type != ply_float32 &&
           p.count_type != ply_float64;
  }
  if (!good) return refuse_at_line(st_read_error, line, "bad property declaration");
  p.name = w.back();
  h.elements.back().properties.push_back(p);
  return st_ok;
}

status_code read_element(const std::vector<std::string>& w, ply_header& h, long line) {
  ply_element e;
  if (w.size() != 3 || !parse_long_word(w[2], e.count) || e.count < 0)
    return refuse_at_line(st_read_error, line, "'element <name> <count>' expected");
  for (const ply_element& other : h.elements)
    if (other.name == w[1]) return refuse_at_line(st_read_error, line, "element declared twice");
  e.name = w[1];
  e.line = line;
  h.elements.push_back(e);
  return st_ok;
}

// Words shaped like a declaration under a keyword this reader does not know:
// "<word> <type> <name>", "<word> list <type> <type> <name>", "<word> <name>
// <count>" or "<word> <encoding> <version>". Skipping one could shift every
// value of the body.
bool looks_like_declaration(const std::vector<std::string>& w) {
  ply_type type;
  long count;
  if (w.size() == 3 && (type_of(w[1], type) || parse_long_word(w[2], count))) return true;
  if (w.size() == 3 && (w[1] == "ascii" || w[1] == "binary_little_endian" || w[1] == "binary_big_endian"))
    return true;
  return w.size() == 5 && w[1] == "list" && type_of(w[2], type) && type_of(w[3], type);
}

// A line of a keyword this reader does not know, such as an old exporter's
// "Created by ...": skipped with a warning that names it, unless it looks
// like a declaration.
status_code unknown_header_line(const std::vector<std::string>& w, std::string content, long line) {
  while (!content.empty() && (content.back() == '\r' || content.back() == ' ' || content.back() == '\t'))
    content.pop_back();
  if (looks_like_declaration(w))
    return refuse_at_line(st_read_error, line, ("unknown declaration '" + content + "'").c_str());
  if (load_message_allowed("unknown header line"))
    console_printf("Line %ld: unknown header line '%s' skipped.\n", line, content.c_str());
  return st_ok;
}

status_code read_header_line(const std::string& content, ply_header& h, long line, bool& format_seen) {
  std::vector<std::string> w = words_of(content);
  if (w.empty() || w[0] == "comment" || w[0] == "obj_info") return st_ok;
  if (w[0] == "format") {
    format_seen = true;
    return read_format(w, h, line);
  }
  if (w[0] == "element") return read_element(w, h, line);
  if (w[0] == "property") return read_property(w, h, line);
  return unknown_header_line(w, content, line);
}
}  // namespace

int ply_element::find(const char* property) const {
  for (size_t i = 0; i < properties.size(); ++i)
    if (properties[i].name == property) return static_cast<int>(i);
  return -1;
}

int ply_type_size(ply_type type) {
  static constexpr int sizes[] = {1, 1, 2, 2, 4, 4, 4, 8};
  return sizes[type];
}

status_code read_ply_header(const std::string& text, ply_header& h) {
  bool format_seen = false;
  size_t start = 0;
  if (status_code st = text_start(text.data(), text.size(), start)) return st;
  for (long line = 1;; ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) return refuse_at_line(st_read_error, line, "the header has no 'end_header'");
    std::string content = text.substr(start, end - start);
    start = end + 1;
    if (content.find('\0') != std::string::npos) return refuse_at_line(st_read_error, line, "not a header line");
    std::vector<std::string> w = words_of(content);
    if (line == 1) {
      if (w.size() != 1 || w[0] != "ply") return refuse_at_line(st_read_error, line, "not a PLY file (no 'ply')");
      continue;
    }
    if (!w.empty() && w[0] == "end_header") {
      if (!format_seen) return refuse_at_line(st_read_error, line, "the header has no 'format' line");
      h.body = start;
      h.lines = line;
      return st_ok;
    }
    if (status_code st = read_header_line(content, h, line, format_seen)) return st;
  }
}
