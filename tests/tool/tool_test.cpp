// gimblet-tool run as a program on small files: each command's main path,
// usage errors (exit 2), files and operations the core refuses (exit 1 with
// the status code on stderr, no output file left or clobbered), --help, and
// assimp reading what the tool writes with the same counts. The same cases
// run against gimblet-tool.exe in the Windows build (under Wine), where the
// tool's text ends its lines with CR LF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/os.h"
#include "run_program.h"
#include "tool_fixture.h"
#include "support/scratch_files.h"
#include "support/system_facilities.h"

namespace {

// Two objects, a triangle and a square, in one OBJ file.
const char* const two_objects =
    "o tri\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
    "o square\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf 4 5 6 7\n";

TEST_F(Tool, GlobeTesselatedToStlAsInTheManual) {
  ASSERT_EQ(run("generate globe 1 8 12 -o g.obj").status, 0);
  EXPECT_EQ(json_count("g.obj", "vertices"), 86);  // (rings - 1) * segments + 2
  EXPECT_EQ(json_count("g.obj", "polys"), 96);
  ASSERT_EQ(run("apply tesselate 2 g.obj -o t.stl").status, 0);
  const run_result info = run("info t.stl");
  ASSERT_EQ(info.status, 0) << info.err;
  // 24 pole triangles and 72 quads, each into 4; STL holds the quads as two triangles.
  EXPECT_NE(info.out.find("t.stl: 1 object\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("672 polys of 3 sides"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("bounds: x -1 .. 1, y -1 .. 1, z -1 .. 1"), std::string::npos) << info.out;
  EXPECT_EQ(info.err, "");
}

TEST_F(Tool, EveryGeneratorTakesItsRequestersArguments) {
  const struct {
    const char* args;
    long vertices, polys;
  } cases[] = {
      {"tetrahedron 10", 4, 4},
      {"octahedron 10 --radius", 6, 8},
      {"cube 10", 8, 6},
      {"icosahedron 10", 12, 20},
      {"dodecahedron 10", 20, 12},
      {"rhombic-dodecahedron 10", 14, 12},
      {"cuboctahedron 10", 12, 14},
      {"globe 100 8 16", 114, 128},
      {"torus 100 25 12 24", 288, 288},
      {"cylinder 50 100 16", 32, 18},
      {"cylinder 50 100 16 --caps=fan", 34, 48},
      {"cylinder 50 100 16 --caps none", 32, 16},
      {"cone 50 100 16", 17, 17},
      {"box 1 2 3", 8, 6},
  };
  for (const auto& c : cases) {
    const run_result r = run(std::string("generate ") + c.args + " -o s.ply");
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(json_count("s.ply", "vertices"), c.vertices) << c.args;
    EXPECT_EQ(json_count("s.ply", "polys"), c.polys) << c.args;
  }
}

TEST_F(Tool, EveryOperationRunsOnEveryObject) {
  ASSERT_EQ(run("generate cube 2 -o cube.nff").status, 0);
  const struct {
    const char* args;
    long polys;  // of the result; -1 when only success is checked
  } cases[] = {
      {"tesselate 3", 54},
      {"stellate 1", 24},
      {"stellate 1 --direction normal --from mean", 24},
      {"stellate -0.5", 24},  // a negative number is an operand, not an option
      {"extrude 1", 24},  // the polys, their caps and a wall on each cube edge
      {"extrude 1 --direction radial --walls all --axis z", 36},
      {"spin 1 4 --axis y", -1},
      {"merge --distance 0.5 --pairwise", -1},
      {"redundant", 6},
      {"orient", 6},
      {"centre", 6},
      {"spherize", 6},
      {"flip x --about centre", 6},
      {"swap xz", 6},
      {"split-quads", 12},
      {"triangulate", 6},
      {"dual", 8},
  };
  for (const auto& c : cases) {
    const run_result r = run(std::string("apply ") + c.args + " cube.nff -o out.obj");
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.err, "") << c.args;
    if (c.polys >= 0) {
      EXPECT_EQ(json_count("out.obj", "polys"), c.polys) << c.args;
    }
  }
  // Both objects of a file are changed and written.
  write_text("two.obj", two_objects);
  ASSERT_EQ(run("apply tesselate 2 two.obj -o two4.obj").status, 0);
  const std::string text = read_text(path("two4.obj"));
  EXPECT_NE(text.find("o tri\n"), std::string::npos);
  EXPECT_NE(text.find("o square\n"), std::string::npos);
  EXPECT_NE(run("info two4.obj").out.find("4 polys of 3 sides"), std::string::npos);
}

TEST_F(Tool, ConvertChoosesFormatsAndObjects) {
  write_text("g.geo", "3DG1\n4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n4 0 1 2 3 14\n3 0 1 2 12\n");
  ASSERT_EQ(run("convert g.geo g.obj").status, 0);
  EXPECT_EQ(json_count("g.obj", "polys"), 2);
  ASSERT_EQ(run("convert --type geo --in-type obj g.obj back.txt").status, 0);
  EXPECT_EQ(read_text(path("back.txt")).rfind("3DG1\n4\n", 0), 0u);

  write_text("two.obj", two_objects);
  ASSERT_EQ(run("convert two.obj both.nff").status, 0);  // NFF holds several
  EXPECT_NE(run("info both.nff").out.find("both.nff: 2 objects"), std::string::npos);
  const run_result many = run("convert two.obj one.stl");
  EXPECT_EQ(many.status, 2);
  EXPECT_NE(many.err.find("--object"), std::string::npos) << many.err;
  EXPECT_FALSE(exists(path("one.stl")));
  ASSERT_EQ(run("convert two.obj one.stl --object square").status, 0);
  EXPECT_EQ(json_count("one.stl", "polys"), 2);
  ASSERT_EQ(run("convert two.obj 'each-%n.ply'").status, 0);
  EXPECT_EQ(json_count("each-tri.ply", "vertices"), 3);
  EXPECT_EQ(json_count("each-square.ply", "vertices"), 4);
  // A folder separator of this system in a name becomes "_": every file lands here.
  write_text("seps.obj", "o in/a\\b:c\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  ASSERT_EQ(run("convert seps.obj 'each-%n.ply'").status, 0);
  std::string name = "each-in/a\\b:c.ply";
  for (char& c : name)
    if (std::strchr(os_path_separators, c)) c = '_';
  EXPECT_EQ(json_count(name, "vertices"), 3) << name;
  EXPECT_EQ(run("convert two.obj x.stl --object nobody").status, 2);
  // glTF holds every object; --gltf-bin puts the buffer beside it; read back
  // with --keep-triangles the square stays two triangles.
  ASSERT_EQ(run("convert two.obj both.gltf --gltf-bin").status, 0);
  EXPECT_TRUE(exists(path("both.bin")));
  EXPECT_NE(run("info both.gltf").out.find("both.gltf: 2 objects"), std::string::npos);
  EXPECT_EQ(json_total("both.gltf", "polys"), 2);
  EXPECT_NE(run("info --keep-triangles both.gltf").out.find("\"square\": 4 vertices, 2 polys"), std::string::npos);
}

TEST_F(Tool, UsageErrorsExitTwoAndWriteNothing) {
  write_text("two.obj", two_objects);
  const char* const cases[] = {
      "",
      "frobnicate",
      "info",
      "info --colour two.obj",
      "info --type xyz two.obj",
      "info two.txt",
      "convert two.obj",
      "convert two.obj out.pov --in-type pov",
      "generate globe 1 8 12",
      "generate globe 1 8 -o out.obj",
      "generate globe one 8 12 -o out.obj",
      "generate globe 1 8 99999999999 -o out.obj",
      "generate globe 1 1 12 -o out.obj",
      "generate cube -5 -o out.obj",
      "generate torus 100 -25 12 24 -o out.obj",
      "generate cylinder 1 1 8 --caps round -o out.obj",
      "generate box 1 2 3 --radius -o out.obj",
      "generate sphere 1 -o out.obj",
      "generate globe 1 8 12 -o",
      "apply tesselate 30 two.obj -o out.obj",
      "apply tesselate two.obj -o out.obj",
      "apply tesselate 2 two.obj",
      "apply melt two.obj -o out.obj",
      "apply tesselate 2 two.obj -o out.obj --walls all",
      "apply spin 1 0 two.obj -o out.obj",
      "apply flip w two.obj -o out.obj",
      "apply merge --distance -1 two.obj -o out.obj",
      "convert two.obj out.obj --max-vertices 19",
      "convert two.obj out.obj --max-vertices 65536",
      "convert two.obj out.obj --max-vertices many",
      "convert two.obj out.obj --axes 4",
  };
  for (const char* args : cases) {
    const run_result r = run(args);
    EXPECT_EQ(r.status, 2) << args << ": " << r.err;
    EXPECT_FALSE(r.err.empty()) << args;
    EXPECT_FALSE(exists(path("out.obj"))) << args;
  }
}

TEST_F(Tool, RefusalsExitOneWithTheStatusAndLeaveOutputAlone) {
  write_text("bad.obj", "v 0 0 0\nv 1 0 0\nf 1 2 9\n");
  write_text("out.stl", "old contents");
  const struct {
    const char* args;
    const char* code;
    const char* console;  // a line the core printed, or ""
  } cases[] = {
      {"convert missing.obj out.stl", "(error 1002)", "missing.obj"},
      {"convert bad.obj out.stl", "(error 2013)", "Line 3:"},
      {"info bad.obj", "(error 2013)", "Line 3:"},
      {"generate globe 1 100 100 -o out.stl --max-vertices 762", "(error 1001)", "vertices"},
      {"apply tesselate 20 g.obj -o out.stl --max-vertices 762", "(error 1001)", "not enough memory"},
      {"convert big.obj out.stl --max-vertices 762", "(error 2014)", "761"},
      {"generate box 1 1 1 -o sub.stl", "(error 1002)", "not a regular file"},
      {"convert bad.gltf out.stl", "(error 2019)", "nodes[0].mesh: meshes[2] does not exist"},
  };
  write_text("bad.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"mesh": 2}]})");
  ASSERT_EQ(run("generate globe 1 8 12 -o g.obj").status, 0);
  ASSERT_EQ(run("generate globe 1 30 30 -o big.obj").status, 0);  // 872 vertices
  std::filesystem::create_directory(path("sub.stl"));
  for (const auto& c : cases) {
    const run_result r = run(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.code), std::string::npos) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.console), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(read_bytes(path("out.stl")), "old contents") << c.args;
  }
  // One bad file among good ones: the good ones are still described.
  const run_result r = run("info g.obj bad.obj");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("g.obj: 1 object"), std::string::npos);
  EXPECT_NE(r.err.find("bad.obj"), std::string::npos);
}

