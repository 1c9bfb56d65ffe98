// The NFF reader: header, then object blocks until the file ends. Each block
// builds a fresh object without journalling; a block that fails deletes its
// own object only. Every count is checked before it sizes anything and every
// poly index is checked against the vertices already read. Material table
// lines ("mtable NAME", Sense8 NFF 3.0) are skipped; polys keep their colours.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/line_scanner.h"
#include "formats/load_messages.h"
#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "formats/reader_support.h"
#include "model/feedback.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {
// Splits "key=value" at its first "="; false when there is no "=".
bool split_assignment(const char* token, std::string& key, const char*& value) {
  const char* eq = std::strchr(token, '=');
  if (!eq) return false;
  key.assign(token, eq);
  value = eq + 1;
  return true;
}

// The scanner's two-line report for a value that is present but unusable.
void report_invalid(const char* subject) { scan_value_error(subject, "invalid"); }

bool begins_like_number(const char* t) {
  if (*t == '+' || *t == '-') ++t;
  if (*t == '.') ++t;
  return std::isdigit(static_cast<unsigned char>(*t)) != 0;
}

// A count line that does not even begin like a number is a line this reader
// does not know: it is named as it stands, not reported as a bad count.
// True after the report; the line's tokens are left as they were.
bool unknown_line_instead_of(const char* subject) {
  const char* t = scan_token();
  scan_unget();
  if (!t || begins_like_number(t)) return false;
  if (load_message_allowed("line not understood")) {
    std::string expected = subject;
    expected[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(expected[0])));
    std::string line = scan_line_text();
    line.erase(0, line.find_first_not_of(" \t"));
    line.erase(line.find_last_not_of(" \t") + 1);
    console_printf("Line %d: '%s' not understood (the %s was expected).\n", scan_line_number(), line.c_str(),
                   expected.c_str());
  }
  return true;
}

// "mtable NAME": a material table, which only says where a renderer finds
// its materials; the polys' own colours stand.
void skip_material_table(const char* name) {
  if (load_message_allowed("Material table ignored"))
    console_printf("Material table '%s' ignored; polygons keep their own colours.\n", name ? name : "");
}

// A hexadecimal token with optional "0x", kept in 32 bits.
bool parse_hex32(const char* token, uint32_t& value) {
  const char* p = token;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
  if (!*p) return false;
  value = 0;
  for (; *p; ++p) {
    int d;
    if (*p >= '0' && *p <= '9') d = *p - '0';
    else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
    else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
    else return false;
    value = value << 4 | static_cast<uint32_t>(d);
  }
  return true;
}

bool read_color(rgb& color) {
  const char* token = scan_token();
  if (!token) {
    scan_value_error("Color", "missing");
    return false;
  }
  uint32_t value;
  if (!parse_hex32(token, value)) {
    report_invalid("Color");
    return false;
  }
  color = nff_decode_color(value, static_cast<int>(std::strlen(token)));
  return true;
}

status_code read_vertex_line(object* obj) {
  scan_skip_line();
  double p[3];
  if (!scan_real3("Vertex coordinate", p)) return st_nff_bad_vertex;
  vec3 normal;
  double uv[2];
  uint16_t flags = 0;
  while (const char* t = scan_token()) {
    if (std::strcmp(t, "rgb") == 0) {
      scan_token();
    } else if (std::strcmp(t, "uv") == 0) {
      // Coordinates with a missing number are reported and not kept.
      if (scan_real("U coordinate", uv[0]) && scan_real("V coordinate", uv[1])) flags |= vf_has_uv;
    } else if (std::strcmp(t, "norm") == 0) {
      double n[3];
      if (scan_real3("vertex normal", n)) {
        normal = vec3{n[0], n[1], n[2]};
        flags |= vf_has_normal;
      }
    }
  }
  return add_vertex(obj, vec3{p[0], p[1], p[2]}, &normal, uv, flags, 1) ? st_ok : st_out_of_memory;
}

struct poly_extras {
  bool both = false;
  std::string name, text;
  uint16_t id = 0;
};

