// Safe replacement of a target file through a temporary file in the same
// folder (a rename within one folder cannot cross file systems), the same on
// every system: only the OS boundary differs. Every temporary is created new
// under a fresh random name, never following a link, so a link planted at
// any name is never followed and a stale temporary never blocks a save.
//
// Hard links: the rename gives the target's name a new file, so other hard
// links to the old file keep the old text. This is chosen over writing the
// old file in place, which cannot be made atomic: a save that failed half-way
// would then damage the text behind every one of its names.
#include "formats/file_output.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "base/file_access.h"
#include "base/os.h"

namespace {
constexpr int random_letters = 6;
constexpr int create_attempts = 100;
constexpr int max_link_hops = 40;  // as the Linux kernel's own limit for one path

std::mt19937_64& name_source() {
  static std::mt19937_64 source{std::random_device{}()};
  return source;
}

// The folder part of a path with its trailing separator ("" for a bare name).
std::string folder_part(const std::string& path) {
  size_t cut = path.find_last_of(os_path_separators);
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Follows links from path to the file they finally name (which need not
// exist yet); entry tells what is there. false when the links loop.
bool resolve_links(std::string& path, os_entry& entry) {
  for (int hops = 0; hops < max_link_hops; ++hops) {
    // Nothing known counts as a new file: creating the temporary tells the rest.
    if (os_inspect(path.c_str(), entry) != 0) entry = os_entry{};
    if (entry.kind != os_kind::link || entry.link.empty()) return true;
    path = entry.link;
  }
  set_file_problem("too many levels of symbolic links");
  return false;
}

// An existing target must be a regular file the user may write. A file
// without any write permission counts as read-only even for root, who could
// write it: the bits say the owner wants it kept.
bool target_is_writable(const os_entry& entry) {
  if (entry.kind == os_kind::missing || entry.kind == os_kind::link) return true;  // a new file
  if (entry.kind != os_kind::regular) {
    set_file_problem(not_regular_reason(entry.kind));
    return false;
  }
  if (entry.read_only) {
    set_file_problem("read-only");
    return false;
  }
  return true;
}

void set_folder_problem(int error) {
  switch (error) {
    case EACCES:
    case EPERM: set_file_problem("folder not writable"); break;
    case EROFS: set_file_problem("folder not writable (read-only file system)"); break;
    case ENOENT:
    case ENOTDIR: set_file_problem("folder does not exist"); break;
    case ENOSPC: set_file_problem("disk full"); break;
    default: set_file_problem_from_errno(error);
  }
}

void set_write_problem(int error) {
  if (error == ENOSPC)
    set_file_problem("disk full");
  else
    set_file_problem_from_errno(error);
}

// Removes leftovers of earlier saves of the same target that were killed
// before they finished: names of the target's own temporary pattern.
void remove_stale_temporaries(const std::string& target) {
  std::string folder = folder_part(target);
  std::string prefix = temporary_name_prefix(target.substr(folder.size()));
  std::vector<std::string> names;
  if (os_list_folder(folder, names) != 0) return;
  for (const std::string& name : names)
    if (name.size() == prefix.size() + random_letters && name.compare(0, prefix.size(), prefix) == 0)
      os_remove((folder + name).c_str());
}

void discard(output_file& out) {
  os_remove(out.temporary.c_str());
  out.temporary.clear();
}
}  // namespace

output_file::~output_file() {
  if (stream.file() != os_no_file) abandon_output(*this);
}

std::string temporary_name_prefix(const std::string& target_file_name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : target_file_name) hash = (hash ^ c) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, ".gim-%08x-", hash);
  return text;
}

void seed_temporary_names(uint64_t seed) { name_source().seed(seed); }

std::string next_temporary_name(const std::string& target_file_name) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = temporary_name_prefix(target_file_name);
  for (int i = 0; i < random_letters; ++i) name += letters[name_source()() % (sizeof letters - 1)];
  return name;
}

status_code open_output(output_file& out, const char* target, output_kind kind) {
  if (out.stream.file() != os_no_file) abandon_output(out);
  clear_file_problem();
  out.target.clear();
  out.temporary.clear();
  if (!target || !*target) {
    set_file_problem("no file name");
    return st_cant_open;
  }
  out.target = target;
  os_entry entry;
  if (!resolve_links(out.target, entry) || !target_is_writable(entry)) return st_cant_open;
  std::string folder = folder_part(out.target), name = out.target.substr(folder.size());
  os_file file = os_no_file;
  int error = EEXIST;
  for (int attempt = 0; attempt < create_attempts && error == EEXIST; ++attempt) {
    out.temporary = folder + next_temporary_name(name);
    error = os_create_new(out.temporary.c_str(), file);
  }
  if (error) {
    out.temporary.clear();
    set_folder_problem(error);
    return st_cant_open;
  }
  out.stream.attach(file, kind == output_kind::text && os_text_crlf);
  return st_ok;
}

status_code finish_output(output_file& out) {
  os_file file = out.stream.file();
  if (file == os_no_file) return st_write_error;
  out.stream.flush();
  int error = out.stream.error();
  if (!error) {
    os_copy_metadata(file, out.target.c_str());
    error = out.durable ? os_sync(file) : 0;
  }
  int closing = os_close(out.stream.release());
  if (!error) error = closing;
  if (!error) error = os_replace(out.temporary.c_str(), out.target.c_str());
  if (error) {
    discard(out);
    set_write_problem(error);
    return st_write_error;
  }
  remove_stale_temporaries(out.target);
  out.temporary.clear();
  return st_ok;
}

status_code abandon_output(output_file& out) {
  if (out.stream.file() != os_no_file) os_close(out.stream.release());
  if (!out.temporary.empty()) discard(out);
  if (file_problem().empty()) set_file_problem("the text could not be written");
  return st_write_error;
}

void write_name_token(text_writer& out, const char* name) {
  bool quote = name[0] == '\0' || std::strpbrk(name, " \t") != nullptr;
  if (quote) out.ch('"');
  out.text(name);
  if (quote) out.ch('"');
}