// Unless told otherwise the tool takes objects up to the model's widest
// limit, far past the editor's default of 762 vertex slots.
TEST_F(Tool, LargeObjectsByDefault) {
  ASSERT_EQ(run("generate globe 1 100 100 -o big.ply").status, 0);
  EXPECT_EQ(json_count("big.ply", "vertices"), 9902);
  ASSERT_EQ(run("generate globe 1 8 12 -o g.obj").status, 0);
  ASSERT_EQ(run("apply tesselate 20 g.obj -o t.stl").status, 0);
  EXPECT_EQ(json_count("t.stl", "vertices"), 33602);
  EXPECT_EQ(run("info t.stl --max-vertices 30000").status, 1);
}

TEST_F(Tool, HelpOnEveryCommand) {
  for (const char* command : {"info", "convert", "generate", "apply"}) {
    const run_result r = run(std::string(command) + " --help");
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_EQ(r.out.rfind(std::string("Usage: gimblet-tool ") + command, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Exit status"), std::string::npos) << command;
  }
  const run_result all = run("--help");
  EXPECT_EQ(all.status, 0);
  for (const char* command : {"info", "convert", "generate", "apply"})
    EXPECT_NE(all.out.find(std::string("  ") + command), std::string::npos);
  EXPECT_EQ(run("--version").out, "gimblet-tool 1.94\n");
}

TEST_F(Tool, InfoJsonCarriesTheStatistics) {
  ASSERT_EQ(run("generate cube 2 -o c.obj").status, 0);
  const run_result r = run("info --json c.obj");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"name\": \"cube\", \"vertices\": 8, \"polys\": 6, \"lines\": 0, \"sides\": {\"4\": 6}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"bounds\": {\"min\": [-1, -1, -1], \"max\": [1, 1, 1]}"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"edges\": {\"count\": 24, \"shortest\": 2, \"longest\": 2, \"average\": 2}"),
            std::string::npos)
      << r.out;
  write_text("bad.obj", "v 0 0 0\nf 1 2 3\n");
  const run_result bad = run("info --json bad.obj");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("\"error\": {\"status\": 2013"), std::string::npos) << bad.out;
}

