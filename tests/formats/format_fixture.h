// Fixture and helpers for the mesh-format tests: a headless program with an
// empty object list, a scratch directory, and small builders for objects.
#pragma once
#include <string>
#include <vector>

#include "model/object.h"
#include "support/headless_fixture.h"

struct poly_spec {
  std::vector<int> corners;
  rgb color;
};

class format_fixture : public headless_fixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the scratch directory.
  std::string path(const char* name) const;
  // Writes text to a scratch file and returns its path.
  std::string write_text(const char* name, const std::string& text) const;
  static std::string read_text(const std::string& path);
  // Console text since the last call (or since SetUp).
  std::string take_console();
  // Names of the scratch directory's entries, sorted.
  std::vector<std::string> scratch_entries() const;

  std::string dir;

 private:
  size_t console_seen = 0;
};

// An object (appended to the list) with the given vertices and polys; polys
// are added in order, so the last one ends at the head of the list.
object* make_object(const char* name, const std::vector<vec3>& points, const std::vector<poly_spec>& polys);
// An object of n vertices on a spiral and a fan of n - 2 triangles.
object* make_big_object(const char* name, int n);
int object_count();
// Slot indices of a poly's corners.
std::vector<int> corner_slots(const object* obj, const poly* p);
