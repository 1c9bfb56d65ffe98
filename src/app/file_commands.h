// The File menu's load, save, import and export commands and loading a file
// named on the command line: they ask for a path with the platform's file
// requester (one filter per file type), run the reader or writer of the
// type and report a failure in a message box. A load makes the last object
// read current and fits the view to it; a save marks the current object as
// saved.
#pragma once
#include <string>
#include <vector>

#include "formats/load_save.h"

// The File menu commands. Any other type does nothing.
void load_mesh_file(int type);
void save_mesh_file(int type, int every_object);
// Loads a named file as the File menu's load does once a path is chosen, the
// type chosen by mesh_type_of_path; an unknown extension shows the usual load
// problem box with 2015 and changes nothing.
void load_mesh_path(const char* path);
// Loads the files named on the command line in order; the failures show
// together afterwards, in one box listing each file with its reason.
void load_mesh_paths(const std::vector<std::string>& paths);
// Import and Export: one requester with a filter per exchange format; the
// chosen name's extension picks the reader or writer (the current object is
// exported), with the outcome shown as for load and save.
void import_mesh_file();
void export_mesh_file();
