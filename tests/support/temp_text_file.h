// A small text file written for one test and removed when it goes out of
// scope; its bytes are exactly the given content.
#pragma once
#include <string>

struct temp_text_file {
  std::string path;
  explicit temp_text_file(const std::string& content);
  ~temp_text_file();
  temp_text_file(const temp_text_file&) = delete;
  temp_text_file& operator=(const temp_text_file&) = delete;
};
