// The load and save commands: requester texts and filters, cancelling, the
// error boxes, the current object after a load and unsaved_changes after a save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/file_commands.h"
#include "base/os.h"
#include "formats/load_save.h"
#include "model/vertex_limit.h"
#include "support/headless_fixture.h"
#include "support/mesh_builders.h"
#include "support/scratch_files.h"
#include "views/view_state.h"

namespace {
// Every test starts with one object, 'first', made current, and with the start-up console text
// already read, so take_console returns only what the test itself caused.
class LoadSave : public headless_fixture, public scratch_files {
 protected:
  // The base SetUp runs first so make_object has a program to add to; take_console runs last so
  // the messages from making 'first' current are never seen by a test.
  void SetUp() override {
    headless_fixture::SetUp();
    // 'first' has polys, so saving it as NFF has something to write, unlike the polyless object in
    // SavingAnObjectWithoutPolysAsNffIsRefused.
    first = make_object("first", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {1, 2, 3}}});
    set_current_object(first);
    // Called only to move console_seen past the set-up text; the returned string is dropped.
    take_console();
  }
  // Console text since the last call.
  std::string take_console() {
    const std::string all = hl_console_output();
    // std::min keeps substr in range if the console output got shorter than what was seen: with 40
    // seen and 55 now, the last 15 characters come back; with 40 seen and 10 now, "" comes back.
    std::string fresh = all.substr(std::min(console_seen, all.size()));
    // The next call starts after everything returned here, so each piece of console text is
    // returned once.
    console_seen = all.size();
    return fresh;
  }
  // The object that a failed load or a cancel must leave current.
  object* first = nullptr;

 private:
  // Length of the console output already returned by take_console.
  size_t console_seen = 0;
};
}  // namespace

TEST_F(LoadSave, RequesterTextsAndFilters) {
  struct Case {
    int type;
    bool save;
    const char* title;
    const char* pattern;
  };
  // Load titles have no space before the bracket and save titles have one. ft_pov appears only as
  // a save, because it has no reader.
  const Case cases[] = {
      {ft_nff, false, "Load 3D file(NFF format)", "*.nff"},
      {ft_3d, false, "Load 3D file(Slim .3d format)", "*.3d"},
      {ft_geo, false, "Load 3D file(VideoScape .geo format)", "*.geo"},
      {ft_plg, false, "Load 3D file(VR386 .plg format)", "*.plg"},
      {ft_nff, true, "Save 3D file (NFF format)", "*.nff"},
      {ft_3d, true, "Save 3D file (Slim .3d format)", "*.3d"},
      {ft_geo, true, "Save 3D file (VideoScape .geo format)", "*.geo"},
      {ft_plg, true, "Save 3D file (VR386 .plg format)", "*.plg"},
      {ft_pov, true, "Save 3D file (.pov format)", "*.pov"},
  };
  for (const Case& c : cases) {
    // The queued cancel answers the next requester, so each command only asks and stops; this is
    // what lets the loop read the request back.
    hl_queue_file_cancel();
    c.save ? save_mesh_file(c.type, 0) : load_mesh_file(c.type);
    // ASSERT, not EXPECT, so back() is never called on an empty list.
    ASSERT_FALSE(hl_file_requests().empty());
    const hl_file_request& r = hl_file_requests().back();
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.description, c.title);
    EXPECT_EQ(r.pattern, c.pattern);
    EXPECT_EQ(r.save, c.save);
  }
  // Cancelling did nothing.
  EXPECT_TRUE(hl_messages().empty());
  // Still only 'first': none of the nine cancelled commands added an object.
  EXPECT_EQ(object_count(), 1);
  EXPECT_EQ(take_console(), "");
  // Types without a reader or writer ask nothing.
  size_t asked = hl_file_requests().size();
  load_mesh_file(ft_pov);
  load_mesh_file(0);
  save_mesh_file(ft_glb + 1, 0);
  EXPECT_EQ(hl_file_requests().size(), asked);
}

