// The "Recover Work" requester at start-up: an editor that ended without
// saving leaves files, the next start offers them; Recover brings the objects
// back unsaved (names, where they came from, the last current) and moves
// them into the new editor's files, Discard removes them, Later and Escape
// keep them, unreadable files are named and kept, and nothing is offered
// when there is nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "app/autosave.h"
#include "app/recover_work.h"
#include "app/recovery_files.h"
#include "app/startup.h"
#include "formats/load_save.h"
#include "model/object.h"
#include "support/app_session.h"
#include "support/recovery_support.h"
#include "views/editor_state.h"

namespace {

class recover_work_test : public app_session {
 protected:
  std::vector<std::string> files() const { return recovery_names(recovery_folder(dir), ".3d"); }

  // An editor that edits objects named as given and is then killed: its
  // files and its (released) lock file stay. Returns the objects' digests.
  std::vector<uint64_t> editor_ended_with(const std::vector<std::string>& names) {
    start_ok();
    std::vector<uint64_t> digests;
    for (size_t i = 0; i < names.size(); ++i) {
      if (i > 0) {
        hl_queue_gadget_click("object_list", 1);  // New, made current
        run();
        set_current_object(object_list.last_object);
      }
      keys("CC");
      set_object_name(current(), names[i].c_str());
      note_object_origin(current(), ft_nff, ("/models/" + names[i] + ".nff").c_str());
      digests.push_back(object_digest(current()));
    }
    save_work_before_exit();  // as a terminated editor: the files stay
    shut_down();
    return digests;
  }

  // Starts again with the answer queued for "Recover Work" (0: none expected).
  void restart(int answer) {
    hl_reset();
    if (answer) hl_queue_gadget_click("recover_work", answer);
    start_ok();
  }
};

TEST_F(recover_work_test, RecoverBringsTheObjectsBackUnsaved) {
  const auto digests = editor_ended_with({"globe", "torus"});
  const auto old_files = files();
  ASSERT_EQ(old_files.size(), 2u);
  restart(recover_accept);
  const auto listed = hl_texts_drawn(ui_find_window(editor.display, "recover_work"));
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed[listed.size() - 2].rfind("globe ", 0), 0u);
  EXPECT_NE(listed[listed.size() - 2].find(" globe.nff "), std::string::npos);  // where it came from
  EXPECT_EQ(listed.back().rfind("torus ", 0), 0u);

  ASSERT_EQ(object_count(), 3);  // start-up's empty object and the two
  const object* globe = object_list.first_object->next;
  const object* torus = globe->next;
  EXPECT_EQ(current(), torus);
  for (const auto& [obj, name, digest] : {std::tuple{globe, "globe", digests[0]}, {torus, "torus", digests[1]}}) {
    EXPECT_STREQ(obj->name, name);
    EXPECT_NE(obj->unsaved_changes, 0);
    EXPECT_EQ(object_digest(obj), digest);
    EXPECT_EQ(object_origin_of(obj).path, std::string("/models/") + name + ".nff");
    EXPECT_EQ(object_origin_of(obj).type, ft_nff);
  }
  // The old editor's files and lock are gone; this editor's own hold the work.
  const auto now = files();
  ASSERT_EQ(now.size(), 2u);
  for (const std::string& f : old_files) EXPECT_EQ(std::count(now.begin(), now.end(), f), 0) << f;
  EXPECT_EQ(recovery_names(recovery_folder(dir), ".lock").size(), 1u);  // this editor's
  EXPECT_TRUE(hl_messages().empty());
}

TEST_F(recover_work_test, DiscardRemovesLaterAndEscapeKeep) {
  editor_ended_with({"cube"});
  restart(recover_later);
  EXPECT_EQ(files().size(), 1u);
  EXPECT_EQ(object_count(), 1);
  shut_down();
  hl_reset();
  hl_queue_close("recover_work");  // Escape: the same as Later
  start_ok();
  EXPECT_EQ(files().size(), 1u);
  EXPECT_EQ(object_count(), 1);
  shut_down();
  restart(recover_discard);
  EXPECT_TRUE(files().empty());
  EXPECT_EQ(recovery_names(recovery_folder(dir), ".lock").size(), 1u);  // this editor's
  shut_down();
  EXPECT_NO_THROW(start_ok());  // nothing is offered any more: no requester to stall on
}

TEST_F(recover_work_test, UnreadableFilesAreNamedAndKept) {
  editor_ended_with({"good", "bad"});
  std::filesystem::path bad;
  for (const std::string& name : files()) {
    std::stringstream text;
    text << std::ifstream(recovery_folder(dir) / name).rdbuf();
    if (text.str().find("#gimblet name bad\n") != std::string::npos) bad = recovery_folder(dir) / name;
  }
  ASSERT_FALSE(bad.empty());
  std::ofstream(bad, std::ios::binary)
      << "#simple 3D file\npoints 2\npolys 1\n#gimblet name bad\npoint 0 0 0\npoly 3 0 1 7 1 1 1\n";
  restart(recover_accept);
  EXPECT_EQ(object_count(), 2);
  EXPECT_STREQ(current()->name, "good");
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_NE(hl_last_message().find(bad.filename().string()), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(bad));
  shut_down();
  restart(recover_later);  // offered again, alone
  const auto listed = hl_texts_drawn(ui_find_window(editor.display, "recover_work"));
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.back().rfind("bad ", 0), 0u);
}

TEST_F(recover_work_test, ListsSixThenCountsTheRest) {
  editor_ended_with({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
  restart(recover_later);
  const auto listed = hl_texts_drawn(ui_find_window(editor.display, "recover_work"));
  ASSERT_GE(listed.size(), 7u);
  EXPECT_EQ(listed.back(), "and 2 more");
}

}  // namespace
