// The scratch folder in the system's temporary folder, unique per fixture:
// a new folder of a random name, never one that was there before.
#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/os.h"

namespace fs = std::filesystem;

scratch_files::scratch_files() {
  std::random_device random;
  const fs::path temp = fs::temp_directory_path();
  // create_directory returns false for a folder that already exists, so only one made now is used.
  // Up to 100 random names are tried.
  for (int tries = 0; tries < 100 && dir.empty(); ++tries) {
    const fs::path made = temp / ("gimfmt" + std::to_string(random()));
    if (fs::create_directory(made)) dir = made.string();
  }
  if (dir.empty()) throw std::runtime_error("no scratch folder");
}

// Errors are collected rather than thrown, because a destructor must not throw.
scratch_files::~scratch_files() {
  std::error_code ec;
  // Windows removes no read-only file: give each back its owner's write bit.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link's target outside the folder keeps its
    // permissions.
    if (it->symlink_status().type() == fs::file_type::regular)
      fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  fs::remove_all(dir, ec);
}

std::string scratch_files::path(const char* name) const { return dir + "/" + name; }

std::string scratch_files::write_text(const char* name, const std::string& text) const {
  std::string p = path(name);
  // Binary mode keeps the text's line ends exactly as given.
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

std::string scratch_files::read_text(const std::string& p) {
  const std::string raw = read_bytes(p);
  // Where text lines end in LF, the bytes are the text.
  if (!os_text_crlf) return raw;
  std::string text;
  for (size_t i = 0; i < raw.size(); ++i) {
    // Only a CR directly before an LF is dropped, and a lone CR is kept: "a\r\nb\n" becomes
    // "a\nb\n", and the final LF fails the test.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) ADD_FAILURE() << p << ": a line ends in LF alone";
    text += raw[i];
  }
  return text;
}

std::string scratch_files::read_bytes(const std::string& p) {
  // A missing file yields an empty string.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> scratch_files::scratch_entries() const {
  std::vector<std::string> names;
  // Without an error code, a missing folder throws filesystem_error.
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
