// Commands that wait for the user while every window stays live: the object
// they act on is deleted (or made non-current) during the wait. Run under the
// sanitizer build, a command that keeps using its freed object fails here.
#include <string>

#include "model/core_settings.h"
#include "app/app_state.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "support/app_session.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"

namespace {

constexpr int list_new = 1, list_delete = 2, list_rename = 4;

class held_commands_test : public app_session {
 public:
  // The current object ("held"): six selected vertices added without
  // journalling (so no unsaved changes), an action ring too small for any of
  // them to be moved or removed with undo, a clipboard copy of them, and a
  // second, empty object so that Delete has something to fall back to.
  void start_with_small_ring() {
    write_file("gim.opt", "action_buf 200\n");
    ASSERT_NO_FATAL_FAILURE(start_ok());
    held = current();
    for (int i = 0; i < 6; ++i) {
      vertex* v = add_vertex(held, vec3{10.0 * i, 0.0, 5.0 * (i % 3)}, nullptr, nullptr, 0, 1);
      ASSERT_NE(v, nullptr);
      v->flags |= vf_selected;
    }
    project_object(held);
    menu(1, 1);  // Edit: copy to the clipboard object
    hl_queue_gadget_click("object_list", list_new);
    run();
    ASSERT_EQ(object_count(), 3);
    ASSERT_EQ(current(), held);
    ASSERT_EQ(held->unsaved_changes, 0);
    new_console();
  }
  // A press, a move and a release in the view with the given mode gadget.
  void queue_drag(int mode_gadget) {
    hl_queue_gadget_click("gim", mode_gadget);
    const int x = view_state.center_x, y = view_state.center_y;
    hl_queue_mouse_move("gim", x + 40, y - 10);
    hl_queue_button_down("gim", 1);
    hl_queue_mouse_move("gim", x + 80, y - 50);
    hl_queue_button_up("gim", 1);
  }
  object* held = nullptr;
};

// Each command asks "warn_overflow" (six moves or removals do not fit in a
// 200-byte ring); the user deletes the object meanwhile and then accepts.
struct journal_case {
  const char* name;
  void (*queue)(held_commands_test*);
};

class journal_question_test : public held_commands_test, public ::testing::WithParamInterface<journal_case> {};

TEST_P(journal_question_test, OutlivesItsObject) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  GetParam().queue(this);
  hl_queue_gadget_click("object_list", list_delete);
  hl_queue_gadget_click("warn_overflow", 1);
  run();
  EXPECT_EQ(object_count(), 2);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current(), find_object("clipboard"));  // the next object became current
  EXPECT_EQ(current()->vertices, 6);                // and got nothing
  EXPECT_EQ(app.running, 1);
  EXPECT_NE(new_console().find("the object changed while waiting: Canceled."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, journal_question_test,
    ::testing::Values(journal_case{"move_drag", [](held_commands_test* t) { t->queue_drag(14); }},
                      journal_case{"rotate_drag", [](held_commands_test* t) { t->queue_drag(16); }},
                      journal_case{"scale_drag", [](held_commands_test* t) { t->queue_drag(15); }},
                      journal_case{"stretch_drag", [](held_commands_test* t) { t->queue_drag(13); }},
                      journal_case{"key_E", [](held_commands_test*) { hl_queue_key("gim", 'E'); }},
                      journal_case{"key_Backspace", [](held_commands_test*) { hl_queue_key("gim", 8); }},
                      journal_case{"edit_delete", [](held_commands_test*) { hl_queue_menu("gim", 1, 4); }},
                      journal_case{"edit_paste", [](held_commands_test*) { hl_queue_menu("gim", 1, 2); }},
                      journal_case{"edit_duplicate", [](held_commands_test*) { hl_queue_menu("gim", 1, 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Splitting copies the selected border vertices and moves the border polys
// onto them: with one corner of a triangle selected that is 77 bytes, more
// than a 200-byte ring takes, so it asks first.
TEST_F(held_commands_test, SplitAsksAboutTheJournalFirst) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  vertex* corners[3] = {&held->vertex[0], &held->vertex[1], &held->vertex[2]};
  ASSERT_NE(add_poly(held, 3, {1, 2, 3}, corners, 1), nullptr);
  for (int i = 1; i < held->vertices; ++i) held->vertex[i].flags &= static_cast<uint16_t>(~vf_selected);
  hl_queue_menu("gim", 1, 5);
  hl_queue_gadget_click("warn_overflow", 2);
  run();
  EXPECT_EQ(held->vertices, 6);
  EXPECT_EQ(held->undo_active, 1);
  hl_queue_menu("gim", 1, 5);
  hl_queue_gadget_click("warn_overflow", 1);
  run();
  EXPECT_EQ(held->vertices, 7);
  EXPECT_EQ(held->polys, 1);
  EXPECT_EQ(held->undo_active, 0);
}

TEST_F(held_commands_test, RenameOfADeletedObjectRenamesNothing) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  hl_queue_gadget_click("object_list", list_rename);
  hl_queue_gadget_click("object_list", list_delete);
  hl_queue_text_change("get_name", 1, "renamed");
  hl_queue_text_return("get_name", 1);
  run();
  EXPECT_EQ(object_count(), 2);
  EXPECT_EQ(find_object("renamed"), nullptr);
  EXPECT_NE(new_console().find("the object changed while waiting: Canceled."), std::string::npos);
}

// Copying to the clipboard deletes the old clipboard object even when it is
// current; a File -> New or a Delete waiting on "warn_unsaved" for it must
// not then empty or delete whatever became current.
class unsaved_question_test : public held_commands_test, public ::testing::WithParamInterface<bool> {};

TEST_P(unsaved_question_test, OutlivesItsObject) {
  const bool from_file_menu = GetParam();
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  object* clip = find_object("clipboard");
  ASSERT_NE(clip, nullptr);
  set_current_object(clip);
  for (int i = 0; i < clip->vertices; ++i) clip->vertex[i].flags |= vf_selected;
  clip->unsaved_changes = 1;
  if (from_file_menu)
    hl_queue_menu("gim", 0, 12);
  else
    hl_queue_gadget_click("object_list", list_delete);
  hl_queue_menu("gim", 1, 1);  // copy: replaces (deletes) the current clipboard object
  hl_queue_gadget_click("warn_unsaved", 1);
  run();
  EXPECT_EQ(object_count(), 3);
  object* fresh = find_object("clipboard");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->vertices, 6);
  EXPECT_EQ(held->vertices, 6);
  EXPECT_NE(new_console().find("the object changed while waiting: Canceled."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(NewAndDelete, unsaved_question_test, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "file_new" : "list_delete"); });

// A second question on a requester that already waits would share its
// answer with the first; it is refused instead, and the first goes on.
TEST_F(held_commands_test, DeleteWhileNewWaitsIsRefused) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  held->unsaved_changes = 1;
  hl_queue_menu("gim", 0, 12);
  hl_queue_gadget_click("object_list", list_delete);
  hl_queue_gadget_click("warn_unsaved", 1);
  run();
  EXPECT_EQ(object_count(), 3);
  EXPECT_EQ(current(), held);
  EXPECT_EQ(held->vertices, 0);
  EXPECT_STREQ(held->name, "untitled");
  EXPECT_NE(new_console().find("a question is already waiting: Canceled."), std::string::npos);
}

// A command waiting inside another's wait: answering the inner question
// leaves the outer one waiting for its own answer.
TEST_F(held_commands_test, AnsweringANestedQuestionKeepsTheOuterOneWaiting) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  held->unsaved_changes = 1;
  hl_queue_menu("gim", 0, 12);                // File -> New asks about the change
  hl_queue_key("gim", 'E');                   // delete selection asks about the journal
  hl_queue_gadget_click("warn_overflow", 2);  // declined
  hl_queue_gadget_click("warn_unsaved", 1);   // New goes on
  run();
  EXPECT_EQ(held->vertices, 0);
  EXPECT_STREQ(held->name, "untitled");
  EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
  EXPECT_NE(new_console().find(" Canceled."), std::string::npos);
}

TEST_F(held_commands_test, QuittingInsideAWaitEndsItUnanswered) {
  ASSERT_NO_FATAL_FAILURE(start_with_small_ring());
  held->unsaved_changes = 1;
  hl_queue_gadget_click("object_list", list_rename);
  hl_queue_key("gim", 'q');
  hl_queue_gadget_click("warn_unsaved", 1);
  run();
  EXPECT_EQ(app.running, 0);
  EXPECT_STREQ(held->name, "newobject");
}

}  // namespace
