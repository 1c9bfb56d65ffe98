// Wavefront OBJ: text with file-wide vertex numbers from 1 (negative numbers
// count back from the last vertex read), objects started by "o" or "g", and
// poly colours as the diffuse colour ("Kd") of materials in an .mtl file
// beside the OBJ file.
#pragma once
#include <string>

#include "base/status.h"

struct object;

// The .mtl file that goes with an OBJ path: the same path with ".mtl" in
// place of its extension.
std::string obj_material_path(const char* obj_path);

// The object, with its colours in the .mtl beside it: 0, 2001 (no vertices),
// 1002 (cannot create), 1003 (write failed).
status_code write_obj_file(const object* obj, const char* path);
// Every object that has vertices, in list order, each as an "o" object; 2001
// when no object has any.
status_code write_obj_all(const char* path);
// The last object read (every object of the file in the list), or none with
// the load status set and no object of the file left.
object* read_obj_file(const char* path);
