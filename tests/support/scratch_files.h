// A scratch folder for one test: made when the test's fixture is built and
// removed with everything in it when the fixture goes, so files a test
// writes never outlive it.
#pragma once
#include <string>
#include <vector>

class scratch_files {
 public:
  scratch_files();
  ~scratch_files();
  scratch_files(const scratch_files&) = delete;
  scratch_files& operator=(const scratch_files&) = delete;

  // Path of a file in the scratch folder.
  std::string path(const char* name) const;
  // Writes text to a scratch file and returns its path.
  std::string write_text(const char* name, const std::string& text) const;
  // A text file the program wrote, with "\n" line ends: on a system whose
  // text files end their lines with CR LF (os_text_crlf) every line must end
  // so, and one ending in LF alone fails the test.
  static std::string read_text(const std::string& path);
  // A file's bytes as they are.
  static std::string read_bytes(const std::string& path);
  // Names of the scratch folder's entries, sorted.
  std::vector<std::string> scratch_entries() const;

  std::string dir;
};