// The attributes after the colour. 0, or 2009 for an unknown assignment or a
// bad id number.
status_code read_poly_attributes(poly_extras& x) {
  while (const char* t = scan_token()) {
    std::string key;
    const char* value;
    if (std::strcmp(t, "both") == 0) {
      x.both = true;
    } else if (t[0] == '_') {
      x.name = t + 1;
    } else if (t[0] == '-') {
      x.text = t + 1;
    } else if (!split_assignment(t, key, value) || !*value) {
      scan_error("Polygon attribute unknown.\n");
    } else if (key == "id") {
      char* end;
      long id = std::strtol(value, &end, 10);
      if (*end) {
        scan_error("ID number invalid.\n");
        return st_nff_bad_polygon;
      }
      x.id = static_cast<uint16_t>(id);
    } else {
      scan_error("Polygon assignment unknown.\n");
      return st_nff_bad_polygon;
    }
  }
  return st_ok;
}

status_code read_poly_line(object* obj) {
  scan_skip_line();
  int16_t k;
  if (unknown_line_instead_of("Number of vertices")) return st_nff_bad_polygon;
  if (!scan_integer("Number of vertices", 10, k)) return st_nff_bad_polygon;
  if (k < 3) {
    scan_error("A polygon cannot have less than 3 vertices.\n");
    return st_nff_bad_polygon;
  }
  if (k > max_poly_corners) {
    char message[80];
    std::snprintf(message, sizeof message, "A polygon in gim cannot have more than %d vertices.\n",
                  max_poly_corners);
    scan_error(message);
    return st_nff_bad_polygon;
  }
  vertex* corners[max_poly_corners];
  for (int i = 0; i < k; ++i) {
    int32_t index;
    if (!scan_integer("Vertex index", 10, index)) return st_nff_bad_polygon;
    if (index < 0 || index >= obj->vertices) return st_missing_vertex;
    corners[i] = &obj->vertex[index];
  }
  rgb color;
  if (!read_color(color)) return st_nff_bad_polygon;
  poly_extras x;
  if (status_code st = read_poly_attributes(x)) return st;
  poly* p = add_poly(obj, k, color, corners, 1);
  if (!p) return st_out_of_memory;
  // The attribute record cuts name and text to their fields.
  p->attributes = new_poly_attributes(x.text.empty() ? nullptr : x.text.c_str(), x.name.c_str());
  if (!p->attributes) return st_out_of_memory;
  if (x.both) p->flags |= pf_both_sides;
  p->id = x.id;
  return st_ok;
}

// The name line's attributes: only "shading=..." is known (and not handled).
status_code read_object_attributes() {
  while (const char* t = scan_token()) {
    std::string key;
    const char* value;
    if (!split_assignment(t, key, value) || !*value) {
      scan_error("Object attribute unknown.\n");
      return st_nff_problem;
    }
    if (key != "shading") {
      scan_error("Object assignment unknown.\n");
      return st_nff_problem;
    }
    if (load_message_allowed("Shading type not handled"))
      console_printf("Shading type not handled: %s\n", value);
  }
  return st_ok;
}

// The count on the current line: 0 with the count, or `bad` for a missing,
// invalid or negative count or a line that is no count at all.
status_code read_count_here(const char* subject, int32_t& count, status_code bad) {
  if (unknown_line_instead_of(subject)) return bad;
  if (!scan_integer(subject, 10, count)) return bad;
  if (count < 0) {
    report_invalid(subject);
    return bad;
  }
  return st_ok;
}

// The count on the next line.
status_code read_count(const char* subject, int32_t& count, status_code bad) {
  scan_skip_line();
  return read_count_here(subject, count, bad);
}

// Reads past the lines after the name line that name a material table and
// stays on the first other line, the vertex count's.
void skip_material_tables() {
  for (;;) {
    scan_skip_line();
    const char* t = scan_token();
    if (!t || std::strcmp(t, "mtable") != 0) break;
    skip_material_table(scan_token());
  }
  // Back to the start of the line, which read_count reads again.
  while (scan_unget()) {
  }
}

status_code read_elements(object* obj) {
  int32_t count;
  skip_material_tables();
  if (status_code st = read_count_here("Number of vertices", count, st_nff_bad_vertex)) return st;
  if (count == 0) return st_nothing_in_file;
  if (status_code st = make_room_for_vertices(obj, count)) return st;
  for (int i = 1; i <= count; ++i) {
    if (i % 40 == 0) feedback.progress(static_cast<double>(i) / count);
    if (status_code st = read_vertex_line(obj)) {
      console_print("Problem scanning vertex.");
      return st;
    }
  }
  if (status_code st = read_count("Number of polygons", count, st_nff_bad_polygon)) return st;
  for (int i = 1; i <= count; ++i) {
    if (i % 40 == 0) feedback.progress(static_cast<double>(i) / count);
    if (status_code st = read_poly_line(obj)) {
      scan_error("Problem scanning polygon.");
      return st;
    }
  }
  return st_ok;
}

