// Autosave: when recovery files are written (25 operations, the interval,
// never with 0), that only changed objects are written again, that saving,
// undoing to the saved state and deleting remove the file, the timed wait
// of an idle editor, a termination request (written whatever the setting,
// and kept), a clean quit (removed), and the "autosave" option.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "app/app_state.h"
#include "app/autosave.h"
#include "app/file_commands.h"
#include "app/main_routine.h"
#include "app/options_file.h"
#include "app/recovery_files.h"
#include "app/settings.h"
#include "app/startup.h"
#include "base/os.h"
#include "formats/format_3d.h"
#include "formats/load_save.h"
#include "model/journal.h"
#include "model/object.h"
#include "support/app_session.h"
#include "support/recovery_support.h"
#include "views/editor_state.h"

namespace {

class autosave_test : public app_session {
 protected:
  void SetUp() override {
    app_session::SetUp();
    start_ok();
    use_test_clock();
    restart_autosave_interval();
  }
  void TearDown() override {
    os_clear_termination();
    os_reset_faults();
    app_session::TearDown();
  }
  // "C" adds a vertex at the selection centre: one journalled operation.
  void edits(int n) {
    for (int i = 0; i < n; ++i) hl_queue_key("gim", 'C');
    run();
  }
  std::vector<std::string> files() const { return recovery_names(recovery_folder(dir), ".3d"); }
  std::filesystem::path file_of(const object* obj) const { return recovery.written.at(obj->serial).path; }
};

TEST_F(autosave_test, WritesAfterTwentyFiveOperationsOrTheInterval) {
  edits(24);
  EXPECT_EQ(autosave_before_wait(), 30000);  // the whole interval is still ahead
  EXPECT_TRUE(files().empty());
  edits(1);
  EXPECT_EQ(autosave_before_wait(), -1);  // written: nothing waits
  ASSERT_EQ(files().size(), 1u);

  edits(1);
  advance_clock(29999);
  EXPECT_EQ(autosave_before_wait(), 1);
  advance_clock(1);
  EXPECT_EQ(autosave_before_wait(), -1);
  object_origin origin;
  object* back = read_3d_file(file_of(current()).string().c_str(), &origin);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(object_digest(back), object_digest(object_list.first_object));
  EXPECT_EQ(back->vertices, 26);
}

TEST_F(autosave_test, AFailedWriteIsSaidOnceAndTriedAgainAfterTheInterval) {
  new_console();
  os_fault_at(os_op::create, 1, ENOSPC);
  edits(25);
  EXPECT_EQ(autosave_before_wait(), 30000);
  EXPECT_TRUE(files().empty());
  EXPECT_NE(new_console().find("Autosave could not write"), std::string::npos);
  edits(30);  // more operations do not bring a try at every event (it would succeed now)
  EXPECT_EQ(autosave_before_wait(), 30000);
  EXPECT_TRUE(files().empty());
  advance_clock(30000);
  EXPECT_EQ(autosave_before_wait(), -1);
  EXPECT_EQ(files().size(), 1u);
  EXPECT_EQ(new_console(), "");
}

TEST_F(autosave_test, ZeroTurnsItOff) {
  settings.autosave_seconds = 0;
  edits(30);
  advance_clock(100000);
  EXPECT_EQ(autosave_before_wait(), -1);
  autosave_interval_passed();
  EXPECT_TRUE(files().empty());
}

TEST_F(autosave_test, WritesOnlyObjectsChangedSinceTheirLastFile) {
  edits(2);
  hl_queue_gadget_click("object_list", 1);  // New: a second object, made current
  run();
  set_current_object(object_list.last_object);
  edits(2);
  EXPECT_EQ(sync_recovery_files(), 2);
  EXPECT_EQ(sync_recovery_files(), 0);
  edits(1);
  EXPECT_EQ(sync_recovery_files(), 1);
  EXPECT_EQ(files().size(), 2u);
}

TEST_F(autosave_test, SavedUndoneAndDeletedObjectsLoseTheirFiles) {
  edits(1);
  ASSERT_EQ(sync_recovery_files(), 1);
  undo(current());  // back to the state on disk
  autosave_before_wait();
  EXPECT_TRUE(files().empty());

  edits(1);
  sync_recovery_files();
  hl_queue_file_answer((dir / "saved.3d").string().c_str());
  menu(0, 10);  // File / save .3d
  ASSERT_EQ(current()->unsaved_changes, 0);
  autosave_before_wait();
  EXPECT_TRUE(files().empty());
  EXPECT_EQ(object_origin_of(current()).path, (dir / "saved.3d").string());

  edits(1);
  sync_recovery_files();
  ASSERT_EQ(files().size(), 1u);
  object* obj = current();
  hl_queue_gadget_click("object_list", 1);  // New, made current, then the old one deleted
  run();
  set_current_object(object_list.last_object);
  delete_object(obj);
  autosave_before_wait();
  EXPECT_TRUE(files().empty());
}

TEST_F(autosave_test, RecoveryFileNamesWhereTheObjectCameFrom) {
  write_file("cube.3d", "#simple 3D file\npoints 3\npolys 1\npoint 0 0 0\npoint 1 0 0\npoint 0 1 0\npoly 3 0 1 2 1 2 3\n");
  hl_queue_file_answer((dir / "cube.3d").string().c_str());
  menu(0, 3);  // File / load .3d
  edits(1);
  sync_recovery_files();
  object_origin origin;
  ASSERT_NE(read_3d_file(file_of(current()).string().c_str(), &origin), nullptr);
  EXPECT_EQ(origin.type, ft_3d);
  EXPECT_EQ(origin.path, (dir / "cube.3d").string());
  EXPECT_GT(origin.saved_at, 0);
  // A name relative to the working folder (the command line's) is kept whole.
  load_mesh_path("cube.3d");
  EXPECT_EQ(object_origin_of(current()).path, (dir / "cube.3d").string());
}

TEST_F(autosave_test, AnIdleEditorWaitsOnlyUntilTheIntervalEnds) {
  edits(1);
  advance_clock(10000);
  // Nothing queued: the headless layer's timed wait runs out at once, the
  // loop writes, then waits untimed and stalls (nothing will ever come).
  EXPECT_THROW(run_main_loop(), headless_stall);
  ASSERT_EQ(hl_timed_waits().size(), 1u);
  EXPECT_EQ(hl_timed_waits()[0], 20000);
  EXPECT_EQ(files().size(), 1u);
}

TEST_F(autosave_test, AQuestionWaitingForTheUserDoesNotHoldAutosaveBack) {
  edits(1);
  advance_clock(5000);
  hl_queue_key("gim", 'q');  // "warn_unsaved" waits; nothing answers it
  EXPECT_THROW(run(), headless_stall);
  ASSERT_EQ(hl_timed_waits().size(), 1u);
  EXPECT_EQ(hl_timed_waits()[0], 25000);
  EXPECT_EQ(files().size(), 1u);  // written when the wait ran out
}

TEST_F(autosave_test, TerminationWritesEvenWhenOffAndKeepsTheFiles) {
  settings.autosave_seconds = 0;
  edits(3);
  const uint64_t digest = object_digest(current());
  os_request_termination();
  run_main_loop();
  EXPECT_EQ(app.running, 0);
  shut_down();
  ASSERT_EQ(files().size(), 1u);
  EXPECT_TRUE(recovery_names(recovery_folder(dir), ".lock").size() == 1u);  // the lock file stays, unlocked
  object* back = read_3d_file((recovery_folder(dir) / files()[0]).string().c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(object_digest(back), digest);
}

TEST_F(autosave_test, TerminationEndsAWaitingRequesterAsItsCancel) {
  edits(1);
  hl_queue_key("gim", 'q');  // opens "warn_unsaved"; the request comes while it waits
  os_request_termination();
  run();
  EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
  run_main_loop();
  EXPECT_EQ(app.running, 0);
  EXPECT_TRUE(work_left_for_recovery());
}

TEST_F(autosave_test, CleanQuitRemovesFilesAndLock) {
  edits(1);
  sync_recovery_files();
  ASSERT_EQ(files().size(), 1u);
  hl_queue_key("gim", 'q');
  hl_queue_gadget_click("warn_unsaved", 1);
  run();
  shut_down();
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(recovery_names(recovery_folder(dir), ".lock").empty());
}

TEST_F(autosave_test, OptionIsReadWrittenWhenNotTheDefaultAndEdited) {
  struct {
    const char* value;
    int seconds;
  } const cases[] = {{"5", 5}, {"0", 0}, {"-3", 0}, {"9999999", 86400}};
  for (const auto& c : cases) {
    write_file("gim.opt", std::string("autosave ") + c.value + "\n");
    read_options();
    EXPECT_EQ(settings.autosave_seconds, c.seconds) << c.value;
  }
  auto written = [this] {
    EXPECT_EQ(write_options(), st_ok);
    std::stringstream text;
    text << std::ifstream(dir / "gim.opt").rdbuf();
    return text.str();
  };
  settings.autosave_seconds = 30;
  EXPECT_EQ(written().find("autosave"), std::string::npos);  // a default file keeps its lines
  settings.autosave_seconds = 12;
  EXPECT_NE(written().find("\nautosave 12\n"), std::string::npos);
}

}  // namespace
