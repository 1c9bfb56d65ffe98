// Temporary files under the system's temporary directory, one name per
// instance (a random number drawn once per test program and a running
// number), written and read in binary mode.
#include "support/temp_text_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {
std::string fresh_path() {
  static const std::string program = std::to_string(std::random_device{}());
  static int serial = 0;
  return (std::filesystem::temp_directory_path() /
          ("gimblet_test_" + program + "_" + std::to_string(++serial) + ".txt"))
      .string();
}
}  // namespace

temp_text_file::temp_text_file(const std::string& content) {
  path = fresh_path();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
}

temp_text_file::~temp_text_file() { std::remove(path.c_str()); }

temp_os_file::temp_os_file() : path(fresh_path()) { os_create_new(path.c_str(), file); }

temp_os_file::~temp_os_file() {
  close_and_read();
  std::remove(path.c_str());
}

std::string temp_os_file::close_and_read() {
  if (file != os_no_file) os_close(file);
  file = os_no_file;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