namespace {
const char* const sense8_cube =
    "nff\nversion 3.0\ncube\nmtable cube.mat\n4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n1\n4 0 1 2 3 0xff0000\n";
const char* const two_solids =
    "solid first\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n"
    "endsolid first\nsolid second\nfacet normal 0 0 1\nouter loop\nvertex 0 0 1\nvertex 1 0 1\nvertex 1 1 1\n"
    "endloop\nendfacet\nfacet normal 0 0 1\nouter loop\nvertex 0 0 1\nvertex 1 1 1\nvertex 0 1 1\nendloop\n"
    "endfacet\nendsolid second\n";
const char* const old_exporter_ply =
    "ply\nformat ascii 1.0\nCreated by OldExporter 2.0\nelement vertex 3\nproperty float x\nproperty float y\n"
    "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n"
    "3 0 1 2\n";
const char* const triangle_obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

std::string utf16_le(const std::string& text) {
  std::string out = "\xff\xfe";
  for (char c : text) out += std::string{c, '\0'};
  return out;
}
}  // namespace

// Files other programs write: what the tool says about each, on stdout and
// (with -v, or on failure) stderr.
TEST_F(Tool, FilesOtherProgramsWrite) {
  write_text("cube.nff", sense8_cube);
  write_text("unknown.nff", "nff\nversion 3.0\ncube\nmaterials cube.mat\n4\n");
  write_text("two.stl", two_solids);
  write_text("old.ply", old_exporter_ply);
  write_text("marked.obj", std::string("\xef\xbb\xbf") + triangle_obj);
  write_text("wide.obj", utf16_le(triangle_obj));
  const struct {
    const char* args;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"info -v cube.nff", 0, "object \"cube\": 4 vertices, 1 polys",
       "Material table 'cube.mat' ignored; polygons keep their own colours."},
      {"info unknown.nff", 1, "",
       "Line 4: 'materials cube.mat' not understood (the number of vertices was expected)."},
      {"info two.stl", 0, "two.stl: 2 objects\n  object \"first\": 3 vertices, 1 polys", ""},
      {"info -v old.ply", 0, "object \"old\": 3 vertices, 1 polys",
       "Line 3: unknown header line 'Created by OldExporter 2.0' skipped."},
      {"info marked.obj", 0, "object \"marked\": 3 vertices, 1 polys", ""},
      {"info wide.obj", 1, "", "cannot read wide.obj: File read error (error 1004); UTF-16 text: save the file as UTF-8"},
  };
  for (const auto& c : cases) {
    const run_result r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << ": " << r.out;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
  }
  EXPECT_NE(run("info two.stl").out.find("  object \"second\": 4 vertices, 2 polys"), std::string::npos);
  EXPECT_EQ(run("info wide.obj").err.find("not a text line"), std::string::npos);
}