object* read_object(status_code& st) {
  const char* name = scan_next_token();
  if (!name) {
    st = st_nff_eof;
    return nullptr;
  }
  // The smallest array: the vertex count, read next, sizes it (a file of
  // many small objects must not reserve hundreds of slots for each).
  object* obj = new_object(min_vertex_capacity);
  if (!obj) {
    st = st_out_of_memory;
    return nullptr;
  }
  set_object_name(obj, name);
  st = read_object_attributes();
  if (st == st_ok) st = read_elements(obj);
  if (st != st_ok) {
    delete_object(obj);
    return nullptr;
  }
  return obj;
}

// After "mtable" in the header: true when a table name follows; otherwise
// the word was an object's name and is put back. An object so named has
// nothing or attributes (key=value) after it.
bool material_table_follows() {
  const char* name = scan_token();
  if (name && !std::strchr(name, '=')) {
    scan_unget();
    return true;
  }
  // Whether or not a token came, the position is two past the word's: back
  // to just after it, as for any other object name.
  scan_unget();
  return false;
}

// Header entries up to the first object name. 0 or 2006.
status_code read_header() {
  for (;;) {
    const char* t = scan_next_token();
    if (!t) return st_nff_bad_viewpoint;
    double v[3];
    if (std::strcmp(t, "viewpos") == 0) {
      if (!scan_real3("Vertex coordinate", v)) return st_nff_bad_viewpoint;
    } else if (std::strcmp(t, "version") == 0) {
      // A missing number is reported by the scanner; there is nothing to show.
      if (scan_real("Version number", v[0])) console_printf(" (NFF version %1.1lf)\n", v[0]);
    } else if (std::strcmp(t, "viewdir") == 0) {
      if (!scan_real3("Viewdirection coordinate", v)) return st_nff_bad_viewpoint;
    } else if (std::strcmp(t, "mtable") == 0 && material_table_follows()) {
      skip_material_table(scan_token());
      while (scan_token()) {
      }
    } else {
      scan_unget();
      return st_ok;
    }
  }
}

object* fail(status_code st) {
  scan_close();
  set_load_status(st);
  return nullptr;
}
}  // namespace

rgb nff_decode_color(uint32_t value, int token_length) {
  if (token_length == 5) {
    return rgb{static_cast<uint8_t>((value >> 8 & 0xf) * 17), static_cast<uint8_t>((value >> 4 & 0xf) * 17),
               static_cast<uint8_t>((value & 0xf) * 17)};
  }
  return rgb{static_cast<uint8_t>(value >> 16 & 0xff), static_cast<uint8_t>(value >> 8 & 0xff),
             static_cast<uint8_t>(value & 0xff)};
}

object* read_nff_file(const char* path) {
  if (status_code st = scan_open_file(path)) {
    set_load_status(st);
    return nullptr;
  }
  const char* magic = scan_next_token();
  if (!magic) return fail(st_nothing_in_file);
  if (std::strcmp(magic, "nff") != 0 && std::strcmp(magic, "s8") != 0) {
    // No magic word: perhaps the classic dialect, which has none.
    scan_close();
    return read_classic_nff_file(path);
  }
  if (status_code st = read_header()) return fail(st);
  int count = 0;
  object* last = nullptr;
  status_code st = st_ok;
  while (object* obj = read_object(st)) {
    ++count;
    last = obj;
  }
  scan_close();
  if (count == 0) {
    console_printf("File '%s' has no objects\n", path);
    set_load_status(st);
    return nullptr;
  }
  if (st != st_nff_eof) {
    // Not a success: the file was not read to its end. The complete objects
    // before the failure stay in the list; the caller decides what to do
    // with them (the editor reports the load as failed).
    console_printf("%s after %d object%s; %s kept.\n", st == st_out_of_memory ? "Out of memory" : "Stopped at an error",
                   count, count > 1 ? "s" : "", count > 1 ? "they are" : "it is");
    set_load_status(st);
    return nullptr;
  }
  console_printf("Loaded %d object%s\n", count, count > 1 ? "s" : "");
  set_load_status(st_ok);
  return last;
}
