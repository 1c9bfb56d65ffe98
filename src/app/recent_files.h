// The File menu's "Recent" items: the last files loaded or saved, most
// recent first, each once (by its absolute path), kept in the options file
// as "recent" lines. Invariant: at most recent_file_count paths, no two equal.
#pragma once
#include <string>
#include <vector>

constexpr int recent_file_count = 8;

struct recent_files_record {
  std::vector<std::string> paths;  // absolute, most recent first
};

extern recent_files_record recent_files;

void reset_recent_files();

// The absolute, normalised form of path under which the list keeps it.
std::string recent_file_key(const char* path);
// Puts the file first (moving it up when listed; the ninth goes), shows the
// list in the File menu and keeps it in the options file.
void note_recent_file(const char* path);
// A "recent" line of the options file, added last; false (nothing added)
// when the list is full, the path is relative or already listed.
bool add_recent_file_option(const std::string& path);
// Shows the list in the File menu: "N name" for each file, the empty slots
// greyed.
void show_recent_files();
// The File menu's Recent item of that slot: loads its file as a file named
// on the command line is loaded; a file that is no longer there is said so
// and taken off the list.
void open_recent_file(int slot);
