// Reading and writing the options file. Integer settings take the truncated
// real value in their own width, so 3000.9 gives 3000 and 70000 wraps as a
// 16-bit value would.
#include "app/options_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/autosave.h"
#include "app/file_places.h"
#include "app/remembered_options.h"
#include "app/settings.h"
#include "base/file_access.h"
#include "base/number_text.h"
#include "base/word_reader.h"
#include "formats/file_output.h"
#include "model/core_settings.h"
#include "model/vertex_limit.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

namespace {

enum option_kind { ok_flag, ok_int16, ok_int32, ok_double, ok_trunc_double, ok_color, ok_vertex_limit, ok_flag_if_set, ok_autosave, ok_scale };

struct option_entry {
  const char* key;
  option_kind kind;
  void* field;
  // Keys added after the classic set are written only when their value
  // differs from this start-up default, so a default file keeps its lines.
  std::optional<int64_t> quiet_default = std::nullopt;
};

// The keyed settings in the order the file is written.
const option_entry option_table[] = {
      {"assume_poly", ok_flag, &core_settings.assume_poly},     {"crosshair", ok_flag, &view_settings.crosshair},
      {"debug", ok_flag, &view_settings.debug},                 {"default_undo", ok_flag, &core_settings.default_undo},
      {"display_dtool", ok_flag, &view_settings.display_dtool}, {"show_coords", ok_flag, &view_settings.show_coords},
      {"require_allv", ok_flag, &core_settings.require_allv},   {"polys_only", ok_flag, &core_settings.polys_only},
      {"vertices_only", ok_flag, &core_settings.vertices_only}, {"grid_on", ok_flag, &view_settings.grid_on},
      {"grid_lines", ok_flag, &view_settings.grid_lines},       {"grid_snap", ok_flag, &view_settings.grid_snap},
      {"action_buf", ok_int16, &core_settings.action_buf},
      {"operation_buf", ok_int16, &core_settings.operation_buf},
      {"display_depth", ok_int16, &settings.display_depth},     {"custom_display", ok_flag, &settings.custom_display},
      {"vgrid_x", ok_double, &view_settings.vgrid_x},           {"vgrid_y", ok_double, &view_settings.vgrid_y},
      {"sgrid_x", ok_double, &view_settings.sgrid_x},           {"sgrid_y", ok_double, &view_settings.sgrid_y},
      {"pnorm_show", ok_flag, &view_settings.pnorm_show},
      {"pnorm_length", ok_trunc_double, &view_settings.pnorm_length},
      {"vnorm_show", ok_flag, &view_settings.vnorm_show},
      {"vnorm_length", ok_trunc_double, &view_settings.vnorm_length},
      {"axes", ok_int16, &view_settings.axes},                  {"lt_verts", ok_int32, &view_settings.lt_verts},
      {"rot_degrees", ok_int16, &view_settings.rot_degrees},    {"rot_free", ok_flag, &view_settings.rot_free},
      {"show_move_as", ok_flag, &view_settings.show_move_as},   {"bg_color", ok_color, &view_settings.bg_color},
      {"vert_color", ok_color, &view_settings.vert_color},      {"poly_color", ok_color, &view_settings.poly_color},
      {"line_color", ok_color, &view_settings.line_color},      {"grid_color", ok_color, &view_settings.grid_color},
      {"xhair_color", ok_color, &view_settings.xhair_color},    {"aspect", ok_double, &view_settings.aspect},
      // Kept by the model; written only when raised or lowered from 762, so
      // a file saved with the defaults is the same as before the key existed.
      {"max_vertices", ok_vertex_limit, nullptr},
      {"undo_grow", ok_flag, &core_settings.undo_grow, core_settings_record{}.undo_grow},
      {"undo_budget", ok_int32, &core_settings.undo_budget, core_settings_record{}.undo_budget},
      // Imported glTF triangles stay triangles (welded still); written only when set.
      {"keep_triangles", ok_flag_if_set, &core_settings.keep_triangles},
      // Seconds between autosaves, 0 for none; written only when not 30.
      {"autosave", ok_autosave, &settings.autosave_seconds},
      // Whole factor of the windows: "auto" (the screen's), 1, 2 or 3;
      // written only when not auto.
      {"scale", ok_scale, &settings.scale},
};

const option_entry* find_option(const char* key) {
  for (const option_entry& e : option_table)
    if (std::strcmp(e.key, key) == 0) return &e;
  return nullptr;
}

// The plain decimal number at the start of the text; 0 when there is none
// ("nan", "inf" and hexadecimal are not numbers here) or when it overflows.
double leading_real(const char* text) {
  const double v = real_prefix(text);
  return std::isfinite(v) ? v : 0.0;
}

// Truncation toward zero into 64 bits first, so huge values cannot overflow
// the conversion; the narrowing then keeps the low bits as a fixed-width
// store would.
int64_t truncated(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(v);
}

void store_option(const option_entry& e, const char* value) {
  double real = leading_real(value);
  switch (e.kind) {
    case ok_flag:
    case ok_flag_if_set: *static_cast<uint8_t*>(e.field) = static_cast<uint8_t>(truncated(real)); break;
    case ok_int16: *static_cast<int16_t*>(e.field) = static_cast<int16_t>(truncated(real)); break;
    case ok_int32: *static_cast<int32_t*>(e.field) = static_cast<int32_t>(truncated(real)); break;
    case ok_double:
    case ok_trunc_double: *static_cast<double*>(e.field) = real; break;
    case ok_color:
      *static_cast<ui_color*>(e.field) = parse_color_text(value);
      if (e.field == &view_settings.bg_color) settings.bg_color_given = true;
      break;
    case ok_vertex_limit: set_max_vertices(static_cast<long>(std::clamp<int64_t>(truncated(real), 0, INT32_MAX))); break;
    case ok_autosave: *static_cast<int32_t*>(e.field) = clamp_autosave_seconds(truncated(real)); break;
    case ok_scale:
      // A value that is no scale is said, and the setting keeps what it had.
      if (!parse_scale_text(value, *static_cast<int16_t*>(e.field)))
        file_places.options_problems.push_back(std::string("Ignoring scale '") + value +
                                               "' in the options file: 1, 2, 3 or auto.");
      break;
  }
}

int64_t integer_value(const option_entry& e) {
  if (e.kind == ok_flag) return *static_cast<uint8_t*>(e.field);
  if (e.kind == ok_int32) return *static_cast<int32_t*>(e.field);
  return *static_cast<int16_t*>(e.field);
}

void write_option(text_writer& f, const option_entry& e) {
  if (e.quiet_default) {
    if (integer_value(e) != *e.quiet_default) f.format("%s %lld\n", e.key, static_cast<long long>(integer_value(e)));
    return;
  }
  switch (e.kind) {
    case ok_flag: f.format("%s %d\n", e.key, *static_cast<uint8_t*>(e.field)); break;
    case ok_int16: f.format("%s %d\n", e.key, *static_cast<int16_t*>(e.field)); break;
    case ok_int32:  // kept in 32 bits, written in its 16-bit form
      f.format("%s %d\n", e.key, static_cast<int16_t>(*static_cast<int32_t*>(e.field)));
      break;
    case ok_double: f.format("%s %f\n", e.key, *static_cast<double*>(e.field)); break;
    case ok_trunc_double:
      f.format("%s %d\n", e.key, static_cast<int>(truncated(*static_cast<double*>(e.field))));
      break;
    case ok_color: {
      char text[16];
      format_color_text(*static_cast<ui_color*>(e.field), text, sizeof text);
      f.format("%s %s\n", e.key, text);
      break;
    }
    case ok_vertex_limit:
      if (max_vertices() != default_max_vertices) f.format("%s %d\n", e.key, max_vertices());
      break;
    case ok_flag_if_set:
      if (*static_cast<uint8_t*>(e.field)) f.format("%s %d\n", e.key, *static_cast<uint8_t*>(e.field));
      break;
    case ok_autosave:
      if (*static_cast<int32_t*>(e.field) != default_autosave_seconds)
        f.format("%s %d\n", e.key, *static_cast<int32_t*>(e.field));
      break;
    case ok_scale:
      if (*static_cast<int16_t*>(e.field) != 0) f.format("%s %d\n", e.key, *static_cast<int16_t*>(e.field));
      break;
  }
}

int hex_pair(const char* p) {
  char pair[3] = {p[0], p[0] ? p[1] : '\0', '\0'};
  return static_cast<int>(std::strtol(pair, nullptr, 16));
}

}  // namespace

