// The mesh core on its own: it runs with its feedback record at the defaults
// (nothing reported, every question cancelled), and reports through the
// record when a program fills it. This program links gimblet_mesh and
// nothing of the editor.
#include <gtest/gtest.h>

#include <string>

#include "model/core_settings.h"
#include "formats/load_save.h"
#include "generators/globe.h"
#include "model/core_state.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "operations/tesselate.h"
#include "support/core_fixture.h"
#include "support/scratch_files.h"

namespace {

int changed = 0;
void record_change(int) { ++changed; }

class core_alone : public core_fixture, public scratch_files {
 protected:
  object* obj = nullptr;

  void SetUp() override {
    core_fixture::SetUp();
    feedback = feedback_record{};  // the defaults, until record_everything
    changed = 0;
    core_settings.action_buf = 32000;  // the undo ring holds a tesselated globe
    obj = new_object(500);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
  }
  void record_everything() {
    record_feedback();
    feedback.object_changed = record_change;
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
  EXPECT_EQ(reported().console, "Current object is now 'newobject'\n");
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  ASSERT_EQ(tesselate_command(2), st_ok);
  ASSERT_FALSE(reported().progress.empty());
  EXPECT_EQ(reported().progress.back(), 1.0);  // the read-out always ends
  EXPECT_GE(changed, 2);                       // the solid, then the tesselated object
  EXPECT_EQ(read_mesh_file(ft_obj, path("missing.obj").c_str()), nullptr);
  EXPECT_EQ(load_status(), st_cant_open);
}

// A journal too small for the command: the core asks; the default answer and
// a "cancel" leave the object as it was, "go on" runs it without undo.
TEST_F(core_alone, TheOverflowQuestionIsAskedAndCancelChangesNothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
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
  EXPECT_EQ(reported().questions, 1);
  EXPECT_EQ(small->vertices, 0);
  EXPECT_EQ(small->undo_active, 1);

  reported().answer = 1;
  ASSERT_EQ(generate_globe(1.0, 8, 12), st_ok);
  EXPECT_EQ(reported().questions, 2);
  EXPECT_EQ(small->vertices, 7 * 12 + 2);
  EXPECT_EQ(small->undo_active, 0);
}

// The core's one reset returns every part of its state to start-up, and
// frees the objects without telling the program.
TEST_F(core_alone, ResetReturnsEveryPartOfTheStateToStartUp) {
  record_everything();
  core_settings.default_undo = 0;
  set_max_vertices(5000);
  core_state.copy_made = 1;
  set_load_status(st_cant_open);
  new_object(100);
  const size_t console = reported().console.size();
  reset_core_state();
  EXPECT_EQ(reported().console.size(), console);
  EXPECT_EQ(object_list.first_object, nullptr);
  EXPECT_EQ(object_list.current_object, nullptr);
  EXPECT_EQ(object_list.object_count, 0);
  EXPECT_EQ(core_settings.default_undo, 1);
  EXPECT_EQ(max_vertices(), default_max_vertices);
  EXPECT_EQ(core_state.copy_made, 0);
  EXPECT_EQ(load_status(), st_ok);
  EXPECT_EQ(feedback.console_text, feedback_record{}.console_text);
}

}  // namespace
