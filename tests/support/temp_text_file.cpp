// Temporary files under the system's temporary directory, one name per
// instance (process id and a running number), written in binary mode.
#include "support/temp_text_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

temp_text_file::temp_text_file(const std::string& content) {
  static int serial = 0;
  path = (std::filesystem::temp_directory_path() /
          ("gimblet_test_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".txt"))
             .string();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
}

temp_text_file::~temp_text_file() { std::remove(path.c_str()); }
