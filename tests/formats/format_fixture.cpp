// Scratch directory, console capture and object builders for format tests.
#include "model/vertex_limit.h"
#include "formats/format_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>

#include "formats/line_scanner.h"
#include "formats/load_save.h"
#include "base/word_reader.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace fs = std::filesystem;

void format_fixture::SetUp() {
  headless_fixture::SetUp();
  reset_object_list();
  reset_load_save();
  char templ[] = "/tmp/gimfmtXXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  dir = templ;
  take_console();
}

void format_fixture::TearDown() {
  scan_reset();
  word_reset();
  reset_object_list();
  std::error_code ec;
  fs::remove_all(dir, ec);
  headless_fixture::TearDown();
}

std::string format_fixture::path(const char* name) const { return dir + "/" + name; }

std::string format_fixture::write_text(const char* name, const std::string& text) const {
  std::string p = path(name);
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

std::string format_fixture::read_text(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string format_fixture::take_console() {
  std::string all = hl_console_output();
  std::string fresh = all.size() >= console_seen ? all.substr(console_seen) : all;
  console_seen = all.size();
  return fresh;
}

std::vector<std::string> format_fixture::scratch_entries() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

object* make_object(const char* name, const std::vector<vec3>& points, const std::vector<poly_spec>& polys) {
  object* obj = new_object(std::min(static_cast<int>(points.size()) + 20, max_vertices()));
  if (!obj) return nullptr;
  set_object_name(obj, name);
  for (const vec3& p : points) add_vertex(obj, p, nullptr, nullptr, 0, 1);
  for (const poly_spec& s : polys) {
    std::vector<vertex*> corners;
    for (int i : s.corners) corners.push_back(&obj->vertex[i]);
    add_poly(obj, static_cast<int>(corners.size()), s.color, corners.data(), 1);
  }
  return obj;
}

object* make_big_object(const char* name, int n) {
  std::vector<vec3> points;
  for (int i = 0; i < n; ++i) points.push_back(vec3{100 * std::cos(i * 0.1), 100 * std::sin(i * 0.1), i * 0.5});
  std::vector<poly_spec> polys;
  for (int i = 1; i + 1 < n; ++i) polys.push_back({{0, i, i + 1}, rgb{255, 255, 255}});
  return make_object(name, points, polys);
}

int object_count() {
  int n = 0;
  for (object* o = object_list.first_object; o; o = o->next) ++n;
  return n;
}

std::vector<int> corner_slots(const object* obj, const poly* p) {
  std::vector<int> slots;
  for (int i = 0; i < p->n; ++i) slots.push_back(vertex_slot(obj, p->vertices[i]));
  return slots;
}