void format_color_text(ui_color c, char* out, size_t size) {
  if (ui_color_is_pen(c))
    std::snprintf(out, size, "0x000000%02x", ui_color_pen_number(c));
  else
    std::snprintf(out, size, "0x%02x%02x%02x%02x", c & 255, (c >> 8) & 255, (c >> 16) & 255, (c >> 24) & 255);
}

ui_color parse_color_text(const char* text) {
  // A decimal pen number is an integer: "1e1" is pen 1.
  if (std::strncmp(text, "0x", 2) != 0) return ui_pen(long_prefix(text) & 0xffff);
  size_t len = std::strlen(text);
  if (len >= 4 && text[3] == '0')
    return ui_pen(static_cast<int>(std::strtoul(text, nullptr, 16) & 0xffff));
  // RGB: red, green and blue are character pairs 5-6, 7-8 and 9-10; pairs
  // missing from a short value read as 0.
  auto pair_at = [&](size_t pos) { return pos < len ? hex_pair(text + pos) : 0; };
  return ui_rgb(pair_at(4), pair_at(6), pair_at(8));
}

namespace {

// Opens the first options file there is into f, remembering its path. 1002
// when none opens; another status when one is there but cannot be read.
status_code open_options_file(FILE*& f, std::string& path) {
  for (const std::string& candidate : options_file_candidates()) {
    const status_code st = open_text_file(candidate.c_str(), f);
    if (st == st_cant_open) continue;
    path = candidate;
    return st;
  }
  return st_cant_open;
}

// Hands each key and its value (null when the line has none) to take, in
// order, and closes the file.
template <typename Take>
void each_option_line(FILE* f, Take take) {
  word_begin(f);
  while (const char* word = next_word(1)) {
    std::string key = word;  // the value read next reuses the line buffer
    if (read_remembered_option(key.c_str())) continue;
    const char* value = next_word(0);
    take(key.c_str(), value);
  }
  std::fclose(f);
}

}  // namespace

