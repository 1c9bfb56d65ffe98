// The headless layer's own behaviour: stalls instead of hangs, input checks,
// queued requester answers, recorded platform state and the reset.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

using headless = toolkit_fixture;

// An empty queue makes the wait throw a headless_stall whose message says why.
TEST_F(headless, WaitingWithNothingQueuedStalls) {
  try {
    ui_wait_event(editor.display);
    FAIL() << "no stall";
  } catch (const headless_stall& e) {
    EXPECT_NE(std::string(e.what()).find("no event queued"), std::string::npos);
  }
  ui_window* w = open_window("req");
  hl_queue_refresh(w);
  // Waiting does not consume the event; only handling the events removes it.
  ui_wait_event(editor.display);  // something queued: returns at once
  EXPECT_EQ(hl_pending(), 1u);
  ui_handle_events(editor.display, 0);
  EXPECT_EQ(hl_pending(), 0u);
  try {
    // A modal loop with nothing queued stalls, and the message names the window being waited for.
    ui_run_modal(w);
    FAIL() << "no stall";
  } catch (const headless_stall& e) {
    EXPECT_NE(std::string(e.what()).find("'req'"), std::string::npos);  // names who waits
  }
}

TEST_F(headless, InputForMissingOrClosedWindowsIsAnError) {
  // Queuing for an unknown window name succeeds; the error comes at dispatch.
  hl_queue_key("nowhere", 'a');
  EXPECT_THROW(hl_dispatch(), headless_error);
  // This window is built but not opened, so input for it is rejected.
  ui_window* w = build_window("hidden");
  hl_queue_key(w, 'a');
  EXPECT_THROW(hl_dispatch(), headless_error);
  ui_open_window(w, editor.screen);
  ui_build_input(w, 1, gf_integer);
  // A click on an input gadget, and typing into id 2 that does not exist, are both errors.
  hl_queue_gadget_click(w, 1);  // an input gadget is not a button
  EXPECT_THROW(hl_dispatch(), headless_error);
  hl_queue_type_text(w, 2, "1");
  EXPECT_THROW(hl_dispatch(), headless_error);
  // The reset drops whatever input is still pending.
  hl_reset();
  EXPECT_EQ(hl_pending(), 0u);
}

TEST_F(headless, FileRequesterAnswersInOrder) {
  std::string long_path = "/" + std::string(100, 'p');
  // Answers are used in the order they were queued: a path, then a cancel that yields nullptr,
  // then the long path.
  hl_queue_file_answer("/tmp/a.nff");
  hl_queue_file_cancel();
  hl_queue_file_answer(long_path.c_str());
  EXPECT_STREQ(ui_file_requester(nullptr, "Load", "*.nff", "NFF files", 0), "/tmp/a.nff");
  EXPECT_EQ(ui_file_requester(nullptr, "Load", "*.nff", "NFF files", 0), nullptr);
  // Whole, and for saving with the filter's extension added to a bare name.
  EXPECT_EQ(std::string(ui_file_requester(nullptr, "Save", "*.3d", "3D files", 1)), long_path + ".3d");
  ASSERT_EQ(hl_file_requests().size(), 3u);
  EXPECT_EQ(hl_file_requests()[2].title, "Save");
  EXPECT_EQ(hl_file_requests()[2].pattern, "*.3d");
  EXPECT_EQ(hl_file_requests()[2].description, "3D files");
  EXPECT_TRUE(hl_file_requests()[2].save);
  // With no answers left, another request stalls.
  EXPECT_THROW(ui_file_requester(nullptr, "Load", "*.nff", "NFF files", 0), headless_stall);
}

TEST_F(headless, ColourRequesterAnswers) {
  hl_queue_color_answer(10, 20, 30);
  hl_queue_color_cancel();
  EXPECT_EQ(ui_color_requester(editor.screen, nullptr, ui_pen(3)), ui_rgb(10, 20, 30));
  // A cancelled colour request returns a value whose low byte is ui_no_color.
  EXPECT_EQ(ui_color_requester(editor.screen, nullptr, ui_pen(3)) & 255, ui_no_color);
  ASSERT_EQ(hl_color_requests().size(), 2u);
  EXPECT_EQ(hl_color_requests()[0].current, ui_pen(3));
  EXPECT_THROW(ui_color_requester(editor.screen, nullptr, 0), headless_stall);
}

TEST_F(headless, PlatformRecordsFollowTheToolkit) {
  // The window is only built, yet its controls and their records already exist.
  ui_window* w = build_window("rec");
  ui_gadget* b = ui_build_button(w, "Go", 3, gf_toggle | gf_on, 0);
  ui_gadget* in = ui_build_input(w, 4, gf_real);
  hl_control* cb = hl_control_of(w, 3);
  hl_control* ci = hl_control_of(w, 4);
  ASSERT_TRUE(cb && ci);
  EXPECT_TRUE(cb->button);
  EXPECT_EQ(cb->text, "Go");
  EXPECT_EQ(cb->checked, 1);
  // The button control is 3 pixels taller than a character; the input control sits 1 pixel above
  // its gadget and is 4 pixels taller.
  EXPECT_EQ(cb->height, hl_char_height + 3);
  EXPECT_EQ(ci->y, in->y - 1);
  EXPECT_EQ(ci->height, hl_char_height + 4);
  EXPECT_EQ(cb->x, b->x);
  EXPECT_FALSE(hl_window_of(w)->shown);
  EXPECT_EQ(hl_control_of(w, 5), nullptr);
  EXPECT_EQ(hl_menu_of(w, 0), nullptr);
}

TEST_F(headless, ResizesAreKeptWithinBounds) {
  ui_window* w = open_window("big");
  // The width is clamped to hl_client_max and the negative height to 0, so the framebuffer ends up
  // empty.
  hl_queue_resize(w, 100000, -5);
  hl_dispatch();
  EXPECT_EQ(w->client_w, hl_client_max);
  EXPECT_EQ(w->client_h, 0);
  EXPECT_EQ(w->fb.pixels.size(), 0u);
}

TEST_F(headless, ResetClearsLogsAndInjectedFailures) {
  ui_message(nullptr, "m");
  // Five queued creation failures and a queued file answer are all discarded by the reset below.
  hl_fail_next(hl_fail_create_window, 5);
  hl_queue_file_answer("x");
  hl_reset();
  EXPECT_TRUE(hl_messages().empty());
  EXPECT_NE(build_window("fine"), nullptr);
  // Because the answer was dropped, this request stalls.
  EXPECT_THROW(ui_file_requester(nullptr, "", "", "", 0), headless_stall);
  EXPECT_EQ(hl_display(), editor.display);  // live records stay
}
