// glTF round trips (every axes convention, .gltf with the buffer inside or
// beside it, .glb), what the written document holds, and the colours'
// exact way through linear light.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "formats/format_fixture.h"
#include "formats/gltf_document.h"
#include "formats/gltf_format.h"
#include "formats/gltf_materials.h"
#include "formats/load_save.h"
#include "model/core_settings.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/vertex_limit.h"

namespace {
class Gltf : public format_fixture {
 protected:
  // No object and the settings at their defaults, the recorders kept.
  static void fresh() {
    delete_all_objects();
    core_settings = core_settings_record{};
  }
};

// A house: a quad floor seen from both sides, a concave pentagon wall,
// triangles of two colours, a line, an unused vertex. Coordinates are
// floats, so they must come back exactly.
object* make_house() {
  // Vertex 8 is used by nothing; the polys are the floor quad, the concave pentagon wall, and two
  // triangles sharing one colour.
  object* obj = make_object("house",
                            {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 3, 0}, {2, 1.5, 0}, {4, 3, 0},
                             {2, 5, 2}, {-1.25, 0.5, 7}},
                            {{{0, 1, 2, 3}, {200, 30, 40}},
                             {{0, 4, 5, 6, 1}, {10, 220, 90}},
                             {{4, 7, 6}, {1, 2, 3}},
                             {{3, 2, 7}, {1, 2, 3}}});
  // Walking the list reaches the floor fourth, after the three polys made later.
  obj->poly->next->next->next->flags |= pf_both_sides;  // the floor, made first
  // A line from vertex 3 to vertex 7 with its own colour.
  add_line(obj, &obj->vertex[3], &obj->vertex[7], {9, 8, 7}, 1);
  return obj;
}

struct poly_reading {
  std::vector<int> corners;
  rgb color;
  uint16_t flags;
  bool operator==(const poly_reading&) const = default;
};

std::vector<poly_reading> polys_of(const object* obj) {
  std::vector<poly_reading> out;
  for (const poly* p = obj->poly; p; p = p->next)
    out.insert(out.begin(), {corner_slots(obj, p), p->color, static_cast<uint16_t>(p->flags & pf_both_sides)});
  return out;
}

nlohmann::json document_of(const std::string& path) {
  const std::string bytes = scratch_files::read_bytes(path);
  std::string_view text = bytes;
  std::optional<std::string_view> bin;
  // rfind at 0 tests whether the bytes start with "glTF"; only then are they split to reach the
  // JSON chunk.
  if (bytes.rfind("glTF", 0) == 0) split_glb(bytes, text, bin);
  return nlohmann::json::parse(text.begin(), text.end());
}
}  // namespace

TEST_F(Gltf, RoundTripsKeepVerticesPolysColoursSidesLinesAndNames) {
  struct Case {
    int type;
    int axes;
    bool external;
  };
  // Both containers, three axes conventions, and one .gltf whose buffer is written to h.bin beside
  // it.
  const Case cases[] = {{ft_glb, 1, false}, {ft_gltf, 1, false}, {ft_gltf, 2, true}, {ft_glb, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " axes " + std::to_string(c.axes));
    fresh();
    object* house = make_house();
    make_object("roof tile", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {255, 255, 255}}});
    core_settings.file_axes = static_cast<int16_t>(c.axes);
    core_settings.external_buffer = c.external;
    const std::string file = path(c.type == ft_glb ? "h.glb" : "h.gltf");
    ASSERT_EQ(write_mesh_file(c.type, 1, file.c_str()), st_ok);
    // h.bin must exist only when the buffer is written outside.
    EXPECT_EQ(std::filesystem::exists(path("h.bin")), c.external);
    const std::vector<poly_reading> polys = polys_of(house);
    std::vector<vec3> points;
    for (int i = 0; i < house->vertices; ++i) points.push_back(house->vertex[i].position);
    delete_all_objects();
    ASSERT_NE(read_mesh_file(c.type, file.c_str()), nullptr) << take_console();
    // h.bin is removed once read, so the next case's existence check starts with no file.
    std::filesystem::remove(path("h.bin"));
    ASSERT_EQ(object_count(), 2);
    const object* back = object_list.first_object;
    EXPECT_STREQ(back->name, "house");
    EXPECT_STREQ(back->next->name, "roof tile");
    ASSERT_EQ(back->vertices, static_cast<int>(points.size()));
    // Float coordinates must come back bit for bit, so == is used rather than a tolerance.
    for (size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(back->vertex[i].position == points[i]) << i;
    // The concave pentagon comes back as its three triangles, the rest as they were.
    std::vector<poly_reading> got = polys_of(back);
    // The pentagon comes back as three triangles, two more than the polys written.
    ASSERT_EQ(got.size(), polys.size() + 2);
    EXPECT_EQ(got[0], polys[0]);
    // Readings 1 to 3 are the pentagon's triangles, so only their colour is compared.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(got[i].color, polys[1].color);
    EXPECT_EQ(got[4], polys[2]);
    EXPECT_EQ(got[5], polys[3]);
    ASSERT_EQ(back->lines, 1);
    EXPECT_EQ(vertex_slot(back, back->line->a), 3);
    EXPECT_EQ(vertex_slot(back, back->line->b), 7);
    EXPECT_EQ(back->line->color, (rgb{9, 8, 7}));
  }
}