// A read that stops at an error after a complete object is a failure: exit
// 1 with the reader's message, nothing written; --keep-going still uses the
// kept object, and the exit status stays 1.
TEST_F(Tool, ReadsThatStopPartWayFail) {
  write_text("half.nff", "nff\ntri\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\nsecond junk\n");
  const char* const stopped = "Line 9: Object attribute unknown.";
  const char* const kept = "cannot read all of half.nff (--keep-going: the 1 object before the error kept)";
  const struct {
    const char* args;
    const char* out;  // "" or a piece of stdout
    const char* err;  // a piece of stderr besides the reader's line
    const char* written;  // the file the command writes; "" when none
    bool is_written;
  } cases[] = {
      {"info half.nff", "", "cannot read half.nff", "", false},
      {"info --keep-going half.nff", "half.nff: 1 object\n  object \"tri\"", kept, "", false},
      {"info --json --keep-going half.nff", "\"error\": {\"status\": 2005", kept, "", false},
      {"convert half.nff out.obj", "", "gimblet-tool convert: cannot read half.nff", "out.obj", false},
      {"convert --keep-going half.nff kept.obj", "", kept, "kept.obj", true},
      {"apply centre half.nff -o out.nff", "", "gimblet-tool apply: cannot read half.nff", "out.nff", false},
      {"apply centre --keep-going half.nff -o kept.nff", "", kept, "kept.nff", true},
  };
  for (const auto& c : cases) {
    const run_result r = run(c.args);
    EXPECT_EQ(r.status, 1) << c.args << ": " << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << ": " << r.out;
    EXPECT_NE(r.err.find(stopped), std::string::npos) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find("(error 2005)"), std::string::npos) << c.args << ": " << r.err;
    if (*c.written) EXPECT_EQ(exists(path(c.written)), c.is_written) << c.args;
  }
  EXPECT_NE(run("info kept.obj").out.find("object \"tri\": 3 vertices, 1 polys"), std::string::npos);
}

