// The mesh core on its own: this program links gimblet_mesh and nothing of
// the editor (no toolkit, no platform layer, no views), so it proves the core
// runs with its feedback record at the defaults, and checks what the core
// reports through the record when a program fills it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/load_save.h"
#include "generators/globe.h"
#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "operations/tesselate.h"

namespace fs = std::filesystem;

namespace {

// What the recorders saw; cleared by the fixture.
struct recorded {
  std::string console;
  std::vector<double> progress;
  int questions = 0;
  int answer = 0;
  int changed = 0;
};
recorded seen;

void record_text(const char* text) { seen.console += text; }
void record_progress(double f) { seen.progress.push_back(f); }
void record_change(int) { ++seen.changed; }
// The editor's requester switches undo off for the current object when the
// user accepts; a recorder answering yes has to do the same.
int record_question() {
  ++seen.questions;
  if (seen.answer) set_undo_active(object_list.current_object, 0);
  return seen.answer;
}

class core_alone : public ::testing::Test {
 protected:
  fs::path dir;
  object* obj = nullptr;

  void SetUp() override {
    reset_feedback();
    reset_core_settings();
    reset_object_list();
    reset_load_save();
    seen = recorded{};
    dir = fs::temp_directory_path() / ("gimblet-core-" + std::to_string(getpid()));
    fs::create_directories(dir);
    core_settings.action_buf = 32000;  // the undo ring holds a tesselated globe
    obj = new_object(500);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
  }
  void TearDown() override {
    reset_object_list();
    reset_feedback();
    fs::remove_all(dir);
  }
  std::string path(const char* name) const { return (dir / name).string(); }
  void record_everything() {
    feedback.console_text = record_text;
    feedback.progress = record_progress;
    feedback.object_changed = record_change;
    feedback.ask_overflow = record_question;
  }
};

TEST_F(core_alone, GeneratesTesselatesWritesAndReadsWithTheDefaults) {
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  EXPECT_EQ(obj->vertices, 7 * 12 + 2);
  EXPECT_EQ(obj->polys, 8 * 12);
  ASSERT_EQ(tesselate_command(2), st_ok);
  EXPECT_EQ(obj->polys, 4 * 8 * 12);
  const int vertices = obj->vertices;
  int triangles = 0;
  for (const poly* p = obj->poly; p; p = p->next) triangles += p->n - 2;
  for (int type : {ft_obj, ft_stl, ft_ply, ft_nff, ft_geo}) {
    SCOPED_TRACE(type);
    const std::string file = path((std::string("globe") + (mesh_type_pattern(type) + 1)).c_str());
    ASSERT_EQ(write_mesh_file(type, 0, file.c_str()), st_ok);
    object* back = read_mesh_file(type, file.c_str());
    ASSERT_NE(back, nullptr) << load_status();
    EXPECT_EQ(back->polys, type == ft_stl ? triangles : obj->polys);  // STL holds triangles only
    EXPECT_EQ(back->vertices, vertices);
  }
  EXPECT_EQ(object_list.current_object, obj);  // reading never changes the current object
}

TEST_F(core_alone, ConsoleTextAndProgressReachTheRecorders) {
  record_everything();
  set_current_object(obj);
  EXPECT_EQ(seen.console, "Current object is now 'newobject'\n");
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  ASSERT_EQ(tesselate_command(2), st_ok);
  ASSERT_FALSE(seen.progress.empty());
  EXPECT_EQ(seen.progress.back(), 1.0);  // the read-out always ends
  EXPECT_GE(seen.changed, 2);            // the solid, then the tesselated object
  EXPECT_EQ(read_mesh_file(ft_obj, path("missing.obj").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_cant_open);
}

// A journal too small for the command: the core asks; the default answer and
// a "cancel" leave the object as it was, "go on" runs it without undo.
TEST_F(core_alone, TheOverflowQuestionIsAskedAndCancelChangesNothing) {
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  const journal_sizes too_big{.add_vertices = 100000};
  ASSERT_FALSE(journal_fits(obj, too_big));
  EXPECT_EQ(journal_room(obj, too_big), nullptr);  // the defaults: cancel, silently
  EXPECT_EQ(obj->undo_active, 1);

  record_everything();
  core_settings.action_buf = 200;  // a ring that cannot hold the tesselation
  object* small = new_object(500);
  set_current_object(small);
  EXPECT_EQ(generate_globe(1.0, 8, 12), gen_cancelled);  // too big for the ring
  EXPECT_EQ(seen.questions, 1);
  EXPECT_EQ(small->vertices, 0);
  EXPECT_EQ(small->undo_active, 1);

  seen.answer = 1;
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  EXPECT_EQ(seen.questions, 2);
  EXPECT_EQ(small->vertices, 7 * 12 + 2);
  EXPECT_EQ(small->undo_active, 0);
}

}  // namespace
