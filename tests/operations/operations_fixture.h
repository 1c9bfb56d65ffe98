// Fixtures for the mesh operation tests: the core on its own with one empty
// current object, plus helpers to add elements and read the console.
// operations_fixture's journal is large enough that no overflow question gets
// in the way; current_object_fixture keeps the default journal and adds
// vertices by position.
#pragma once
#include <initializer_list>
#include <string>

#include "model/core_settings.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "operations/mesh_corpus.h"
#include "support/core_fixture.h"

class operations_fixture : public core_fixture {
 protected:
  object* obj = nullptr;

  void SetUp() override {
    core_fixture::SetUp();
    core_settings.action_buf = 32767;  // the largest ring
    obj = new_object(50);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
    console();
  }

  // Adds an unjournalled vertex; its slot is the returned value.
  int add(double x, double y, double z) {
    add_vertex(obj, vec3{x, y, z}, nullptr, nullptr, 0, 1);
    return obj->vertices - 1;
  }
  vertex* v(int slot) { return &obj->vertex[slot]; }
  poly* face(std::initializer_list<int> slots) {
    vertex* corners[16];
    int n = 0;
    for (int s : slots) corners[n++] = v(s);
    return add_poly(obj, n, rgb{10, 20, 30}, corners, 1);
  }
  void build(const char* name) { build_mesh(obj, corpus(name)); }

  // Console text printed since the previous call.
  std::string console() { return console_since(seen_); }

 private:
  size_t seen_ = 0;
};

// The current object reached as obj(), with the default journal and room
// for 500 vertices.
class current_object_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    object* o = new_object(500);
    ASSERT_NE(o, nullptr);
    set_current_object(o);
    console();
  }

  object* obj() const { return object_list.current_object; }
  // Adds an unjournalled vertex at a world point.
  vertex* add(double x, double y, double z) { return add_vertex(obj(), vec3{x, y, z}, nullptr, nullptr, 0, 1); }
  // Console text printed since the previous call.
  std::string console() { return console_since(seen_); }

 private:
  size_t seen_ = 0;
};

void expect_near(vec3 got, vec3 want, double tolerance = 1e-9);

inline int count_polys_with(const object* o, int corners) {
  int n = 0;
  for (const poly* p = o->poly; p; p = p->next) n += p->n == corners;
  return n;
}
