// Reading, writing and updating the remembered lines of the options file.
// The update reads the whole file and writes it back through the atomic
// writer, so a failed update leaves the file as it was.
#include "app/remembered_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_places.h"
#include "app/recent_files.h"
#include "app/window_places.h"
#include "base/file_access.h"
#include "base/os.h"
#include "base/word_reader.h"
#include "formats/file_output.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

remembered_options_record remembered_options;

void reset_remembered_options() { remembered_options = remembered_options_record{}; }

namespace {

constexpr const char* recent_key = "recent";
constexpr const char* objlist_key = "objlist_window";
constexpr const char* console_key = "console_window";
// The word reader takes lines of at most 255 characters.
constexpr size_t longest_line = 250;

bool is_remembered_key(const std::string& key) { return key == recent_key || key == objlist_key || key == console_key; }

bool whole_int16(const std::string& word, int16_t& value) {
  const char* end = word.data() + word.size();
  int v = 0;
  auto [stop, failed] = std::from_chars(word.data(), end, v);
  if (failed != std::errc() || stop != end || v < -32768 || v > 32767) return false;
  value = static_cast<int16_t>(v);
  return true;
}

// Four whole numbers, the size at least one pixel each way, and the scale
// they were taken at (1 to 4; 1 when left out).
bool read_place(const std::vector<std::string>& words, ui_rect& r, int16_t& scale) {
  int16_t v[5] = {0, 0, 0, 0, 1};
  if (words.size() != 4 && words.size() != 5) return false;
  for (size_t i = 0; i < words.size(); ++i)
    if (!whole_int16(words[i], v[i])) return false;
  if (v[2] < 1 || v[3] < 1 || v[4] < 1 || v[4] > 4) return false;
  r = {v[0], v[1], v[2], v[3]};
  scale = v[4];
  return true;
}

// One absolute path; a ninth or repeated file is no fault and is dropped.
bool read_recent(const std::vector<std::string>& words) {
  if (words.size() != 1 || !std::filesystem::path(words[0]).is_absolute()) return false;
  add_recent_file_option(words[0]);
  return true;
}

// A path the word reader reads back whole: quoted, so no quote inside, and
// the line short enough.
bool writable_path(const std::string& path) {
  return path.find_first_of("\"\r\n") == std::string::npos && path.size() + 10 <= longest_line;
}

std::string place_line(const char* key, const ui_rect& r, int scale) {
  char line[80];
  if (scale == 1)
    std::snprintf(line, sizeof line, "%s %d %d %d %d\n", key, r.x, r.y, r.w, r.h);
  else
    std::snprintf(line, sizeof line, "%s %d %d %d %d %d\n", key, r.x, r.y, r.w, r.h, scale);
  return line;
}

// The file's bytes; false (reason kept) when it is there but unreadable.
bool read_whole(const std::string& path, std::string& bytes, bool& exists) {
  bytes.clear();
  os_entry entry;
  exists = !(os_inspect(path.c_str(), entry) == 0 && entry.kind == os_kind::missing);
  if (!exists) return true;
  FILE* f = open_text_input(path.c_str());
  if (!f) return false;
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) set_file_problem("read error");
  return ok;
}

// The first word of a line (after a byte-order mark at the file's start).
std::string first_word(const std::string& line, bool file_start) {
  size_t at = file_start && line.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return "";
  const size_t end = line.find_first_of(" \t\r\n", at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Every line of the file except the remembered ones, as they were; the last
// one given a line end when it had none.
std::string other_lines(const std::string& bytes, const std::string& line_end) {
  std::string kept;
  for (size_t start = 0; start < bytes.size();) {
    size_t next = bytes.find('\n', start);
    next = next == std::string::npos ? bytes.size() : next + 1;
    const std::string line = bytes.substr(start, next - start);
    if (!is_remembered_key(first_word(line, start == 0))) kept += line;
    start = next;
  }
  if (!kept.empty() && kept.back() != '\n') kept += line_end;
  return kept;
}

// The file's own line end, else the system's.
std::string line_end_of(const std::string& bytes) {
  const size_t lf = bytes.find('\n');
  if (lf == std::string::npos) return os_text_crlf ? "\r\n" : "\n";
  return lf > 0 && bytes[lf - 1] == '\r' ? "\r\n" : "\n";
}

std::string remembered_text(const std::string& line_end) {
  const std::string text = remembered_lines();
  if (line_end == "\n") return text;
  std::string ended;
  for (char c : text) c == '\n' ? ended += line_end : ended += c;
  return ended;
}

void warn_once(const std::string& path) {
  if (remembered_options.warned) return;
  remembered_options.warned = true;
  ui_console_printf(editor.console, "Can't keep the recent files and window places in '%s': %s.\n", path.c_str(),
                    file_problem().empty() ? "not written" : file_problem().c_str());
}

}  // namespace

bool read_remembered_option(const char* key) {
  if (!is_remembered_key(key)) return false;
  std::vector<std::string> words;
  std::string seen = key;
  while (const char* word = next_word(0)) {
    words.emplace_back(word);
    seen += " " + words.back();
  }
  bool good = false;
  if (std::strcmp(key, recent_key) == 0) {
    good = read_recent(words);
  } else {
    const bool list = std::strcmp(key, objlist_key) == 0;
    ui_rect place;
    int16_t scale = 1;
    good = read_place(words, place, scale);
    if (good) {
      (list ? window_places.object_list : window_places.console) = place;
      (list ? window_places.object_list_known : window_places.console_known) = true;
      (list ? window_places.object_list_scale : window_places.console_scale) = scale;
    }
  }
  if (!good) ui_message(nullptr, "ignoring bad option value: %s", seen.c_str());
  return true;
}

std::string remembered_lines() {
  std::string lines;
  for (const std::string& path : recent_files.paths)
    if (writable_path(path)) lines += std::string(recent_key) + " \"" + path + "\"\n";
  if (window_places.object_list_known)
    lines += place_line(objlist_key, window_places.object_list, window_places.object_list_scale);
  if (window_places.console_known) lines += place_line(console_key, window_places.console, window_places.console_scale);
  return lines;
}

status_code update_remembered_options() {
  if (!remembered_options.writing) return st_ok;
  const std::string target = options_save_path();
  std::string old;
  bool exists = false;
  if (!read_whole(target, old, exists)) {
    warn_once(target);
    return st_cant_open;
  }
  const std::string line_end = line_end_of(old);
  const std::string text = other_lines(old, line_end) + remembered_text(line_end);
  if (exists && text == old) return st_ok;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  output_file out;
  status_code st = open_output(out, target.c_str(), output_kind::bytes);
  if (st == st_ok) {
    out.stream.bytes(text.data(), text.size());
    st = finish_output(out);
  }
  if (st != st_ok) warn_once(target);
  return st;
}