TEST_F(LoadSave, LoadMakesTheObjectCurrent) {
  // NFF text: the "nff" header, the object name "loaded", 3 vertices, then 1 poly over vertices 0
  // 1 2. The vertices span x 0..4 and y 0..2, so the middle the view centres on is (2, 1, 0).
  std::string p = write_text("in.nff", "nff\nloaded\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n");
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_nff);
  // Two objects: 'first' plus the loaded one.
  ASSERT_EQ(object_count(), 2);
  EXPECT_STREQ(object_list.current_object->name, "loaded");
  std::string console = take_console();
  EXPECT_NE(console.find("Current object is now 'loaded'\n"), std::string::npos);
  EXPECT_NE(console.find("Zooming to show all.\n"), std::string::npos);
  EXPECT_EQ(view_state.view_origin, (vec3{2, 1, 0}));  // the middle of the loaded object
  EXPECT_TRUE(hl_messages().empty());
}

// A file of several parts is seen whole: the view fits all of them, not
// only the last, which becomes current.
TEST_F(LoadSave, LoadingManyPartsFitsThemAll) {
  // Two parts with 1-based face indexes counted across the whole file. left spans x -10..-8 and
  // right spans x 8..10, both with y 0..2. Together their middle is (0, 1, 0); right alone would
  // give (9, 1, 0).
  std::string p = write_text("parts.obj",
                             "o left\nv -10 0 0\nv -8 0 0\nv -8 2 0\nf 1 2 3\n"
                             "o right\nv 8 0 0\nv 10 0 0\nv 10 2 0\nf 4 5 6\n");
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_obj);
  // 'first', 'left' and 'right'.
  ASSERT_EQ(object_count(), 3);
  EXPECT_STREQ(object_list.current_object->name, "right");
  EXPECT_EQ(view_state.view_origin, (vec3{0, 1, 0}));
  EXPECT_NE(take_console().find("Zooming to show all.\n"), std::string::npos);
}

TEST_F(LoadSave, LongPathsAreUsedWhole) {
  // A path past 79 characters must name the file chosen, not a cut-off one.
  std::string deep = "d" + std::string(90, 'e');
  // deep is 91 characters, so any file inside it has a path longer than 79.
  std::filesystem::create_directories(path(deep.c_str()));
  std::string p = write_text((deep + "/in.nff").c_str(), "nff\nfar\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n");
  // Guards the premise: if the scratch path were short, the test would prove nothing.
  ASSERT_GT(p.size(), 79u);
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_nff);
  EXPECT_STREQ(object_list.current_object->name, "far");
  EXPECT_TRUE(hl_messages().empty());
}

TEST_F(LoadSave, LoadProblemsAreShown) {
  struct Case {
    int type;
    const char* text;
    const char* message;
    long code;
  };
  // Each box reads "Problem loading file <path>:\n <message> (error <code>).". The second case
  // names vertex 7 in a three-vertex object. The third and fourth give NFF text to the .3d and GEO
  // readers, and the last gives an empty file to the PLG reader.
  const Case cases[] = {
      {ft_nff, "3DG1\n0\n", "That's not an NFF file", 2003},
      {ft_nff, "nff\nobj\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 7 0xfff\n", "unknown", 2018},
      {ft_3d, "nff\n", "That's not an ED3 .3d file", 2002},
      {ft_geo, "nff\n", "That's not a GEO (Videoscape) file", 2004},
      {ft_plg, "", "File read error", 1004},
  };
  for (const Case& c : cases) {
    // One name for every case. It needs no extension because load_mesh_file is told the type.
    std::string p = write_text("bad", c.text);
    hl_queue_file_answer(p.c_str());
    load_mesh_file(c.type);
    EXPECT_EQ(hl_last_message(), "Problem loading file " + p + ":\n " + c.message + " (error " +
                                     std::to_string(c.code) + ").");
    // A failed load leaves 'first' current and adds no object.
    EXPECT_EQ(object_list.current_object, first);
    EXPECT_EQ(object_count(), 1);
  }
}

// An error after a complete object fails the load like any other: the box
// says why, the current object stays; the complete object is in the list.
TEST_F(LoadSave, ALoadThatStopsPartWayShowsTheProblem) {
  // One complete object 'kept', then the junk line "second junk" where a second object would
  // start.
  std::string p = write_text("half.nff", "nff\nkept\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\nsecond junk\n");
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_nff);
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_last_message(), "Problem loading file " + p + ":\n Problem reading NFF file (error 2005).");
  EXPECT_EQ(object_list.current_object, first);
  // The load failed, yet 'kept' stays in the list beside 'first'.
  EXPECT_EQ(object_count(), 2);
  EXPECT_NE(take_console().find("Stopped at an error after 1 object; it is kept.\n"), std::string::npos);
}

