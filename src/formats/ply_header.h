// The PLY header as the reader sees it: the encoding and the declared
// elements with their properties, each property with its value type.
#pragma once
#include <string>
#include <vector>

#include "base/status.h"

enum ply_type : int { ply_int8, ply_uint8, ply_int16, ply_uint16, ply_int32, ply_uint32, ply_float32, ply_float64 };
enum ply_encoding : int { ply_ascii, ply_little_endian, ply_big_endian };

struct ply_property {
  std::string name;
  ply_type type = ply_float32;  // the item type of a list
  bool list = false;
  ply_type count_type = ply_uint8;
};

struct ply_element {
  std::string name;
  long count = 0;
  long line = 0;  // where it was declared, for messages
  std::vector<ply_property> properties;
  int find(const char* property) const;  // its position, or -1
};

struct ply_header {
  ply_encoding encoding = ply_ascii;
  std::vector<ply_element> elements;
  size_t body = 0;  // offset of the first byte after "end_header" and its line end
  long lines = 0;   // header lines, so text data goes on counting from here
};

// Bytes of one value of the type.
int ply_type_size(ply_type type);
// Reads the header from the start of text (after a UTF-8 byte-order mark):
// 0, or 1004 with a console line (or, for UTF-16 text, the reason kept).
status_code read_ply_header(const std::string& text, ply_header& header);