TEST_F(Gltf, AxesMapUpToGltfYByRotations) {
  const vec3 p{1, 2, 3};
  struct Case {
    int axes;
    vec3 gltf;
  };
  // Axes 2 maps (1, 2, 3) to (1, -2, -3) and axes 3 to (1, 3, -2); axes 7 is expected to map like
  // axes 1.
  const Case cases[] = {{1, {1, 2, 3}}, {2, {1, -2, -3}}, {3, {1, 3, -2}}, {7, {1, 2, 3}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(world_to_gltf(p, c.axes) == c.gltf) << c.axes;
    EXPECT_TRUE(gltf_to_world(c.gltf, c.axes) == p) << c.axes;
    // A rotation keeps handedness: x cross y is still z.
    const vec3 x = world_to_gltf({1, 0, 0}, c.axes), y = world_to_gltf({0, 1, 0}, c.axes);
    // A mirror would make x cross y come out as minus the mapped z.
    EXPECT_TRUE(cross(x, y) == world_to_gltf({0, 0, 1}, c.axes)) << c.axes;
  }
}

TEST_F(Gltf, EverySrgbByteComesBackThroughLinearLight) {
  // All 256 bytes must survive the trip to linear light and back unchanged.
  for (int v = 0; v < 256; ++v) EXPECT_EQ(linear_to_srgb(srgb_to_linear(static_cast<uint8_t>(v))), v);
  // Values outside 0 to 1 are clamped to 0 and 255.
  EXPECT_EQ(linear_to_srgb(-1.0), 0);
  EXPECT_EQ(linear_to_srgb(2.0), 255);
}

TEST_F(Gltf, DocumentHoldsMaterialsNormalsBoundsAndAlignedViews) {
  set_current_object(make_house());
  const std::string file = path("h.gltf");
  ASSERT_EQ(write_mesh_file(ft_gltf, 0, file.c_str()), st_ok);
  const nlohmann::json d = document_of(file);
  EXPECT_EQ(d["asset"]["version"], "2.0");
  for (const auto& m : d["materials"]) {
    EXPECT_EQ(m["pbrMetallicRoughness"]["metallicFactor"], 0.0);
    EXPECT_EQ(m["pbrMetallicRoughness"]["roughnessFactor"], 1.0);
  }
  // The first material is the only one expected to say doubleSided; the second must leave the
  // member out.
  EXPECT_EQ(d["materials"][0]["doubleSided"], true);
  EXPECT_FALSE(d["materials"][1].contains("doubleSided"));
  const auto& position = d["accessors"][d["meshes"][0]["primitives"][0]["attributes"]["POSITION"].get<int>()];
  // Min x -1.25 and max z 7 come only from vertex 8, so the unused vertex is written too.
  EXPECT_EQ(position["min"], nlohmann::json({-1.25, 0, 0}));
  EXPECT_EQ(position["max"], nlohmann::json({4, 5, 7}));
  // Every buffer view starts on a multiple of 4 bytes.
  for (const auto& view : d["bufferViews"]) EXPECT_EQ(view["byteOffset"].get<int>() % 4, 0);
  // Triangles and the line: one primitive per material, modes 4 and 1.
  EXPECT_EQ(d["meshes"][0]["primitives"].size(), 4u);
  EXPECT_EQ(d["meshes"][0]["primitives"][3]["mode"], 1);
}

TEST_F(Gltf, IndicesWidenPast65535Vertices) {
  set_max_vertices(65535);
  struct Case {
    int fan;
    int component;
  };
  for (const Case c : {Case{100, 5123}, Case{30000, 5125}}) {
    fresh();
    set_max_vertices(65535);
    set_current_object(make_big_object("fan", c.fan));
    const std::string file = path("f.glb");
    ASSERT_EQ(write_mesh_file(ft_glb, 0, file.c_str()), st_ok);
    const nlohmann::json d = document_of(file);
    // A 100-vertex fan gets indices of component 5123 and a 30000-vertex fan gets 5125.
    EXPECT_EQ(d["accessors"][d["meshes"][0]["primitives"][0]["indices"].get<int>()]["componentType"], c.component);
    delete_all_objects();
    const object* back = read_mesh_file(ft_glb, file.c_str());
    ASSERT_NE(back, nullptr);
    // Either index width reads back to the fan's vertex count.
    EXPECT_EQ(back->vertices, c.fan);
  }
}

TEST_F(Gltf, NothingToWriteIsRefusedAndNoFileMade) {
  // One vertex and no polys or lines gives nothing to write.
  make_object("points only", {{0, 0, 0}}, {});
  EXPECT_EQ(write_mesh_file(ft_glb, 1, path("e.glb").c_str()), st_nothing_in_file);
  // A refused write must leave no file in the scratch directory.
  EXPECT_TRUE(scratch_entries().empty());
}
