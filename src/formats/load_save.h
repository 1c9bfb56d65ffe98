// The load and save front end: asks for a path with the platform's file
// requester (one filter per file type), runs the reader or writer of the
// type and reports a failure in a message box. A load adds objects and makes
// the last one read current; a save marks the current object as saved.
#pragma once
#include "model/status.h"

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
};

// The status a failed reader leaves for the load message (also 2018 from
// add_triangle).
void set_load_status(status_code code);
status_code load_status();
// Back to the start-up state (load status 0).
void reset_load_save();

// Runs the reader of the type on path: the object read, or none with the
// load status set. None with 2015 for a type that has no reader.
object* read_mesh_file(int type, const char* path);
// Runs the writer of the type (NFF and OBJ: every object when every_object
// is set, else the current object) and returns its status; 2015 for an unknown type.
status_code write_mesh_file(int type, int every_object, const char* path);

// The File menu commands. Any other type does nothing.
void load_mesh_file(int type);
void save_mesh_file(int type, int every_object);

// The type whose reader a file name's extension asks for (".nff", ".3d",
// ".geo", ".plg", in any case); 0 when no reader takes that extension.
int mesh_type_of_path(const char* path);
// The readable extensions, as ".nff, .3d, .geo, .plg", for help texts.
const char* readable_extensions();
// Loads a named file as the File menu's load does once a path is chosen, the
// type chosen by mesh_type_of_path; an unknown extension shows the usual load
// problem box with 2015 and changes nothing.
void load_mesh_path(const char* path);
// The exchange format of a path by its extension (".obj", ".stl", ".ply", in
// any case), or 0.
int exchange_type_of(const char* path);
// Import and Export: one requester with a filter per exchange format; the
// chosen name's extension picks the reader or writer (the current object is
// exported), with the outcome shown as for load and save.
void import_mesh_file();
void export_mesh_file();
