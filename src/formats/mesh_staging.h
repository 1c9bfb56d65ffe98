// Pieces the OBJ, STL and PLY readers share. A reader first stages the whole
// file (points, polys as point indices, lines, colours) without touching the
// object list; only a file that read completely is built into objects, so a
// refusal never leaves a partial object behind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/mesh.h"
#include "base/status.h"

struct object;

constexpr rgb staged_default_color{255, 255, 255};

struct staged_poly {
  std::vector<int> corners;  // indices into staged_mesh::points
  rgb color = staged_default_color;
  bool both_sides = false;  // seen from both sides (pf_both_sides)
};

struct staged_line {
  int a = 0, b = 0;
  rgb color = staged_default_color;
};

// One object of a file: indices refer to the file-wide point list.
struct staged_object {
  std::string name;
  std::vector<int> own_points;  // points declared while this object was open
  std::vector<staged_poly> polys;
  std::vector<staged_line> lines;
};

struct staged_mesh {
  std::vector<vec3> points;
  std::vector<staged_object> objects;
};

// Builds every staged object into the object list, in order; the last one
// built, or none with the load status set (and every object of this file
// removed again). An object holds, in file order, the points its polys and
// lines use plus the unused points declared while it was open. Polys of more corners than the
// model holds are fanned into triangles, with one console line per object.
// Too many vertices for one object gives 2014, too many polys or lines 2012,
// an empty file 2001.
object* build_staged_mesh(const staged_mesh& mesh);

// Prints "Line %d: <message>\n" on the console and returns code.
status_code refuse_at_line(status_code code, long line, const char* message);
// Prints "Byte %ld: <message>\n" on the console and returns code.
status_code refuse_at_byte(status_code code, long offset, const char* message);

// Reads a whole regular file into text, byte for byte. 0, 1002 when it is no
// regular file or cannot be opened, 1004 when reading fails.
status_code read_whole_file(const char* path, std::string& text);
// read_whole_file for a text format: a UTF-8 byte-order mark is dropped, and
// UTF-16 text is refused with 1004 (the reason kept).
status_code read_whole_text(const char* path, std::string& text);

// The file name of path without directory and extension: the name of an
// object whose file does not name it.
std::string file_stem(const char* path);

// Parses a decimal real that must fill the whole word and be finite.
bool parse_real_word(const std::string& word, double& value);
// Parses a decimal integer that must fill the whole word.
bool parse_long_word(const std::string& word, long& value);
