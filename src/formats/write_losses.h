// What a writer leaves out because its format cannot hold it, said as one
// console notice per kind and object, and the refusal of an object that has
// nothing the format holds (a writer never writes a file its own reader
// refuses).
#pragma once
#include "base/status.h"

struct object;

// What a format keeps besides polys.
struct format_holds {
  const char* name;  // "STL"
  bool lines;
  bool points;  // vertices no poly uses
};

// Vertices of obj that no poly uses.
int vertices_outside_polys(const object* obj);
// Notices for the lines and points of obj the format leaves out; 0, or 2001
// with a notice when obj has no poly (the format then holds nothing of it).
status_code note_write_losses(const object* obj, format_holds format);