// Independent readers: assimp reads the manual's files with the counts the
// tool reports. A missing assimp fails under CI and skips elsewhere.
TEST_F(Tool, AssimpAgreesOnTheCounts) {
  if (!posix_system) GTEST_SKIP() << "assimp runs only beside the Linux build";
  if (std::system("command -v assimp >/dev/null 2>&1") != 0) {
    if (std::getenv("CI")) FAIL() << "assimp is not installed";
    GTEST_SKIP() << "assimp is not installed";
  }
  ASSERT_EQ(run("generate globe 1 8 12 -o g.obj").status, 0);
  ASSERT_EQ(run("apply tesselate 2 g.obj -o t.stl").status, 0);
  ASSERT_EQ(run("convert g.obj g.ply").status, 0);
  const struct {
    const char* file;
    long vertices;  // -1: assimp does not share STL corners
    long triangles;
  } cases[] = {{"g.obj", 86, 168}, {"g.ply", 86, 168}, {"t.stl", -1, 672}};
  for (const auto& c : cases) {
    std::system(("timeout 120 assimp info '" + path(c.file) + "' >'" + path(c.file) + ".assimp' 2>&1").c_str());
    const std::string text = read_bytes(path(c.file) + ".assimp");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Faces:\s+(\d+))"))) << text;
    EXPECT_EQ(std::stol(m[1]), c.triangles) << c.file;
    if (c.vertices >= 0) {
      ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Vertices:\s+(\d+))"))) << text;
      EXPECT_EQ(std::stol(m[1]), c.vertices) << c.file;
    }
  }
  // The tool's own count of the STL's triangles.
  EXPECT_EQ(json_count("t.stl", "polys"), 672);
}

