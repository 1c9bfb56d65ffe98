// gimblet-tool info: for each file, its objects with their counts, bounds,
// centre and the figures of the object statistics, as text or as JSON. A
// file that cannot be read is reported and the others still are; the exit
// status is then 1.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "base/file_access.h"
#include "base/float_chars.h"
#include "model/object.h"
#include "operations/object_statistics.h"
#include "tool/progress_bar.h"
#include "tool/tool_commands.h"
#include "tool/tool_files.h"
#include "tool/tool_session.h"

namespace {

// Reads each file named on the command line in turn and, for every object, gives counts, sides,
// bounds, centre, distances and edge lengths, as text or as one JSON document. run_info settles
// all formats first. describe_file then clears the object list, reads one file, and either prints
// its text at once or appends its JSON entry to a string that run_info prints at the end. A file
// that fails adds an error member and makes the exit status 1, but later files are still read.
const char* const help_text =
    "Usage: gimblet-tool info [--json] [--keep-going] [--type FORMAT] FILE...\n"
    "Describes every object of each FILE: its vertex, poly and line counts, the\n"
    "polys by number of sides, its bounds and centre, the distances of its\n"
    "vertices from the centre and the lengths of its poly edges (an edge of two\n"
    "polys counts for each). The centre is the average of the vertices.\n\n"
    "  --json           one JSON document on stdout, for scripts\n"
    "  --keep-going     when reading a FILE stops at an error after complete\n"
    "                   objects, describe those too (the exit status stays 1)\n"
    "  --type FORMAT    read every FILE as FORMAT (nff, 3d, geo, plg, obj, stl,\n"
    "                   ply, gltf, glb) instead of choosing by extension\n"
    "  --rings N        classic NFF spheres: N rings from pole to pole (2 to\n"
    "                   256; 8 unless given)\n"
    "  --segments N     classic NFF spheres and cones: N segments around (3 to\n"
    "                   256; 16 unless given)\n"
    "  --keep-triangles  glTF: keep the triangles as read instead of pairing\n"
    "                    them into flat quads (coincident corners still weld)\n"
    "  --axes N          glTF: the axes convention, as the editor's axes setting:\n"
    "                    1 Y up (the default), 2 -Y up, 3 Z up\n"
    "  -v, --verbose    the readers' messages on stderr\n"
    "  --max-vertices N  the most vertex slots an object may take (20 to 65535;\n"
    "                    65535 unless given)\n\n"
    "Exit status 0 when every file was read whole, 1 when one was not (its\n"
    "status code and message on stderr, and in the JSON), 2 for a usage error.\n";

// float_to_chars fills a 32-byte buffer, and the string keeps the characters up to the end it
// reports, so no terminator is needed.
std::string number(double v) {
  char buffer[32];
  auto result = float_to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string json_string(const char* text) {
  std::string out = "\"";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == '"' || *p == '\\') {
      out += '\\';
      out += static_cast<char>(*p);
    } else if (*p < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", *p);
      out += escape;
    } else {
      out += static_cast<char>(*p);
    }
  }
  return out + "\"";
}

// Polys by corner count, every count (the editor's statistics stop at 19).
std::map<int, long> polys_by_sides(const object* obj) {
  // A std::map keeps the counts ordered by side count, so both outputs list triangles before
  // quads; only counts that occur get an entry.
  std::map<int, long> sides;
  for (const poly* p = obj->poly; p; p = p->next) ++sides[p->n];
  return sides;
}

std::string json_point(vec3 p) { return "[" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + "]"; }

// Bounds: the extents over every vertex; a single vertex is its own bounds.
void bounds_of(const object_statistics& s, vec3* min, vec3* max) {
  *min = s.has_extents ? s.min : s.center;
  *max = s.has_extents ? s.max : s.center;
}

// The sides member is always present, {} for an object with no polys. Bounds, centre and distances
// appear only when has_distances, and edges only when has_edges, so readers must treat those
// members as optional.
std::string object_json(const object* obj) {
  const object_statistics s = measure_object(obj);
  std::string j = "{\"name\": " + json_string(obj->name) + ", \"vertices\": " + std::to_string(s.vertices) +
                  ", \"polys\": " + std::to_string(s.polys) + ", \"lines\": " + std::to_string(s.lines);
  j += ", \"sides\": {";
  bool first = true;
  for (auto [n, count] : polys_by_sides(obj)) {
    j += std::string(first ? "" : ", ") + "\"" + std::to_string(n) + "\": " + std::to_string(count);
    first = false;
  }
  j += "}";
  if (s.has_distances) {
    vec3 min, max;
    bounds_of(s, &min, &max);
    j += ", \"bounds\": {\"min\": " + json_point(min) + ", \"max\": " + json_point(max) + "}";
    j += ", \"centre\": " + json_point(s.center);
    j += ", \"distances\": {\"nearest\": " + number(s.nearest) + ", \"farthest\": " + number(s.farthest) +
         ", \"average\": " + number(s.average_distance) + "}";
  }
  if (s.has_edges)
    j += ", \"edges\": {\"count\": " + std::to_string(s.edges) + ", \"shortest\": " + number(s.shortest) +
         ", \"longest\": " + number(s.longest) + ", \"average\": " + number(s.average_edge) + "}";
  return j + "}";
}

