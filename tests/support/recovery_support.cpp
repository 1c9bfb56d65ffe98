// The recovery tests' shared helpers (support/recovery_support.h).
#include "support/recovery_support.h"

#include <algorithm>
#include <cstring>

#include "app/recovery_files.h"
#include "model/object.h"

namespace {
// Stays 0 until use_test_clock sets a start time.
int64_t test_now = 0;
int64_t test_clock() { return test_now; }

// An order-sensitive 64-bit hash: each byte is XORed in and the sum multiplied, wrapping on
// overflow.
struct fnv {
  uint64_t h = 1469598103934665603ull;
  void add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void add(T v) {
    add(&v, sizeof v);
  }
};
}  // namespace

std::filesystem::path recovery_folder(const std::filesystem::path& session_dir) {
  return session_dir / "state" / "gimblet" / "recovery";
}

std::vector<std::string> recovery_names(const std::filesystem::path& folder, const char* suffix) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& e : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = e.path().filename().string();
    // A name equal to the suffix alone is left out. A missing folder gives an empty list through
    // the error code.
    if (name.size() > std::strlen(suffix) && name.ends_with(suffix)) names.push_back(name);
  }
  // Sorting makes the result independent of the order the directory lists its entries in.
  std::sort(names.begin(), names.end());
  return names;
}

void use_test_clock() {
  // A fixed start makes times in every test begin from the same value.
  test_now = 1000000;
  recovery.clock = test_clock;
}

void advance_clock(int64_t ms) { test_now += ms; }

uint64_t object_digest(const object* obj) {
  fnv d;
  // The name is hashed without its terminator.
  d.add(obj->name, std::strlen(obj->name));
  for (int i = 0; i < obj->vertices; ++i) {
    const vertex& v = obj->vertex[i];
    d.add(v.position.x);
    d.add(v.position.y);
    d.add(v.position.z);
    // Only the selected and hidden bits count, so objects differing in other flag bits share a
    // digest.
    d.add(static_cast<uint16_t>(v.flags & (vf_selected | vf_hidden)));
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    d.add(p->n);
    // Corners are hashed by slot, not by address, so an equal object at other addresses digests
    // the same.
    for (int i = 0; i < p->n; ++i) d.add(vertex_slot(obj, p->vertices[i]));
    d.add(p->color);
    d.add(static_cast<uint16_t>(p->flags & (pf_both_sides | pf_hidden)));
    d.add(p->id);
  }
  for (const line* l = obj->line; l; l = l->next) {
    d.add(vertex_slot(obj, l->a));
    d.add(vertex_slot(obj, l->b));
    d.add(l->color);
    d.add(static_cast<uint16_t>(l->flags & lf_hidden));
  }
  return d.h;
}
