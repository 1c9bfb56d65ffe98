// Whole-process NFF benchmark driver.
//   nff_roundtrip make FILE        writes FILE: 200 objects of 700 vertices
//                                  and 1,300 triangles each
//   nff_roundtrip copy FILE OUT    reads FILE with the NFF reader and writes
//                                  every object back to OUT
// Prints the time of each phase; the script times the whole process.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {
constexpr int object_count = 200, vertex_count = 700, poly_count = 1300;

int make(const char* path) {
  for (int o = 0; o < object_count; ++o) {
    object* obj = new_object(vertex_count + 20);
    if (!obj) return 1;
    char name[32];
    std::snprintf(name, sizeof name, "part%d", o);
    set_object_name(obj, name);
    for (int i = 0; i < vertex_count; ++i) {
      double a = i * 0.37 + o;
      add_vertex(obj, vec3{100 * std::cos(a), 100 * std::sin(a), i * 0.25}, nullptr, nullptr, 0, 1);
    }
    for (int i = 0; i < poly_count; ++i) {
      int k = i % (vertex_count - 2);
      vertex* corners[3] = {&obj->vertex[k], &obj->vertex[k + 1], &obj->vertex[k + 2]};
      add_poly(obj, 3, rgb{static_cast<uint8_t>(i), 128, static_cast<uint8_t>(o)}, corners, 1);
    }
  }
  return write_nff_all(path) == st_ok ? 0 : 1;
}

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

int copy(const char* in, const char* out) {
  auto t0 = std::chrono::steady_clock::now();
  if (!read_nff_file(in)) {
    std::fprintf(stderr, "read failed: status %d\n", load_status());
    return 1;
  }
  double read_time = seconds_since(t0);
  int objects = 0;
  for (object* o = object_list.first_object; o; o = o->next) ++objects;
  auto t1 = std::chrono::steady_clock::now();
  if (write_nff_all(out) != st_ok) return 1;
  std::printf("objects %d  read %.3f s  write %.3f s\n", objects, read_time, seconds_since(t1));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  int rc = 2;
  if (argc == 3 && std::strcmp(argv[1], "make") == 0) rc = make(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "copy") == 0) rc = copy(argv[2], argv[3]);
  if (rc == 2) std::fprintf(stderr, "usage: nff_roundtrip make FILE | copy FILE OUT\n");
  delete_all_objects();
  return rc;
}
