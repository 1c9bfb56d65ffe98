// Where the program finds its files. The resource file: the current
// directory, else the executable's folder, else the installed data folder.
// The options file: "gim.ini" or "gim.opt" in the current directory, else
// "gim.opt" in the user's config folder; it is saved back where it was read,
// or into the config folder when none was read. `file_places` remembers what
// start-up used.
#pragma once
#include <string>
#include <vector>

struct file_places_record {
  std::string resource_file;  // the path the resources were loaded from
  std::string options_file;   // the path the options were read from; "" when none
  // Console lines on the options file's bad values, said once the console opens.
  std::vector<std::string> options_problems;
};

extern file_places_record file_places;

// Forgets the files used (not the executable's folder, a fact of the process).
void reset_file_places();

// Given once by the platform's entry point; "" (the default) when unknown.
void set_executable_folder(const std::string& folder);
const std::string& executable_folder();
// The data folder of an installed program, <prefix>/share/gimblet for an
// executable in <prefix>/bin; "" when the executable's folder is unknown.
std::string installed_data_folder();
// $XDG_CONFIG_HOME/gimblet when that variable holds an absolute path, else
// %APPDATA%\gimblet (Windows), else $HOME/.config/gimblet; "" when none is set.
std::string user_config_folder();

// The first of the resource file's places that holds name; name itself when
// none does, so a failure names the file as the program asked for it.
std::string find_resource_file(const char* name);
// The options files in the order they are tried.
std::vector<std::string> options_file_candidates();
// Where saving the options writes: "gim.opt" in the current directory when
// the options came from there, else the config folder's "gim.opt" (the
// current directory when no config folder is known).
std::string options_save_path();

// Console lines naming the files start-up used from outside the current
// directory (nothing for files found there), then the options file's problems.
void report_files_used();