// assimp reads files written by hand as other programs write them (several
// solids in one STL, a PLY header with an exporter's own line) with the
// objects, vertices and faces the tool reports.
TEST_F(Tool, AssimpAgreesOnFilesOtherProgramsWrite) {
  if (!posix_system) GTEST_SKIP() << "assimp runs only beside the Linux build";
  if (std::system("command -v assimp >/dev/null 2>&1") != 0) {
    if (std::getenv("CI")) FAIL() << "assimp is not installed";
    GTEST_SKIP() << "assimp is not installed";
  }
  write_text("two.stl", two_solids);
  write_text("old.ply", old_exporter_ply);
  const struct {
    const char* file;
    long meshes, vertices, faces;
  } cases[] = {{"two.stl", 2, 7, 3}, {"old.ply", 1, 3, 1}};
  for (const auto& c : cases) {
    std::system(("timeout 120 assimp info '" + path(c.file) + "' >'" + path(c.file) + ".assimp' 2>&1").c_str());
    const std::string text = read_bytes(path(c.file) + ".assimp");
    for (const auto& [label, expected] : {std::pair{"Meshes", c.meshes}, {"Vertices", c.vertices}, {"Faces", c.faces}}) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, std::regex(std::string(label) + R"(:\s+(\d+))"))) << text;
      EXPECT_EQ(std::stol(m[1]), expected) << c.file << " " << label;
    }
    EXPECT_EQ(json_total(c.file, "objects"), c.meshes) << c.file;
    EXPECT_EQ(json_total(c.file, "vertices"), c.vertices) << c.file;
    EXPECT_EQ(json_total(c.file, "polys"), c.faces) << c.file;
  }
}

// A classic NFF scene with every primitive: the tessellation options change
// the counts; the scene's camera and lights are ignored with one line.
TEST_F(Tool, ClassicNffScenesWithTheirTessellation) {
  write_text("scene.nff",
             "v\nfrom 0 -10 2\nat 0 0 0\nup 0 0 1\nangle 40\nhither 1\nresolution 64 48\nb 0 0 0\nl 5 5 5\n"
             "f 1 0 0 0.5 0.5 10 0 1\ns 0 0 0 1\nc 3 0 0 1 3 0 2 1\nc -3 0 0 1 -3 0 2 0\n"
             "p 3\n0 0 4\n1 0 4\n0 1 4\npp 3\n0 0 5 0 0 1\n1 0 5 0 0 1\n0 1 5 0 0 1\n");
  const struct {
    const char* options;
    long vertices, polys;
  } cases[] = {
      {"", 114 + 32 + 17 + 3 + 3, 128 + 16 + 16 + 1 + 1},
      {"--rings 4 --segments 6 ", 20 + 12 + 7 + 3 + 3, 24 + 6 + 6 + 1 + 1},
  };
  for (const auto& c : cases) {
    const run_result r = run(std::string("info --json ") + c.options + "scene.nff");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"vertices\": " + std::to_string(c.vertices) + ", \"polys\": " + std::to_string(c.polys)),
              std::string::npos)
        << c.options << r.out;
  }
  EXPECT_NE(run("info -v scene.nff").err.find("Classic NFF scene: viewpoint, 1 light and background ignored"),
            std::string::npos);
  EXPECT_EQ(run("info --rings 1 scene.nff").status, 2);
  EXPECT_EQ(run("info --segments 257 scene.nff").status, 2);
  write_text("junk.nff", "s 0 0 0 1\nsphere 1\n");
  const run_result junk = run("info junk.nff");
  EXPECT_EQ(junk.status, 1);
  EXPECT_NE(junk.err.find("Line 2: 'sphere' is no classic NFF entry"), std::string::npos) << junk.err;
}

