// The name a save requester hands back: a typed file name without an
// extension gets the extension of the requester's pattern, so the file is
// found again by the load requester's filter of the same type.
#include <string>

#include "toolkit/toolkit_private.h"

std::string ui_extension_of_pattern(const char* pattern) {
  std::string p = pattern ? pattern : "";
  p = p.substr(0, p.find(';'));  // the first of several patterns
  if (p.size() < 3 || p.compare(0, 2, "*.") != 0 || p.find_first_of("*?[", 2) != std::string::npos) return {};
  return p.substr(1);
}

std::string ui_with_save_extension(const std::string& path, const char* pattern) {
  const std::string ext = ui_extension_of_pattern(pattern);
  const size_t name = path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
  if (ext.empty() || name >= path.size() || path.find('.', name) != std::string::npos) return path;
  return path + ext;
}
