// Safe replacement of a target file through a temporary file in the same
// directory (a rename within one directory cannot cross file systems).
#include "formats/file_output.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

status_code open_output(output_file& out, const char* target) {
  out = output_file{};
  if (!target || !*target) return st_cant_open;
  out.target = target;
  // A fixed suffix plus a counter: "x" refuses to reuse a file that exists,
  // so a stale temporary from a crashed run is stepped over, never truncated.
  for (int attempt = 0; attempt < 100 && !out.stream; ++attempt) {
    out.temporary = out.target + ".gimtmp" + std::to_string(attempt);
    out.stream = std::fopen(out.temporary.c_str(), "wx");
  }
  if (!out.stream) {
    out.temporary.clear();
    return st_cant_open;
  }
  return st_ok;
}

status_code finish_output(output_file& out) {
  if (!out.stream) return st_write_error;
  bool good = std::fflush(out.stream) == 0 && !std::ferror(out.stream);
  good = std::fclose(out.stream) == 0 && good;
  out.stream = nullptr;
  std::error_code ec;
  if (good) {
    // Keep the permissions of the file being replaced.
    fs::file_status old = fs::status(out.target, ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(out.temporary, old.permissions(), ec);
    ec.clear();
    fs::rename(out.temporary, out.target, ec);
    if (!ec) return st_ok;
  }
  fs::remove(out.temporary, ec);
  return st_write_error;
}

void write_name_token(FILE* f, const char* name) {
  bool quote = name[0] == '\0' || std::strpbrk(name, " \t") != nullptr;
  std::fprintf(f, quote ? "\"%s\"" : "%s", name);
}