// Prints the same figures under the same conditions as object_json, one line per group, with the
// name in JSON quoting so odd characters stay visible.
void print_object_text(const object* obj) {
  const object_statistics s = measure_object(obj);
  std::printf("  object %s: %d vertices, %d polys, %d lines\n", json_string(obj->name).c_str(), s.vertices, s.polys,
              s.lines);
  for (auto [n, count] : polys_by_sides(obj)) std::printf("    %ld polys of %d sides\n", count, n);
  if (s.has_distances) {
    vec3 min, max;
    bounds_of(s, &min, &max);
    std::printf("    bounds: x %s .. %s, y %s .. %s, z %s .. %s\n", number(min.x).c_str(), number(max.x).c_str(),
                number(min.y).c_str(), number(max.y).c_str(), number(min.z).c_str(), number(max.z).c_str());
    std::printf("    centre: %s %s %s\n", number(s.center.x).c_str(), number(s.center.y).c_str(),
                number(s.center.z).c_str());
    std::printf("    centre to vertices: nearest %s, farthest %s, average %s\n", number(s.nearest).c_str(),
                number(s.farthest).c_str(), number(s.average_distance).c_str());
  }
  if (s.has_edges)
    std::printf("    poly edges: %ld, shortest %s, longest %s, average %s\n", s.edges, number(s.shortest).c_str(),
                number(s.longest).c_str(), number(s.average_edge).c_str());
}

// The JSON entry's error member: ", \"error\": {...}".
// The line and the reader's words for it when a reader named one, and the
// file's problem when one is known.
std::string error_json(const tool_failure& f) {
  // The message is failure_text of the failure. line and reason are added only for a nonzero line,
  // and problem only for a nonempty reason.
  std::string j = ", \"error\": {\"status\": " + std::to_string(f.code) +
                  ", \"message\": " + json_string(failure_text(f).c_str());
  if (f.line) j += ", \"line\": " + std::to_string(f.line) + ", \"reason\": " + json_string(f.detail.c_str());
  if (!f.reason.empty()) j += ", \"problem\": " + json_string(f.reason.c_str());
  return j + "}";
}

// One file: its text (or JSON entry) on stdout; false when it could not be
// read whole (with --keep-going the objects kept before the error are
// described too).
bool describe_file(const std::string& path, int type, const tool_arguments& a, std::string& json_files) {
  const bool json = a.has("--json");
  // The list is cleared for each file, so only this file's objects are described.
  reset_object_list();
  begin_core_step();
  std::string entry = "{\"file\": " + json_string(path.c_str());
  std::optional<tool_failure> stopped;
  // A throw means nothing was kept: the JSON entry gets the error but no objects member. A
  // returned failure means reading stopped after complete objects, and those are still described.
  try {
    stopped = read_objects(path, type, a, "info");
  } catch (const tool_failure& f) {
    print_step_messages();  // the reader's lines say where it stopped
    report_failure("info", f);
    // The entry is appended even in text mode, where json_files is never printed.
    json_files += (json_files.empty() ? "" : ", ") + entry + error_json(f) + "}";
    return false;
  }
  if (stopped) entry += error_json(*stopped);
  if (json) {
    entry += ", \"objects\": [";
    for (const object* obj = object_list.first_object; obj; obj = obj->next)
      entry += (obj == object_list.first_object ? "" : ", ") + object_json(obj);
    json_files += (json_files.empty() ? "" : ", ") + entry + "]}";
  } else {
    std::printf("%s: %d object%s\n", path.c_str(), object_list.object_count, object_list.object_count == 1 ? "" : "s");
    for (const object* obj = object_list.first_object; obj; obj = obj->next) print_object_text(obj);
  }
  // True only when nothing stopped the read.
  return !stopped;
}

int run_info(const tool_arguments& a) {
  // At least one file, with no upper limit.
  expect_operands(a, 1, SIZE_MAX, "gimblet-tool info [--json] FILE...");
  const bool json = a.has("--json");
  std::vector<int> types;
  // Every format is settled before any file is read, so a bad --type or an unknown extension on
  // any file is a usage error before anything is described.
  for (const std::string& path : a.operands) types.push_back(chosen_format(path, a, "--type", false));
  std::string json_files;
  bool all_read = true;
  progress_begin("reading");
  for (size_t i = 0; i < a.operands.size(); ++i) {
    const double n = static_cast<double>(a.operands.size());
    // Each file gets an equal share of the bar; with three files, the second gets 1/3 to 2/3.
    progress_part(static_cast<double>(i) / n, static_cast<double>(i + 1) / n);
    // &= keeps the loop going after a failed file while remembering the failure for the exit
    // status.
    all_read &= describe_file(a.operands[i], types[i], a, json_files);
  }
  progress_end();
  // In JSON mode nothing reaches stdout until every file is done; the entries, joined by commas,
  // form the files array.
  if (json) std::printf("{\"files\": [%s]}\n", json_files.c_str());
  return all_read ? 0 : 1;
}

}  // namespace

// Value options in the first list, flags in the second.
const tool_command info_command = {"info",
                                   "describe the objects of mesh files",
                                   help_text,
                                   {"--type", "--rings", "--segments", "--axes"},
                                   {"--json", "--keep-going", "--keep-triangles"},
                                   run_info};
