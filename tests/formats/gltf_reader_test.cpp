// Reading glTF files other programs write: welding split corners into
// vertices and triangles into quads, every primitive mode, node transforms,
// colours, what is left out, and refusals that name the JSON path.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

#include "formats/format_fixture.h"
#include "formats/gltf_document.h"
#include "formats/gltf_format.h"
#include "formats/gltf_materials.h"
#include "formats/load_save.h"
#include "model/core_settings.h"

namespace {
using nlohmann::json;

// A document built in the test: arrays of numbers become accessors on one
// buffer held as a data URI.
struct gltf_builder {
  // Buffers are left out here and added only by text(), so that the one buffer covers every byte
  // appended before dumping.
  json doc = {{"asset", {{"version", "2.0"}}}, {"bufferViews", json::array()}, {"accessors", json::array()}};
  // The bytes of every accessor, in order; it becomes buffer 0.
  std::string bin;

  // Pads bin to a multiple of 4 so each view starts aligned, adds a view over exactly these bytes
  // and an accessor over that view, and returns the accessor's index. For the cube, 288 position
  // bytes leave indices at offset 288 with no padding.
  int accessor(const void* data, size_t bytes, int component, size_t count, const char* type) {
    while (bin.size() % 4) bin += '\0';
    // The offset is taken before the append, so it points at the first byte of this data.
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", bytes}});
    bin.append(static_cast<const char*>(data), bytes);
    doc["accessors"].push_back({{"bufferView", doc["bufferViews"].size() - 1},
                                {"componentType", component}, {"count", count}, {"type", type}});
    return static_cast<int>(doc["accessors"].size() - 1);
  }
  // Four bytes per float and one count per triple: 12 floats give 4 positions in 48 bytes. 5126 is
  // the component type used for these float triples.
  int positions(const std::vector<float>& v) { return accessor(v.data(), v.size() * 4, 5126, v.size() / 3, "VEC3"); }
  // Two bytes per index and one count per index, with 5123 as the component type for uint16_t
  // data.
  int indices(const std::vector<uint16_t>& v) { return accessor(v.data(), v.size() * 2, 5123, v.size(), "SCALAR"); }
  // One node with one mesh of these primitives.
  void mesh(const json& primitives, const json& node = json::object()) {
    // Replaces any earlier meshes and nodes, so each call leaves exactly one mesh and one node.
    doc["meshes"] = json::array({{{"primitives", primitives}}});
    // The node is copied so that adding "mesh" never changes the caller's JSON.
    json n = node;
    n["mesh"] = 0;
    doc["nodes"] = json::array({n});
  }
  // Works on a copy so the builder can still take accessors after text() has been called.
  std::string text() {
    json d = doc;
    d["buffers"] = json::array({{{"byteLength", bin.size()},
                                 {"uri", "data:application/octet-stream;base64," + encode_base64(bin)}}});
    return d.dump();
  }
};

// A unit cube as exporters write it: 24 corners (four per face, each with
// its face's normal), two triangles per face.
gltf_builder split_cube() {
  gltf_builder b;
  std::vector<float> p;
  std::vector<uint16_t> idx;
  // Each face lists its four corners in order around the face, with the corners of each face kept
  // together.
  const int faces[6][4][3] = {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                              {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
                              {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
  for (int f = 0; f < 6; ++f) {
    for (auto& c : faces[f]) p.insert(p.end(), {float(c[0]), float(c[1]), float(c[2])});
    // The index of face f's first corner: face 2 uses corners 8 to 11 and the triangles (8, 9, 10)
    // and (8, 10, 11).
    const uint16_t s = static_cast<uint16_t>(4 * f);
    idx.insert(idx.end(), {s, uint16_t(s + 1), uint16_t(s + 2), s, uint16_t(s + 2), uint16_t(s + 3)});
  }
  // Positions are made first, so accessor 0 and view 0 hold the 24 corners (288 bytes) and
  // accessor 1 and view 1 the 36 indices (72 bytes); the fault cases depend on this order.
  b.mesh(json::array({{{"attributes", {{"POSITION", b.positions(p)}}}, {"indices", b.indices(idx)}}}));
  return b;
}

class GltfReader : public format_fixture {
 protected:
  // No object and the settings at their defaults, the recorders kept.
  static void fresh() {
    delete_all_objects();
    // A fresh settings record undoes changes such as keep_triangles from an earlier case.
    core_settings = core_settings_record{};
  }
  object* read(const std::string& text, const char* name = "t.gltf") {
    // The text goes to a scratch file under name and is read as .gltf; the result is null when the
    // read is refused.
    return read_mesh_file(ft_gltf, write_text(name, text).c_str());
  }
  // Sides of the object's polys, in order made.
  static std::vector<int> sides(const object* obj) {
    std::vector<int> out;
    // Each side count is put at the front, so the list comes out reversed from the order it is
    // walked.
    for (const poly* p = obj->poly; p; p = p->next) out.insert(out.begin(), p->n);
    return out;
  }
};
}  // namespace

TEST_F(GltfReader, SplitCornersWeldAndTrianglesPairIntoQuads) {
  gltf_builder cube = split_cube();
  const object* obj = read(cube.text());
  ASSERT_NE(obj, nullptr) << take_console();
  // The 24 split corners share 8 positions, and welding leaves one vertex for each.
  EXPECT_EQ(obj->vertices, 8);
  EXPECT_EQ(sides(obj), std::vector<int>(6, 4));
  EXPECT_STREQ(obj->name, "t_1");  // no node or mesh name: the file's
  delete_all_objects();
  // With keep_triangles set, welding still happens but no two triangles are joined: all 12 stay.
  core_settings.keep_triangles = 1;
  obj = read(cube.text());
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->vertices, 8);
  EXPECT_EQ(sides(obj), std::vector<int>(12, 3));
}

TEST_F(GltfReader, OnlyFlatConvexPairsOfOneMaterialBecomeQuads) {
  struct Case {
    const char* what;
    float far_z;  // the fourth corner's height over the first triangle's plane
    float far_x;
    std::vector<int> want;
  };
  const Case cases[] = {{"flat square", 0, 1, {4}},
                        {"bent by a thousandth", 0.001f, 1, {3, 3}},
                        {"flat but concave", 0, 0.2f, {3, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    gltf_builder b;
    // The fourth corner is (1, 1, far_z) for the square and (0.2, 0.2, 0) when concave; its dent
    // at (0.2, 0.2) puts that corner inside the triangle (0,0) (1,0) (0,1).
    const int pos = b.positions({0, 0, 0, 1, 0, 0, c.far_x, c.far_x == 1 ? 1.0f : 0.2f, c.far_z, 0, 1, 0});
    // Two triangles sharing the edge from corner 0 to corner 2; only the square joins them into
    // one four-sided poly.
    b.mesh(json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", b.indices({0, 1, 2, 0, 2, 3})}}}));
    const object* obj = read(b.text());
    ASSERT_NE(obj, nullptr) << take_console();
    EXPECT_EQ(sides(obj), c.want);
  }
}

TEST_F(GltfReader, EveryModeIndexedOrNot) {
  struct Case {
    int mode;
    std::vector<uint16_t> indices;  // none: not indexed
    int polys, lines;
  };
  // Five points: a square's corners and its centre.
  const Case cases[] = {
      {4, {}, 1, 0},                 // 0 1 2, the rest cut off
      {4, {0, 1, 4, 1, 2, 4}, 2, 0}, {5, {0, 1, 3, 2}, 1, 0},  // a strip of two: one quad
      {6, {4, 0, 1, 2, 3}, 3, 0},    {1, {0, 1, 1, 2}, 0, 2},
      {3, {0, 1, 2}, 0, 2},          {2, {0, 1, 2}, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    fresh();
    gltf_builder b;
    // Points 0 to 3 are the square's corners in order and point 4 its centre.
    json primitive = {{"attributes", {{"POSITION", b.positions({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 0.5f, 0})}}},
                      {"mode", c.mode}};
    // With no indices the points are taken in order: under mode 4 the five points make one
    // triangle and two are left over.
    if (!c.indices.empty()) primitive["indices"] = b.indices(c.indices);
    b.mesh(json::array({primitive}));
    const object* obj = read(b.text());
    ASSERT_NE(obj, nullptr) << take_console();
    // Traced with glTF's modes: the fan (4, 0, 1, 2, 3) gives three triangles, the line list
    // (0,1)(1,2) two lines, the strip 0-1-2 two, and the loop over three points three.
    EXPECT_EQ(obj->polys, c.polys);
    EXPECT_EQ(obj->lines, c.lines);
  }
}

TEST_F(GltfReader, NodeTransformsPlaceMeshesAndMirrorsKeepFacing) {
  struct Case {
    json node;
    vec3 first;      // where (0, 0, 0) lands
    vec3 second;     // where (1, 0, 0) lands
    bool turned;     // the winding turned round
  };
  // The rotation is a quarter turn about z written as (x, y, z, w), turning (1, 0, 0) to (0, 1,
  // 0). The matrix is column-major: its first column mirrors x and its last moves x by 5, so (1,
  // 0, 0) lands at 4.
  const Case cases[] = {
      {{{"translation", {1, 2, 3}}}, {1, 2, 3}, {2, 2, 3}, false},
      {{{"scale", {2, 2, 2}}}, {0, 0, 0}, {2, 0, 0}, false},
      {{{"rotation", {0, 0, 0.7071067811865476, 0.7071067811865476}}}, {0, 0, 0}, {0, 1, 0}, false},
      {{{"matrix", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}}}, {5, 0, 0}, {4, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node.dump());
    fresh();
    gltf_builder b;
    const int pos = b.positions({0, 0, 0, 1, 0, 0, 0, 1, 0});
    // One triangle with no indices, so vertex i is point i.
    b.doc["meshes"] = json::array({{{"primitives", json::array({{{"attributes", {{"POSITION", pos}}}}})}}});
    json child = c.node;
    child["mesh"] = 0;
    child["name"] = "placed";
    // The child under a parent that moves nothing, in the scene the file names.
    b.doc["nodes"] = json::array({{{"children", {1}}}, child});
    // Scene 0 lists node 0, the parent, and the child is reached only through its children.
    b.doc["scenes"] = json::array({{{"nodes", {0}}}});
    b.doc["scene"] = 0;
    const object* obj = read(b.text());
    ASSERT_NE(obj, nullptr) << take_console();
    // The object takes the name of the node that places the mesh.
    EXPECT_STREQ(obj->name, "placed");
    const vec3 a = obj->vertex[0].position, d = obj->vertex[1].position;
    for (auto [got, want] : {std::pair{a, c.first}, {d, c.second}}) {
      EXPECT_NEAR(got.x, want.x, 1e-12);
      EXPECT_NEAR(got.y, want.y, 1e-12);
      EXPECT_NEAR(got.z, want.z, 1e-12);
    }
    // A mirror reverses the winding, so the reader turns the corners round to keep the face's
    // facing and the second corner becomes vertex 2.
    EXPECT_EQ(vertex_slot(obj, obj->poly->vertices[1]), c.turned ? 2 : 1);
  }
}

TEST_F(GltfReader, ColoursFromMaterialTimesAveragedVertexColours) {
  gltf_builder b;
  const int pos = b.positions({0, 0, 0, 1, 0, 0, 0, 1, 0});
  const uint8_t colours[] = {255, 0, 0, 255, 255, 255, 0, 255, 0, 0, 255, 255};  // normalised RGBA bytes
  // Three RGBA colours as one byte per channel; 5121 is the component type given for these bytes.
  const int col = b.accessor(colours, sizeof colours, 5121, 3, "VEC4");
  // Normalised bytes are read as 0 to 1, so 255 is 1.
  b.doc["accessors"][col]["normalized"] = true;
  // The base colour factor scales green by half, and doubleSided should become pf_both_sides.
  b.doc["materials"] = json::array({{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 1, 1}}}},
                                     {"doubleSided", true}}});
  b.mesh(json::array({{{"attributes", {{"POSITION", pos}, {"COLOR_0", col}}}, {"material", 0}}}));
  const object* obj = read(b.text());
  ASSERT_NE(obj, nullptr) << take_console();
  // Linear (1, 0.5, 1) times the average (2/3, 1/3, 1/3), as sRGB bytes.
  EXPECT_EQ(obj->poly->color, (rgb{linear_to_srgb(2.0 / 3), linear_to_srgb(0.5 / 3), linear_to_srgb(1.0 / 3)}));
  EXPECT_TRUE(obj->poly->flags & pf_both_sides);
}

TEST_F(GltfReader, LeftOutThingsAreNamedOnce) {
  gltf_builder b;
  const int pos = b.positions({0, 0, 0, 1, 0, 0, 0, 1, 0});
  // Both primitives use the same positions; the second is mode 0 and has nothing the model can
  // hold.
  b.mesh(json::array({{{"attributes", {{"POSITION", pos}}}},
                      {{"attributes", {{"POSITION", pos}}}, {"mode", 0}}}));
  // Animations and images are counted in one line naming what the model cannot hold.
  b.doc["animations"] = json::array({json::object()});
  b.doc["images"] = json::array({json::object()});
  ASSERT_NE(read(b.text()), nullptr);
  const std::string console = take_console();
  EXPECT_NE(console.find("Left out (the model holds no such things): textures, animations."), std::string::npos)
      << console;
  EXPECT_NE(console.find("1 POINTS primitive left out."), std::string::npos) << console;
}

TEST_F(GltfReader, GlbAndBufferFilesBesideReadAsTheSame) {
  gltf_builder cube = split_cube();
  // The same document as .glb: JSON chunk, binary chunk, no uri.
  json d = cube.doc;
  // A buffer with no uri takes its bytes from the GLB binary chunk.
  d["buffers"] = json::array({{{"byteLength", cube.bin.size()}}});
  std::string text = d.dump(), bin = cube.bin;
  while (text.size() % 4) text += ' ';
  while (bin.size() % 4) bin += '\0';
  // The value's four bytes in the host's byte order.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // The total is the 12-byte header plus two 8-byte chunk headers plus both chunks: 28 + JSON
  // length + 360 for the cube.
  const std::string glb = "glTF" + u32(2) + u32(static_cast<uint32_t>(28 + text.size() + bin.size())) +
                          u32(static_cast<uint32_t>(text.size())) + "JSON" + text + u32(static_cast<uint32_t>(bin.size())) +
                          std::string("BIN\0", 4) + bin;
  ASSERT_NE(read_mesh_file(ft_glb, write_text("c.glb", glb).c_str()), nullptr) << take_console();
  // And with the buffer in a file beside it, its name escaped.
  write_text("my cube.bin", cube.bin);
  // The escaped uri must be decoded to the name of the file written just before.
  d["buffers"][0]["uri"] = "my%20cube.bin";
  ASSERT_NE(read(d.dump()), nullptr) << take_console();
  // The .glb object and the .gltf object are both kept.
  EXPECT_EQ(object_count(), 2);
  // The object read last is the one whose buffer came from the file beside it.
  EXPECT_EQ(object_list.last_object->vertices, 8);
}

TEST_F(GltfReader, FaultsAreRefusedWithTheirJsonPath) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    status_code code;
    const char* path;
  };
  // Each case spoils one member of the valid cube; with its accessors and views in the order
  // split_cube made them, counts like 20 and 25 run just past 24 positions or their 288-byte view.
  const Case cases[] = {
      {"no asset", [](json& d) { d.erase("asset"); }, st_bad_gltf, "asset"},
      {"glTF 1", [](json& d) { d["asset"]["version"] = "1.0"; }, st_gltf_unsupported, "asset.version"},
      {"mesh index", [](json& d) { d["nodes"][0]["mesh"] = 3; }, st_bad_gltf, "nodes[0].mesh"},
      {"accessor index", [](json& d) { d["meshes"][0]["primitives"][0]["indices"] = 9; }, st_bad_gltf,
       "meshes[0].primitives[0].indices"},
      {"index past positions", [](json& d) { d["accessors"][0]["count"] = 20; }, st_bad_gltf,
       "meshes[0].primitives[0].indices"},
      {"count past its view", [](json& d) { d["accessors"][0]["count"] = 25; }, st_bad_gltf, "accessors[0]"},
      {"offset past its view", [](json& d) { d["accessors"][1]["byteOffset"] = 2; }, st_bad_gltf, "accessors[1]"},
      {"view past the buffer", [](json& d) { d["bufferViews"][1]["byteLength"] = 4000; }, st_bad_gltf,
       "bufferViews[1]"},
      {"buffer longer than its data", [](json& d) { d["buffers"][0]["byteLength"] = 9999; }, st_bad_gltf,
       "buffers[0].byteLength"},
      {"negative count", [](json& d) { d["accessors"][0]["count"] = -1; }, st_bad_gltf, "accessors[0].count"},
      {"stride too short", [](json& d) { d["bufferViews"][0]["byteStride"] = 8; }, st_bad_gltf, "accessors[0]"},
      {"positions of two numbers", [](json& d) { d["accessors"][0]["type"] = "VEC2"; }, st_bad_gltf, "accessors[0].type"},
      {"quantised positions", [](json& d) { d["accessors"][0]["componentType"] = 5123; }, st_gltf_unsupported,
       "meshes[0].primitives[0].attributes.POSITION"},
      {"sparse", [](json& d) { d["accessors"][0]["sparse"] = json::object(); }, st_gltf_unsupported,
       "accessors[0].sparse"},
      {"draco", [](json& d) { d["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }, st_gltf_unsupported,
       "extensionsRequired[0]"},
      {"node cycle", [](json& d) { d["nodes"][0]["children"] = {0}; d["scenes"] = {{{"nodes", {0}}}}; }, st_bad_gltf,
       "nodes[0]"},
      {"broken base64", [](json& d) { d["buffers"][0]["uri"] = "data:application/octet-stream;base64,A*=="; },
       st_bad_gltf, "buffers[0].uri"},
      {"data URI not base64", [](json& d) { d["buffers"][0]["uri"] = "data:text/plain,AAAA"; }, st_bad_gltf,
       "buffers[0].uri"},
      {"data URI too short to say base64", [](json& d) { d["buffers"][0]["uri"] = "data:,AAAA"; }, st_bad_gltf,
       "buffers[0].uri"},
      {"second buffer's base64 broken",
       [](json& d) {
         // A second buffer with broken base64, used by view 1 so that reading the indices has to
         // decode it.
         d["buffers"].push_back({{"byteLength", 3}, {"uri", "data:;base64,AA*A"}});
         d["bufferViews"][1]["buffer"] = 1;
       },
       st_bad_gltf, "buffers[1].uri"},
      {"missing file", [](json& d) { d["buffers"][0]["uri"] = "gone.bin"; }, st_cant_open, "buffers[0].uri"},
      {"not beside", [](json& d) { d["buffers"][0]["uri"] = "http://example.com/x.bin"; }, st_bad_gltf,
       "buffers[0].uri"},
      {"mode", [](json& d) { d["meshes"][0]["primitives"][0]["mode"] = 9; }, st_bad_gltf,
       "meshes[0].primitives[0].mode"},
      {"zeros without end", [](json& d) { d["accessors"][0].erase("bufferView"); d["accessors"][0]["count"] = 1e9; },
       st_bad_gltf, "accessors[0].count"},
      {"placed without end",
       [](json& d) {
         d["nodes"] = json::array();
         // Each of 300000 nodes places the cube's 24 positions again, for 7.2 million in all, and
         // the refusal names the POSITION attribute.
         for (int i = 0; i < 300000; ++i) d["nodes"].push_back({{"mesh", 0}});
       },
       st_bad_gltf, "meshes[0].primitives[0].attributes.POSITION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    gltf_builder cube = split_cube();
    json d = json::parse(cube.text());
    c.spoil(d);
    // Resetting the status first keeps a code left from an earlier case from passing.
    set_load_status(st_ok);
    EXPECT_EQ(read(d.dump()), nullptr);
    EXPECT_EQ(load_status(), c.code);
    EXPECT_EQ(object_count(), 0);
    // The path must appear followed by a colon, as the console reports it.
    EXPECT_NE(take_console().find(std::string(c.path) + ":"), std::string::npos);
  }
}

// Data URIs read the same wherever the JSON text places them and however
// it spells them: a URI with escapes is the JSON library's to decode.
TEST_F(GltfReader, DataUrisReadHoweverTheTextSpellsThem) {
  // Replaces the first match only, and fails the test when from is absent while still returning
  // the text unchanged.
  const auto replace = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    std::function<std::string(const std::string&)> spell;  // of the text
    const char* fault;                                     // none: reads as the cube
  };
  const auto as_is = [](const std::string& t) { return t; };
  const auto escaped = [](std::string t) {  // every slash, in the media type and the payload
    // Each slash gets a backslash before it; adding 2 steps past the pair so the same slash is not
    // found again.
    for (size_t at = 0; (at = t.find('/', at)) != std::string::npos; at += 2) t.insert(at, 1, '\\');
    return t;
  };
  // Three bytes past the buffer's length (the cube's 360 bytes need no padding), so the payload holds slashes.
  const auto slashes = [](json& d) { d["buffers"][0]["uri"] = d["buffers"][0]["uri"].get<std::string>() + "////"; };
  const Case cases[] = {
      {"as written", [](json&) {}, as_is, nullptr},
      {"data URI text and escaped quotes in a string before",
       [](json& d) { d["asset"]["generator"] = "\"uri\":\"data:;base64,A*A*\" x\\"; }, as_is, nullptr},
      {"indices in a buffer of their own",
       [](json& d) {
         // An exact copy of buffer 0, so the indices read the same bytes from a buffer of their
         // own.
         d["buffers"].push_back(d["buffers"][0]);
         d["bufferViews"][1]["buffer"] = 1;
       },
       as_is, nullptr},
      {"a NUL escaped in a name", [](json& d) { d["nodes"][0]["name"] = std::string("a\0b", 3); }, as_is, nullptr},
      {"slashes escaped", slashes, escaped, nullptr},
      {"slashes escaped and the base64 broken", slashes,
       [&](const std::string& t) { return replace(escaped(t), "base64,", "base64,*"); },
       "buffers[0].uri: a data URI whose base64 text is broken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    json d = json::parse(split_cube().text());
    c.change(d);
    // The spoiled JSON is dumped and then respelled as text.
    const object* obj = read(c.spell(d.dump()));
    if (c.fault) {
      EXPECT_EQ(obj, nullptr);
      EXPECT_NE(take_console().find(c.fault), std::string::npos);
      continue;
    }
    ASSERT_NE(obj, nullptr) << take_console();
    EXPECT_EQ(obj->vertices, 8);
    EXPECT_EQ(sides(obj), std::vector<int>(6, 4));
  }
}

TEST_F(GltfReader, BrokenContainersAndTextAreRefused) {
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  struct Case {
    std::string bytes;
    const char* says;
  };
  // Each case is a truncated or contradictory container: the third is a 12-byte file with no chunk
  // header; the others are 22 bytes long, which the stated total of 999 and the chunk of 20 bytes
  // (12 + 8 + 20 = 40) overrun, and the last starts with a BIN chunk.
  const Case cases[] = {
      {"{\"asset\": ", "(document): is not JSON"},
      {"[1, 2]", "(document): is not a JSON object"},
      {"glTF" + u32(2) + u32(12), "(glb byte 12): the file ends inside the GLB header"},
      {"glTF" + u32(2) + u32(999) + u32(2) + "JSON{}", "(glb byte 8): the length 999 is not the file's"},
      {"glTF" + u32(2) + u32(22) + u32(20) + "JSON{}", "(glb byte 12): a chunk of 20 bytes runs past the end"},
      {"glTF" + u32(2) + u32(22) + u32(2) + std::string("BIN\0{}", 6), "(glb byte 12): the first chunk is not JSON"},
  };
  for (const Case& c : cases) {
    fresh();
    // Every case is read as .glb, JSON text included, and all are refused with st_bad_gltf.
    EXPECT_EQ(read_mesh_file(ft_glb, write_text("b.glb", c.bytes).c_str()), nullptr);
    EXPECT_EQ(load_status(), st_bad_gltf);
    EXPECT_NE(take_console().find(c.says), std::string::npos) << c.says;
  }
}
