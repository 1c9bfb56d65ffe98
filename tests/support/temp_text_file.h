// Temporary files for one test, removed when they go out of scope: a small
// text file of exactly the given bytes, or a new file made through the OS
// boundary and open for writing.
#pragma once
#include <string>

#include "base/os.h"

struct temp_text_file {
  std::string path;
  explicit temp_text_file(const std::string& content);
  ~temp_text_file();
  temp_text_file(const temp_text_file&) = delete;
  temp_text_file& operator=(const temp_text_file&) = delete;
};

struct temp_os_file {
  std::string path;
  os_file file = os_no_file;
  temp_os_file();  // made by os_create_new; file stays os_no_file if that failed
  ~temp_os_file();
  temp_os_file(const temp_os_file&) = delete;
  temp_os_file& operator=(const temp_os_file&) = delete;
  // Closes the file (once) and returns everything it holds.
  std::string close_and_read();
};
