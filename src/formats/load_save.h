// Reading and writing mesh files by type: the file type table and the reader
// or writer of each type. A read adds objects (the editor then makes the
// last one current); nothing here asks the user. The editor's File menu
// commands on top of it are app/file_commands.h.
#pragma once
#include <string>

#include "base/status.h"

struct object;

// File types, as the File menu's commands choose them.
enum mesh_file_type : int {
  ft_nff = 1,
  ft_3d = 2,
  ft_geo = 3,
  ft_plg = 4,
  ft_pov = 5,  // save only
  ft_obj = 6,  // the exchange formats, reached through Import and Export
  ft_stl = 7,
  ft_ply = 8,
  ft_gltf = 9,  // glTF 2.0 as JSON
  ft_glb = 10,  // glTF 2.0 binary
};

// The status a failed reader leaves for the load message (also 2018 from
// add_triangle): core_state.load_status.
void set_load_status(status_code code);
status_code load_status();

// Runs the reader of the type on path: the object read, or none with the
// load status set. None with 2015 for a type that has no reader. A reader
// that stops at an error after complete objects (NFF) returns none too and
// leaves those objects in the list.
object* read_mesh_file(int type, const char* path);
// Runs the writer of the type (NFF, OBJ and glTF: every object when
// every_object is set, else the current object) and returns its status; 2015 for an unknown type.
status_code write_mesh_file(int type, int every_object, const char* path);

// The type's requester text ("(NFF format)") and pattern ("*.nff"); none
// for an unknown type. Readable: a reader exists for it.
const char* mesh_type_text(int type);
const char* mesh_type_pattern(int type);
bool mesh_type_readable(int type);
// Whether one file of the type holds several objects (NFF, OBJ, glTF).
bool mesh_type_holds_several(int type);
// The type whose extension is `extension` ("nff", "3d", ... without the dot,
// in any case, readable or not); 0 for none.
int mesh_type_named(const char* extension);

// The type whose reader a file name's extension asks for (".nff", ".3d",
// ".geo", ".plg", in any case); 0 when no reader takes that extension.
int mesh_type_of_path(const char* path);
// The readable extensions, as ".nff, .3d, .geo, .plg", for help texts.
std::string readable_extensions();
// A load status's message naming the format read: the loading messages were
// written for NFF, so another type's refusal names its own ("PLY file has
// bogus vertex info").
std::string load_status_text(status_code code, int type);
// The exchange format of a path by its extension (".obj", ".stl", ".ply",
// ".gltf", ".glb", in any case), or 0.
int exchange_type_of(const char* path);
