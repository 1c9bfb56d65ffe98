// What the OBJ, STL and PLY readers share: the model's limits checked before
// anything is built, all objects of a file removed on a failure, and only
// regular files read.
#include <gtest/gtest.h>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "formats/mesh_staging.h"
#include "formats/obj_format.h"
#include "formats/ply_format.h"
#include "formats/stl_format.h"
#include "support/system_facilities.h"

namespace {
class MeshStaging : public format_fixture {};

staged_mesh triangle_mesh(int triangles) {
  staged_mesh m;
  m.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.objects.push_back(staged_object{"kept", {0, 1, 2}, {}, {}});
  m.objects.push_back(staged_object{"many", {}, {}, {}});
  for (int i = 0; i < triangles; ++i) m.objects.back().polys.push_back(staged_poly{{0, 1, 2}, staged_default_color});
  return m;
}
}  // namespace

TEST_F(MeshStaging, PolyCountLimit) {
  object* obj = build_staged_mesh(triangle_mesh(32767));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->polys, 32767);
  delete_all_objects();
  take_console();
  // One more: the object before it goes as well.
  EXPECT_EQ(build_staged_mesh(triangle_mesh(32768)), nullptr);
  EXPECT_EQ(load_status(), st_no_mem_polygons);
  EXPECT_EQ(object_count(), 0);
  EXPECT_NE(take_console().find("Object 'many' has 32768 polys"), std::string::npos);
}

TEST_F(MeshStaging, OnlyRegularFilesAreRead) {
  std::vector<std::string> refused = {dir, path("missing.ply")};
  for (const std::string& device : standard_devices()) refused.push_back(device);
  // Windows has no FIFOs in its folders.
  if (posix_system) {
    refused.push_back(path("pipe.obj"));
    ASSERT_TRUE(make_fifo(refused.back()));
  }
  for (object* (*reader)(const char*) : {read_obj_file, read_stl_file, read_ply_file}) {
    for (const std::string& p : refused) {
      EXPECT_EQ(reader(p.c_str()), nullptr) << p;
      EXPECT_EQ(load_status(), st_cant_open) << p;
    }
  }
  EXPECT_EQ(object_count(), 0);
}