// Saving an object NFF holds nothing of is refused with the reason, and no
// file is made.
TEST_F(LoadSave, SavingAnObjectWithoutPolysAsNffIsRefused) {
  // Two vertices and no polys, which is nothing the NFF writer can hold.
  object* dots = make_object("dots", {{0, 0, 0}, {1, 0, 0}}, {});
  set_current_object(dots);
  hl_queue_file_answer(path("dots.nff").c_str());
  save_mesh_file(ft_nff, 0);
  EXPECT_EQ(hl_last_message(), "Problem saving: There was nothing in that file (the object has no polys).");
  // The refusal comes before any file is created.
  EXPECT_FALSE(std::filesystem::exists(path("dots.nff")));
  EXPECT_NE(take_console().find("Object 'dots' not written: it has no polys"), std::string::npos);
}

// Only the current object's counter is cleared, even when the file holds more than the current
// object.
TEST_F(LoadSave, SaveClearsOnlyTheCurrentObjectsChanges) {
  object* other = make_object("other", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}, {1, 2, 3}}});
  first->unsaved_changes = 3;
  other->unsaved_changes = 5;
  hl_queue_file_answer(path("all.nff").c_str());
  // With 1 as the second argument the file also holds 'other', as the final check shows.
  save_mesh_file(ft_nff, 1);
  EXPECT_TRUE(hl_messages().empty());
  EXPECT_EQ(first->unsaved_changes, 0);
  // 'other' was written but keeps its count of 5.
  EXPECT_EQ(other->unsaved_changes, 5);
  EXPECT_NE(read_text(path("all.nff")).find("other\n"), std::string::npos);
}

TEST_F(LoadSave, ANameSavedWithoutExtensionGetsTheFiltersOne) {
  // A folder with a dot in its name, so the hut case checks that a dot in the folder part is not
  // taken as the file's extension.
  std::filesystem::create_directories(path("my.meshes"));
  struct Case {
    mesh_file_type type;
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {ft_3d, "house", "house.3d"},          {ft_nff, "house", "house.nff"},
      {ft_geo, "house", "house.geo"},        {ft_plg, "house", "house.plg"},
      {ft_pov, "house", "house.pov"},        {ft_3d, "my.meshes/hut", "my.meshes/hut.3d"},
      {ft_3d, "barn.txt", "barn.txt"},
  };
  for (const Case& c : cases) {
    hl_queue_file_answer(path(c.typed).c_str());
    save_mesh_file(c.type, 0);
    EXPECT_TRUE(std::filesystem::exists(path(c.written))) << c.typed << " as type " << c.type;
    // Where an extension was added, the name as typed must not also have been created.
    if (std::string(c.typed) != c.written) {
      EXPECT_FALSE(std::filesystem::exists(path(c.typed))) << c.typed;
    }
  }
  EXPECT_TRUE(hl_messages().empty());
  // A load takes the name as chosen.
  hl_queue_file_answer(path("house").c_str());
  load_mesh_file(ft_3d);
  EXPECT_FALSE(hl_messages().empty()) << "there is no file named house to load";
}

TEST_F(LoadSave, SaveProblemsAreShownAndChangesKept) {
  // An object with no vertices and no polys.
  object* empty = make_object("empty", {}, {});
  empty->unsaved_changes = 2;
  set_current_object(empty);
  hl_queue_file_answer(path("e.3d").c_str());
  save_mesh_file(ft_3d, 0);
  EXPECT_EQ(hl_last_message(), "Problem saving: There was nothing in that file.");
  // A failed save keeps the object's unsaved_changes.
  EXPECT_EQ(empty->unsaved_changes, 2);
  // "no/dir" is never created, so the file cannot be opened.
  hl_queue_file_answer(path("no/dir/e.geo").c_str());
  set_current_object(first);
  first->unsaved_changes = 1;
  save_mesh_file(ft_geo, 0);
  EXPECT_EQ(hl_last_message(), "Problem saving: Can't open file (folder does not exist).");
  EXPECT_EQ(first->unsaved_changes, 1);
}

