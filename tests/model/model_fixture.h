// Fixture for the mesh model's tests: the core on its own with one empty
// current object of capacity 500, plus helpers to add elements by slot and to
// read what was printed on the console since the last look.
#pragma once
#include <vector>
#include <string>

#include "model/journal.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "support/core_fixture.h"

class model_fixture : public core_fixture {
 protected:
  object* obj = nullptr;
  size_t console_mark = 0;

  void SetUp() override {
    core_fixture::SetUp();
    obj = new_object(500);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
    console();
  }

  // Console text printed since the previous call.
  std::string console() { return console_since(console_mark); }

  vertex* v(int slot) { return &obj->vertex[slot]; }

  // Adds n vertices at (i, 2i, 3i) for their running numbers, unjournalled.
  void add_vertices(int n, int no_undo = 1) {
    for (int i = 0; i < n; i++) {
      double k = obj->vertices;
      ASSERT_NE(add_vertex(obj, vec3{k, 2 * k, 3 * k}, nullptr, nullptr, 0, no_undo), nullptr);
    }
  }

  poly* add_poly_of(const std::vector<int>& slots, int no_undo = 1, rgb color = {1, 2, 3}) {
    vertex* corners[max_poly_corners];
    int n = 0;
    for (int s : slots) corners[n++] = v(s);
    return add_poly(obj, n, color, corners, no_undo);
  }
};

inline int slot_of(const object* o, const vertex* x) { return vertex_slot(o, x); }
