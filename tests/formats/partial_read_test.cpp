// Reads that stop at an error part-way through a file of several objects:
// never a success. NFF keeps the complete objects before the error in the
// list (and says so); OBJ is read whole before any object is made, so it
// keeps nothing.
#include <gtest/gtest.h>

#include <string>

#include "formats/format_fixture.h"
#include "formats/load_save.h"
#include "model/object.h"

using partial_read_test = format_fixture;

namespace {
const char* const nff_tri = "tri\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n";
const char* const obj_tri = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
}  // namespace

TEST_F(partial_read_test, AnErrorAfterCompleteObjectsFailsTheRead) {
  struct Case {
    const char* name;
    std::string text;
    status_code status;
    int kept;
    const char* console;  // a piece the console must hold
  };
  const std::string nff = std::string("nff\n") + nff_tri;
  const Case cases[] = {
      {"t.nff", nff + "second\n-3\n", st_nff_bad_vertex, 1,
       "Line 10.\nNumber of vertices invalid.\nDeleting object 'second'\n"
       "Stopped at an error after 1 object; it is kept.\n"},
      {"t.nff", nff + nff_tri + "third\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2\n" + nff_tri, st_nff_bad_polygon, 2,
       "Stopped at an error after 2 objects; they are kept.\n"},
      {"t.nff", nff + "second junk\n", st_nff_problem, 1, "Line 9: Object attribute unknown.\n"},
      {"t.nff", nff + "second\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 7 0xfff\n", st_missing_vertex, 1,
       "Line 15: Problem scanning polygon.\n"},
      {"t.obj", std::string("o a\n") + obj_tri + "o b\nv 0 0 1\nf 1 2 9\n", st_bad_face, 0, "Line 8"},
  };
  for (const Case& c : cases) {
    const std::string p = write_text(c.name, c.text);
    take_console();
    EXPECT_EQ(read_mesh_file(mesh_type_of_path(c.name) ? mesh_type_of_path(c.name) : exchange_type_of(c.name),
                             p.c_str()),
              nullptr)
        << c.text;
    EXPECT_EQ(load_status(), c.status) << c.text;
    EXPECT_EQ(object_count(), c.kept) << c.text;
    const std::string console = take_console();
    EXPECT_NE(console.find(c.console), std::string::npos) << console;
    EXPECT_EQ(console.find("Loaded"), std::string::npos) << console;
    reset_object_list();
  }
}