// Files the readers and writers refuse: the boxes say why, and the program goes on.
TEST_F(LoadSave, TheLoadBoxSaysWhyAFifoIsRefused) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "Node's file system under WebAssembly reports a FIFO as an empty file";
#endif
  std::string fifo = path("pipe");
  // 0600 gives only the owner read and write access.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::alarm(20);  // a reader that blocked on the FIFO would hang the test
  hl_queue_file_answer(fifo.c_str());
  load_mesh_file(ft_nff);
  ::alarm(0);
  // One box only, holding the status and code on one line and the reason on the next.
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text,
            "Problem loading file " + fifo + ":\n Can't open file (error 1002).\n not a regular file (a FIFO).");
}

TEST_F(LoadSave, TheSaveBoxNamesTheReason) {
  std::string ro = write_text("ro.nff", "original bytes");
  // 0444 leaves the file readable but not writable, so opening it for writing fails.
  ASSERT_EQ(::chmod(ro.c_str(), 0444), 0);
  hl_queue_file_answer(ro.c_str());
  save_mesh_file(ft_nff, 0);
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text, "Problem saving: Can't open file (read-only).");
}

// A fault at the OS boundary reaches the save command's box with its reason,
// and the old file stays.
TEST_F(LoadSave, TheSaveBoxNamesAnInjectedFault) {
  std::string target = write_text("f.nff", "original bytes");
  // Arms a fault that makes a write fail with ENOSPC, which the box must report as "disk full".
  os_fault_at(os_op::write, 1, ENOSPC);
  hl_queue_file_answer(target.c_str());
  save_mesh_file(ft_nff, 0);
  // Cleared before the ASSERT below, so a failed assertion that returns early cannot leave the
  // fault armed for later tests.
  os_reset_faults();
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text, "Problem saving: File write error (disk full).");
  // The failed save left the existing file's bytes as they were.
  EXPECT_EQ(read_text(target), "original bytes");
}

TEST_F(LoadSave, TheLoadBoxSaysUtf16TextIsRefused) {
  // A UTF-16 byte-order mark, then each character of a small OBJ followed by a zero byte.
  std::string text = "\xff\xfe";
  for (char c : std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n")) text += std::string{c, '\0'};
  std::string p = write_text("wide.obj", text);
  hl_queue_file_answer(p.c_str());
  // import_mesh_file picks the reader from the .obj extension.
  import_mesh_file();
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text,
            "Problem loading file " + p + ":\n File read error (error 1004).\n UTF-16 text: save the file as UTF-8.");
  EXPECT_EQ(object_count(), 1);  // the start-up object alone
}

// A text STL of two solids, saved with a byte-order mark, is two objects;
// the last one read becomes current.
TEST_F(LoadSave, ImportingSeveralSolidsMakesAnObjectEach) {
  std::string solid = "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n";
  // A UTF-8 byte-order mark, then two solids named "wheel" and "axle" with one facet each.
  std::string p = write_text("parts.stl", "\xef\xbb\xbfsolid wheel\n" + solid + "endsolid wheel\nsolid axle\n" + solid +
                                              "endsolid axle\n");
  hl_queue_file_answer(p.c_str());
  import_mesh_file();
  EXPECT_TRUE(hl_messages().empty());
  // 'first', 'wheel' and 'axle'.
  EXPECT_EQ(object_count(), 3);
  EXPECT_STREQ(object_list.current_object->name, "axle");
  // The new objects follow 'first' in the order they were read.
  EXPECT_STREQ(object_list.first_object->next->name, "wheel");
}

TEST_F(LoadSave, NonFiniteCoordinatesAreRefused) {
  // nan, inf and -inf are given directly; 1e999 and -1e999 lie beyond the range of a double.
  std::string p = write_text("nan.3d", "#simple 3D file\npoints 3\npolys 1\npoint nan inf -inf\npoint 1e999 0 0\n"
                                       "point 0 -1e999 0\npoly 3 0 1 2 1 2 3\n");
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_3d);
  // Nothing is added, even though the header and counts are well formed.
  EXPECT_EQ(object_count(), 1);
  EXPECT_EQ(hl_last_message(), "Problem loading file " + p + ":\n File read error (error 1004).");
}

