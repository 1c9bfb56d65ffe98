// glTF through the File menu's Import and Export: every object goes into
// the file, the views' axes setting says which way is up, the options
// file's keep_triangles keeps imported triangles, and a broken file's box
// names the JSON path.
#include <gtest/gtest.h>

#include "app/file_commands.h"
#include "formats/load_save.h"
#include "model/core_settings.h"
#include "support/headless_fixture.h"
#include "support/mesh_builders.h"
#include "support/scratch_files.h"
#include "views/editor_state.h"

namespace {
class GltfFiles : public headless_fixture, public scratch_files {
 protected:
  void SetUp() override {
    headless_fixture::SetUp();
    // A unit square as a quad and a triangle with Z up, beside the start-up object.
    set_current_object(make_object("square", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{{0, 1, 2, 3}, {1, 2, 3}}}));
    make_object("triangle", {{0, 0, 0}, {0, 0, 2}, {0, 1, 0}}, {{{0, 1, 2}, {9, 9, 9}}});
  }
  void export_as(const char* name) {
    hl_queue_file_answer(path(name).c_str());
    export_mesh_file();
  }
  object* import_from(const char* name) {
    hl_queue_file_answer(path(name).c_str());
    import_mesh_file();
    return object_list.current_object;
  }
};
}  // namespace

TEST_F(GltfFiles, ExportTakesEveryObjectAndTheAxesSetting) {
  view_settings.axes = 3;  // Z up
  export_as("scene.glb");
  ASSERT_TRUE(hl_messages().empty()) << hl_last_message();
  const int before = object_count();
  import_from("scene.glb");
  EXPECT_EQ(object_count(), before + 2);
  EXPECT_STREQ(object_list.current_object->name, "triangle");
  EXPECT_TRUE(object_list.current_object->vertex[1].position == (vec3{0, 0, 2}));
  // Read with Y up, the file's up (the objects' Z) comes in as Y.
  view_settings.axes = 1;
  const object* y_up = import_from("scene.glb");
  EXPECT_TRUE(y_up->vertex[1].position == (vec3{0, 2, 0}));
}

TEST_F(GltfFiles, KeepTrianglesSettingKeepsImportedTriangles) {
  export_as("square.gltf");
  struct Case {
    uint8_t keep;
    int quads, triangles;
  };
  for (const Case c : {Case{0, 1, 0}, Case{1, 0, 2}}) {
    core_settings.keep_triangles = c.keep;
    import_from("square.gltf");
    const object* square = nullptr;
    for (const object* o = object_list.first_object; o; o = o->next)
      if (std::string(o->name) == "square") square = o;  // the newest of that name
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->vertices, 4);
    EXPECT_EQ(square->quads, c.quads) << int(c.keep);
    EXPECT_EQ(square->triangles, c.triangles) << int(c.keep);
  }
}

TEST_F(GltfFiles, BrokenFileBoxNamesTheJsonPath) {
  write_text("broken.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 4}], "meshes": []})");
  const int before = object_count();
  import_from("broken.gltf");
  EXPECT_EQ(object_count(), before);
  EXPECT_NE(hl_last_message().find("glTF file does not hold together (error 2019)"), std::string::npos)
      << hl_last_message();
  EXPECT_NE(hl_last_message().find("nodes[0].mesh: meshes[4] does not exist"), std::string::npos);
}