// What is dropped, split or left out is said on stderr without -v.
TEST_F(Tool, LossesAreSaidWithoutVerbose) {
  std::string big_face = "f";
  std::string points;
  for (int i = 0; i < 100; ++i) {
    points += "v " + std::to_string(i) + " " + std::to_string(i * i) + " 0\n";
    big_face += " " + std::to_string(i + 1);
  }
  write_text("big.obj", points + big_face + "\n");
  write_text("lined.obj", std::string(triangle_obj) + "v 5 5 5\nl 1 4\n");
  write_text("lines.obj", "v 0 0 0\nv 1 0 0\nl 1 2\n");
  write_text("flat.stl",
             "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 0 0 0\nvertex 1 0 0\nendloop\nendfacet\n"
             "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n");
  const struct {
    const char* args;
    int status;
    const char* err;
    const char* absent;  // a file the command must not leave, or ""
    long lines;          // of stderr
  } cases[] = {
      {"info big.obj", 0, "Object 'big': 1 face of more than 80 corners split into 2 polys of at most 80.", "", 1},
      {"info flat.stl", 0, "1 triangle with coinciding corners dropped.", "", 1},
      {"convert lined.obj out.stl", 0, "Object 'lined': 1 line left out (STL holds no lines).", "", 2},
      {"convert lined.obj out.stl", 0, "Object 'lined': 1 vertex of no poly left out (STL holds polys only).", "", 2},
      {"convert lined.obj out.nff", 0, "Object 'lined': 1 line left out (NFF holds no lines).", "", 1},
      {"convert lined.obj out.pov", 0, "Object 'lined': 1 line left out (POV holds no lines).", "", 2},
      {"convert lines.obj none.nff", 1, "Nothing written: no object has polys, and NFF holds polys only.",
       "none.nff", 2},
      {"convert lines.obj none.stl", 1, "Object 'lines' not written: it has no polys, and STL holds polys only.",
       "none.stl", 2},
      {"convert lines.obj none.stl", 1, "(error 2001); the object has no polys", "none.stl", 2},
  };
  for (const auto& c : cases) {
    const run_result r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.lines) << c.args << ": " << r.err;
    if (*c.absent) {
      EXPECT_FALSE(exists(path(c.absent))) << c.args;
    }
  }
  // Our own reader takes whatever the NFF writer wrote.
  EXPECT_EQ(run("info out.nff").status, 0);
}

