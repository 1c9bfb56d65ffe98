// Return and Escape in the program's requesters: every requester of the
// resource file has a default button Return presses, and Escape cancels.
#include <string>

#include "app/app_state.h"
#include "app/message_requesters.h"
#include "app/operation_requesters.h"
#include "app/requester_keys.h"
#include "model/object.h"
#include "support/app_session.h"
#include "views/editor_state.h"

namespace {

using requester_keys_test = app_session;

TEST_F(requester_keys_test, EveryRequesterHasAPlainDefaultButton) {
  start_ok();
  int requesters = 0;
  for (ui_window* w = editor.display->windows; w; w = w->next) {
    if (!(w->flags & wf_requester)) continue;
    ++requesters;
    const ui_gadget* g = ui_find_gadget(w, w->default_gadget);
    ASSERT_NE(g, nullptr) << w->name << " has no default button";
    EXPECT_EQ(g->kind, gk_button) << w->name;
    EXPECT_EQ(g->flags & (gf_toggle | gf_radio), 0) << w->name << ": '" << g->text << "' is no push button";
  }
  EXPECT_GE(requesters, 20);
  EXPECT_EQ(ui_find_window(editor.display, "object_list")->default_gadget, 0);
}

TEST_F(requester_keys_test, ReturnAndEscapeDeclineTheUnsavedWarning) {
  start_ok();
  keys("C");
  hl_queue_key("gim", 'q');
  hl_queue_key("warn_unsaved", key_escape);
  run();
  EXPECT_EQ(app.running, 1);
  EXPECT_FALSE(ui_window_is_open(ui_find_window(editor.display, "warn_unsaved")));
  hl_queue_key("gim", 'q');
  hl_queue_key("warn_unsaved", key_return);  // the safe answer: keep the changes
  run();
  EXPECT_EQ(app.running, 1);
  hl_queue_key("gim", 'q');
  hl_queue_gadget_click("warn_unsaved", question_accept);
  run();
  EXPECT_EQ(app.running, 0);
}

TEST_F(requester_keys_test, RenameTakesReturnAndEscape) {
  start_ok();
  // Escape in the name field cancels; Return with the requester focused accepts.
  hl_queue_gadget_click("object_list", 4);
  hl_queue_text_change("get_name", 1, "other");
  hl_queue_key("get_name", key_escape);
  run();
  EXPECT_STREQ(current()->name, "newobject");
  hl_queue_gadget_click("object_list", 4);
  hl_queue_text_change("get_name", 1, "mesh");
  hl_queue_key("get_name", key_return);
  run();
  EXPECT_STREQ(current()->name, "mesh");
}

}  // namespace

namespace {

// Return in the last field of a requester presses its default button, also
// where the fields sit among radio buttons; earlier fields pass the keys on.
TEST_F(requester_keys_test, ReturnInTheLastFieldApplies) {
  start_ok();
  const struct {
    const char* name;
    void (*open)();
    int first_field, last_field;
  } cases[] = {
      {"stellate", open_stellate_requester, 1, 1},
      {"extrude", open_extrude_requester, 1, 1},
      {"spin", open_spin_requester, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    ui_window* w = ui_find_window(editor.display, c.name);
    ASSERT_TRUE(ui_window_is_open(w));
    for (int f = c.first_field; f <= c.last_field; ++f) {
      hl_queue_text_return(w, f);
      run();
      EXPECT_EQ(ui_window_is_open(w) != 0, f != c.last_field) << "field " << f;
    }
  }
  // Create Polyhedron's size field creates the solid.
  hl_queue_menu("gim", 3, 0);
  hl_queue_text_return("create_poly", 1);
  run();
  EXPECT_EQ(current()->vertices, 4);
}

// In a question that can lose work Return gives the safe answer.
TEST_F(requester_keys_test, ReturnKeepsTheWorkInQuestionsThatCanLoseIt) {
  start_ok();
  EXPECT_EQ(ui_find_window(editor.display, "warn_unsaved")->default_gadget, question_cancel);
  EXPECT_EQ(ui_find_window(editor.display, "warn_overflow")->default_gadget, question_cancel);
}

}  // namespace