status_code read_options() {
  FILE* f = nullptr;
  std::string path;
  const status_code st = open_options_file(f, path);
  if (st == st_cant_open) return st;
  if (st != st_ok) {
    // The user's file is there but unreadable: say so rather than quietly
    // take the next one.
    ui_message(nullptr, "Options file '%s' not read: %s.", path.c_str(), file_problem().c_str());
    return st;
  }
  file_places.options_file = path;
  each_option_line(f, [](const char* key, const char* value) {
    const option_entry* e = find_option(key);
    if (!e)
      ui_message(nullptr, "ignoring unknown option: %s", key);
    else if (value)  // a key without a value on its line is skipped: nothing to store
      store_option(*e, value);
  });
  return st_ok;
}

int16_t scale_in_options_file() {
  FILE* f = nullptr;
  std::string path;
  if (open_options_file(f, path) != st_ok) return 0;
  int16_t scale = 0;
  each_option_line(f, [&scale](const char* key, const char* value) {
    if (std::strcmp(key, "scale") == 0 && value) parse_scale_text(value, scale);
  });
  return scale;
}

status_code write_options() {
  const std::string target = options_save_path();
  // The config folder may not exist yet; when it cannot be made, the open
  // below fails and says so.
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  // Through a temporary beside the target (never a fixed name a planted link
  // could redirect), so a failed write leaves the old file as it was.
  output_file out;
  status_code st = open_output(out, target.c_str());
  if (st == st_ok) {
    for (const option_entry& e : option_table) write_option(out.stream, e);
    out.stream.text(remembered_lines().c_str());
    st = finish_output(out);
  }
  if (st != st_ok)
    ui_console_printf(editor.console, "Can't save the options to '%s': %s (%s).\n", target.c_str(),
                      status_message(st), file_problem().c_str());
  return st;
}
