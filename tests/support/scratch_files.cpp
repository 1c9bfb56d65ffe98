// The scratch folder under /tmp, unique per fixture.
#include "support/scratch_files.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

scratch_files::scratch_files() {
  char name[] = "/tmp/gimfmtXXXXXX";
  if (!mkdtemp(name)) throw std::runtime_error("no scratch folder");
  dir = name;
}

scratch_files::~scratch_files() {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

std::string scratch_files::path(const char* name) const { return dir + "/" + name; }

std::string scratch_files::write_text(const char* name, const std::string& text) const {
  std::string p = path(name);
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

std::string scratch_files::read_text(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> scratch_files::scratch_entries() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