// The tool's messages speak of the tool and of the file's own format.
TEST_F(Tool, MessagesAreTheTools) {
  write_text("bad.obj", "v 1 2\n");
  write_text("bad.ply", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nend_header\n1\n");
  write_text("bad.nff", "nff\nversion 2.0\ntri\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 7 0xfff\n");
  std::string corners = "f", points;
  for (int i = 1; i <= 25; ++i) {
    points += "v " + std::to_string(std::cos(i / 4.0)) + " " + std::to_string(std::sin(i / 4.0)) + " 0\n";
    corners += " " + std::to_string(i);
  }
  write_text("round.obj", points + corners + "\n");
  ASSERT_EQ(run("generate globe 1 30 30 -o big.obj").status, 0);
  const struct {
    const char* args;
    const char* stream;  // "out" or "err"
    const char* text;
  } cases[] = {
      {"info bad.obj", "err", "cannot read bad.obj: OBJ file has bogus vertex info (error 2008)"},
      {"info bad.ply", "err", "PLY file has bogus vertex info (error 2008)"},
      {"info --json bad.obj", "out",
       "\"error\": {\"status\": 2008, \"message\": \"OBJ file has bogus vertex info\", \"line\": 1, "
       "\"reason\": \"a vertex needs three numbers\""},
      {"info --json bad.nff", "out", "\"status\": 2018, \"message\": \"a poly names a vertex the file does not have\""},
      {"info big.obj --max-vertices 762", "err", "an object holds at most 761; use --max-vertices N, up to 65535"},
      {"info round.obj", "out", "1 polys of 25 sides"},
      {"info --json round.obj", "out", "\"sides\": {\"25\": 1}"},
  };
  for (const auto& c : cases) {
    const run_result r = run(c.args);
    EXPECT_NE((std::string(c.stream) == "out" ? r.out : r.err).find(c.text), std::string::npos)
        << c.args << ":\n" << r.out << r.err;
    EXPECT_EQ(r.err.find("gim.opt"), std::string::npos) << c.args;
    if (std::string(c.args).find(".nff") == std::string::npos) {
      EXPECT_EQ(r.err.find("NFF file"), std::string::npos) << c.args << ": " << r.err;
    }
  }
  EXPECT_EQ(run("info -v bad.nff").err.find("Deleting object"), std::string::npos);
}

// OBJ groups: inside an object they only group; without any "o" each group
// is an object unless groups share vertices.
TEST_F(Tool, ObjGroupsFollowTheirObjects) {
  const std::string quad_points = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\n";
  write_text("shared.obj", quad_points + "g a\nf 1 2 3 4\ng b\nf 1 2 6 5\n");
  write_text("apart.obj", quad_points + "g a\nf 1 2 3\ng b\nf 4 5 6\n");
  write_text("inside.obj", "o one\n" + quad_points + "g a\nf 1 2 3\ng b\nf 4 5 6\n");
  EXPECT_EQ(json_total("shared.obj", "objects"), 1);
  EXPECT_EQ(json_total("apart.obj", "objects"), 2);
  EXPECT_EQ(json_total("inside.obj", "objects"), 1);
  EXPECT_EQ(json_total("inside.obj", "polys"), 2);
}

// Every poly reaches the POV file; --scene makes it render on its own, and
// povray's picture of it is not empty. A missing povray fails under CI and
// skips elsewhere.
TEST_F(Tool, PovExportRendersWithItsScene) {
  ASSERT_EQ(run("generate globe 1 8 16 -o g.pov --scene").status, 0);
  const std::string text = read_text(path("g.pov"));
  long triangles = 0;
  for (size_t at = 0; (at = text.find("triangle {", at)) != std::string::npos; ++at) ++triangles;
  EXPECT_EQ(triangles, 32 + 2 * 96);
  if (!posix_system) GTEST_SKIP() << "povray runs only beside the Linux build";
  if (std::system("command -v povray >/dev/null 2>&1") != 0) {
    if (std::getenv("CI")) FAIL() << "povray is not installed";
    GTEST_SKIP() << "povray is not installed";
  }
  std::system(("cd '" + dir + "' && timeout 120 povray -D +W80 +H60 +FP +Og.ppm g.pov >povray.log 2>&1").c_str());
  const std::string picture = read_bytes(path("g.ppm"));
  ASSERT_EQ(picture.compare(0, 2, "P6"), 0) << read_text(path("povray.log"));
  // Bright pixels: the lit globe against the dark background.
  const size_t pixels = 80 * 60, start = picture.size() - 3 * pixels;
  long bright = 0;
  for (size_t i = start; i + 2 < picture.size(); i += 3)
    bright += static_cast<unsigned char>(picture[i]) + static_cast<unsigned char>(picture[i + 1]) > 200;
  EXPECT_GT(bright, static_cast<long>(pixels / 20)) << "the globe is missing from the picture";
}

// assimp writes these files itself; the tool reads them with assimp's counts.
TEST_F(Tool, FilesAssimpWrites) {
  if (!posix_system) GTEST_SKIP() << "assimp runs only beside the Linux build";
  if (std::system("command -v assimp >/dev/null 2>&1") != 0) {
    if (std::getenv("CI")) FAIL() << "assimp is not installed";
    GTEST_SKIP() << "assimp is not installed";
  }
  ASSERT_EQ(run("generate globe 1 8 12 -o g.obj").status, 0);
  const struct {
    const char* file;
    long objects, vertices, polys;
  } cases[] = {
      {"a.obj", 1, 86, 96},   // assimp's own info: 86 vertices
      {"a.ply", 1, 360, 96},  // the exporter gives each face its own corners
      {"a.stl", 1, 86, 168},  // assimp's info: 168 faces; the reader joins coinciding corners
  };
  for (const auto& c : cases) {
    std::system(("cd '" + dir + "' && timeout 120 assimp export g.obj " + c.file + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(exists(path(c.file))) << c.file;
    EXPECT_EQ(json_total(c.file, "objects"), c.objects) << c.file;
    EXPECT_EQ(json_total(c.file, "vertices"), c.vertices) << c.file;
    EXPECT_EQ(json_total(c.file, "polys"), c.polys) << c.file;
  }
}

}  // namespace