TEST_F(LoadSave, LongPathsKeepTheReasonAndCodeInTheBox) {
  std::string deep = dir;
  // Four nested folders of 80 characters each, so the full path far exceeds the 255-byte box.
  for (int i = 0; i < 4; ++i) deep += "/" + std::string(80, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  // The file name starts with a two-byte UTF-8 character, then 60 'z's and .nff.
  std::string p = deep + "/\xc3\xa9" + std::string(60, 'z') + ".nff";
  // write_text takes a path relative to the scratch folder, so dir and its slash are cut off.
  write_text((p.substr(dir.size() + 1)).c_str(), "not nff\n");
  hl_queue_file_answer(p.c_str());
  load_mesh_file(ft_nff);
  std::string box = hl_last_message();
  // The box is cut to fit: it keeps the first 40 characters of the path, puts "..." in place of
  // the middle, and keeps the end of the name with the whole reason and code.
  EXPECT_LE(box.size(), 255u);
  EXPECT_EQ(box.rfind("Problem loading file " + p.substr(0, 40), 0), 0u) << box;
  EXPECT_NE(box.find("..."), std::string::npos) << box;
  EXPECT_NE(box.find("zzz.nff:\n That's not an NFF file (error 2003)."), std::string::npos) << box;
}

TEST_F(LoadSave, ImportAndExportChooseTheFormatByExtension) {
  // "x.STL" checks that an upper-case extension chooses the same format as a lower-case one.
  for (const char* name : {"x.obj", "x.STL", "x.ply"}) {
    hl_queue_file_answer(path(name).c_str());
    export_mesh_file();
    EXPECT_TRUE(hl_messages().empty()) << name;
    hl_queue_file_answer(path(name).c_str());
    import_mesh_file();
    EXPECT_TRUE(hl_messages().empty()) << name;
    // Each round trip keeps the three vertices and one poly of the object that was exported.
    EXPECT_EQ(object_list.current_object->vertices, 3) << name;
    EXPECT_EQ(object_list.current_object->polys, 1) << name;
  }
  // 'first' and the three imported objects.
  EXPECT_EQ(object_count(), 4);
  const hl_file_request& r = hl_file_requests().back();
  EXPECT_EQ(r.title, "Import 3D file");
  // Every mesh file first, then each exchange format.
  EXPECT_EQ(r.description,
            "(All mesh files)\n(Wavefront .obj format)\n(STL format)\n(Stanford .ply format)\n(glTF .gltf format)\n"
            "(glTF binary .glb format)");
  // Each line of the pattern goes with the description line at the same place.
  EXPECT_EQ(r.pattern, "*.nff;*.3d;*.geo;*.plg;*.obj;*.stl;*.ply;*.gltf;*.glb\n*.obj\n*.stl\n*.ply\n*.gltf\n*.glb");
  EXPECT_FALSE(r.save);
  // An unknown extension, a failed read and a failed write are shown; nothing is added.
  std::string bad = write_text("bad.ply", "ply\n");
  hl_queue_file_answer(path("x.txt").c_str());
  import_mesh_file();
  // x.txt does not exist, yet the box says "Unknown filetype", so the extension is checked before
  // any attempt to open the file.
  EXPECT_EQ(hl_last_message(), "Problem loading file " + path("x.txt") + ":\n Unknown filetype (error 2015).");
  hl_queue_file_answer(bad.c_str());
  import_mesh_file();
  EXPECT_EQ(hl_last_message(), "Problem loading file " + bad +
                                   ":\n File read error (error 1004).\n Line 2: the header has no 'end_header'.");
  hl_queue_file_answer(path("x.txt").c_str());
  export_mesh_file();
  // A save box has no path and no error code.
  EXPECT_EQ(hl_last_message(), "Problem saving: Unknown filetype.");
  hl_queue_file_cancel();
  import_mesh_file();
  // The cancelled import leaves the four objects.
  EXPECT_EQ(object_count(), 4);
}

TEST_F(LoadSave, TypeFollowsTheExtensionInAnyCase) {
  const struct {
    const char* path;
    int type;
  } cases[] = {
      {"a.nff", ft_nff},       {"A.NFF", ft_nff},        {"dir/b.3d", ft_3d},       {"c.Geo", ft_geo},
      {"x.y.plg", ft_plg},     {"scene.pov", 0},         {"noext", 0},              {".nff", 0},
      {"dir.nff/file", 0},     {"dir\\mesh.PLG", ft_plg}, {"", 0},                  {"a.nffx", 0},
      {"m.OBJ", ft_obj},       {"s.stl", ft_stl},        {"p.Ply", ft_ply},         {"w.glTF", ft_gltf},
      {"b.GLB", ft_glb},
  };
  // Only the last extension counts, in any case. A bare ".nff", a dot in a folder name, "a.nffx"
  // and .pov all give 0, and a backslash separates folders like a slash does.
  for (const auto& c : cases) EXPECT_EQ(mesh_type_of_path(c.path), c.type) << c.path;
  EXPECT_EQ(readable_extensions(), ".nff, .3d, .geo, .plg, .obj, .stl, .ply, .gltf, .glb");
}

TEST_F(LoadSave, LoadByNameReadsLikeTheMenuAndReportsProblems) {
  std::string good = write_text("Tri.NFF", "nff\nnamed\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n");
  // Loads by path with no requester, as the command line does.
  load_mesh_path(good.c_str());
  ASSERT_EQ(object_count(), 2);
  EXPECT_STREQ(object_list.current_object->name, "named");
  EXPECT_EQ(view_state.view_origin, (vec3{2, 1, 0}));
  EXPECT_TRUE(hl_file_requests().empty());  // no requester is asked
  EXPECT_TRUE(hl_messages().empty());

  // Put 'first' back, so every problem case can check that the current object does not move.
  set_current_object(first);
  const struct {
    std::string path;
    const char* message;
    long code;
    // Empty when the box has nothing after the code.
    std::string reason;  // the file system's word, when it has one
  } problems[] = {
      {write_text("notes.txt", "nff\n"), "Unknown filetype", 2015, ""},
      {write_text("wrong.geo", "nff\n"), "That's not a GEO (Videoscape) file", 2004, ""},
      {path("missing.3d"), "Can't open file", 1002, "\n No such file or directory."},
  };
  for (const auto& c : problems) {
    load_mesh_path(c.path.c_str());
    EXPECT_EQ(hl_last_message(), "Problem loading file " + c.path + ":\n " + c.message + " (error " +
                                     std::to_string(c.code) + ")." + c.reason);
    EXPECT_EQ(object_list.current_object, first);
    // Still 2: no failed path adds an object.
    EXPECT_EQ(object_count(), 2);
  }
}

// The desktop entry and the MIME types installed with the program must offer
// exactly the formats the command line reads.
TEST(DesktopFiles, ListEveryReadableExtension) {
  // Reads a file from the packaging folder of the source tree. A file that cannot be opened gives
  // empty text, which the ASSERTs below catch.
  auto text_of = [](const char* name) {
    std::ifstream in(std::string(GIMBLET_SOURCE_DIR "/packaging/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  // Collects the first capture group of every match into a set, so the order and any duplicates do
  // not matter in the comparisons.
  auto all_matches = [](const std::string& text, const std::regex& re) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.insert((*it)[1]);
    return found;
  };
  const std::string xml = text_of("gimblet-mime.xml");
  const std::string desktop = text_of("gimblet.desktop");
  ASSERT_FALSE(xml.empty());
  ASSERT_FALSE(desktop.empty());

  std::set<std::string> extensions;
  std::stringstream list(readable_extensions());
  // Turns each comma-separated entry into a glob. For example, " .3d" becomes "*.3d", because
  // substr from the dot drops the space left after the comma.
  for (std::string ext; std::getline(list, ext, ',');) extensions.insert("*" + ext.substr(ext.find('.')));
  EXPECT_EQ(all_matches(xml, std::regex("<glob pattern=\"([^\"]+)\"")), extensions);

  std::smatch line;
  // The leading newline makes the match start a line, so text of the form "MimeType=" in the
  // middle of a line is not taken.
  ASSERT_TRUE(std::regex_search(desktop, line, std::regex("\nMimeType=([^\n]*)")));
  const std::string types = line[1];
  // Each type must end with ';' to be counted, and the desktop entry must list exactly the MIME
  // types the XML declares.
  EXPECT_EQ(all_matches(types, std::regex("([^;]+);")), all_matches(xml, std::regex("<mime-type type=\"([^\"]+)\"")));
}

// The load problem box carries the reader's own reason beside the status:
// an object past the vertex limit, a PLY header the reader refuses. A file
// whose first object was refused is not also said to have no objects.
TEST_F(LoadSave, TheLoadBoxCarriesTheReadersReason) {
  // With a limit of 20, the reader reports at most 19 vertices per object, as the expected text
  // shows.
  set_max_vertices(20);
  // An object named "big" with 25 vertices and, after the loop, 0 polys.
  std::string nff = "nff\nbig\n25\n";
  for (int i = 0; i < 25; ++i) nff += std::to_string(i) + " 0 0\n";
  nff += "0\n";
  const struct {
    int type;
    const char* name;
    std::string text, tail;
  } cases[] = {
      {ft_nff, "big.nff", nff,
       ":\n Bad vertex number (error 2014).\n too many vertices: 25 (an object holds at most 19; raise max_vertices "
       "in gim.opt, up to 65535)."},
      {ft_ply, "bad.ply", "ply\nelement vertex 3\nend_header\n",
       ":\n File read error (error 1004).\n Line 3: the header has no 'format' line."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string p = write_text(c.name, c.text);
    // Skips earlier console text, so the check below sees only this load.
    take_console();
    load_mesh_path(p.c_str());
    EXPECT_EQ(hl_last_message(), "Problem loading file " + p + c.tail);
    // The refused object must not also be reported as a file with no objects.
    EXPECT_EQ(take_console().find("has no objects"), std::string::npos);
  }
  // Reached even after a failed EXPECT, so later tests get the default limit back.
  set_max_vertices(default_max_vertices);
}

// Files named on the command line that fail show in one box together.
TEST_F(LoadSave, SeveralFailedFilesShowInOneBox) {
  const std::string good = write_text("good.nff", "nff\nfine\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n");
  const std::string a = write_text("a.nff", "3DG1\n0\n"), b = write_text("b.xyz", "x");
  // The good file loads between the two failures, and the box counts only the 2 that failed.
  load_mesh_paths({a, good, b});
  ASSERT_EQ(hl_messages().size(), 1u);
  const std::string box = hl_last_message();
  EXPECT_EQ(box.rfind("Problem loading 2 files:\n ", 0), 0u) << box;
  EXPECT_NE(box.find("a.nff: That's not an NFF file (error 2003).\n "), std::string::npos) << box;
  EXPECT_NE(box.find("b.xyz: Unknown filetype (error 2015)."), std::string::npos) << box;
  // 'fine' became current despite the failures around it.
  EXPECT_STREQ(object_list.current_object->name, "fine");
  // Reasons too long to show beside every status take the statuses' place:
  // they say why (the vertex limit and how to raise it); a refusal names
  // the format it read.
  set_max_vertices(20);
  std::string big = "nff\nbig\n25\n";
  for (int i = 0; i < 25; ++i) big += std::to_string(i) + " 0 0\n";
  const std::string c = write_text("c.nff", big + "0\n");
  const std::string d = write_text("d.ply", "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nend_header\n");
  // Two failures whose reasons are long; each reason replaces its file's status text, and the code
  // stays at the end.
  load_mesh_paths({c, d});
  const std::string both = hl_last_message();
  EXPECT_NE(both.find("c.nff: too many vertices: 25 (an object holds at most "), std::string::npos) << both;
  EXPECT_NE(both.find("up to 65535) (error 2014)."), std::string::npos) << both;
  EXPECT_NE(both.find("d.ply: Line 3: the vertex element needs x, y and z (error 2008)."), std::string::npos) << both;
  // Neither reason was cut short with a " more." ending.
  EXPECT_EQ(both.find(" more."), std::string::npos) << both;
  // The box no longer names the NFF status once the reasons replace the statuses.
  EXPECT_EQ(both.find("NFF file"), std::string::npos) << both;
  // With a lone file the box gives the status in the file's own format.
  load_mesh_paths({d});
  // A single failure gives the status first and the reader's reason on the next line.
  EXPECT_NE(hl_last_message().find("PLY file has bogus vertex info (error 2008).\n Line 3: the vertex element"),
            std::string::npos)
      << hl_last_message();
  // Restores the default limit changed by the second half of this test.
  set_max_vertices(default_max_vertices);
}

// GEO and .3d files carry no object name: the object takes the file's.
TEST_F(LoadSave, NamelessFormatsTakeTheFilesName) {
  // The GEO text: the "3DG1" header, 3 vertices, and one poly line. The object is named "house",
  // the file name without its extension.
  load_mesh_path(write_text("house.geo", "3DG1\n3\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 15\n").c_str());
  EXPECT_STREQ(object_list.current_object->name, "house");
  load_mesh_path(
      write_text("shed.3d", "#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 3 0 1 2 258 2 3\n").c_str());
  EXPECT_STREQ(object_list.current_object->name, "shed");
  EXPECT_TRUE(hl_messages().empty()) << hl_last_message();
}
