// The progress indicator and the coordinate read-out: texts, places, colours.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "views/editor_state.h"
#include "views/readouts.h"
#include "views/view_drawing.h"

namespace {

using readout_test = view_fixture;

TEST_F(readout_test, ProgressPrintsWorkingOnceAndDoneOnce) {
  hl_reset();
  // With a character width of 8, c is 15. The label then starts at 16 * 8 + 1 = 129, and the
  // percentage starts eight columns later, past the eight characters of "Working(", at 193.
  show_progress(0.5);
  EXPECT_EQ(view_state.working, 1);
  show_progress(0.5);
  show_progress(1.0);
  EXPECT_EQ(view_state.working, 0);
  show_progress(1.0);
  // The first 0.5 draws the label and the percentage and sets working. The second 0.5 draws only
  // the percentage. The first 1.0 draws the padded Done and clears working, and the second 1.0
  // draws nothing, which gives four texts.
  std::vector<std::string> expected = {"Working(", " 50%)", " 50%)", "Done                "};
  EXPECT_EQ(hl_texts_drawn(editor.main_window), expected);
  // Column 120 / char_width + 1 of row 0, then 8 columns on.
  const auto& log = hl_text_log();
  int c = 120 / hl_char_width;
  EXPECT_EQ(log[0].x, (c + 1) * hl_char_width + 1);
  EXPECT_EQ(log[1].x, (c + 9) * hl_char_width + 1);
  EXPECT_EQ(log[0].y, 1 + hl_baseline);
  EXPECT_EQ(log[0].fg, ui_color_pixel(editor.display->default_colors[3]));
  EXPECT_EQ(log[0].bg, ui_color_pixel(view_settings.bg_color));
  EXPECT_TRUE(log[0].fixed);
}

TEST_F(readout_test, ProgressFormatsWholePercentages) {
  hl_reset();
  show_progress(0.0);
  // 0.126 is 12.6 percent and shows as 13, so the value is rounded, not truncated, into a
  // right-aligned field three characters wide.
  show_progress(0.126);
  show_progress(1e300);  // out of range: printed, never overflowing
  const auto texts = hl_texts_drawn(editor.main_window);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1], "  0%)");
  EXPECT_EQ(texts[2], " 13%)");
  EXPECT_EQ(texts[3].substr(texts[3].size() - 2), "%)");
}

TEST_F(readout_test, CoordinatesAreShownAndWipedInTheBackgroundColour) {
  hl_reset();
  view_state.cursor_point = {1.5, -2, 0};
  show_coordinates(false);
  // The second call writes the same text in the background colour on the background, which wipes
  // what the first call drew.
  show_coordinates(true);
  const auto& log = hl_text_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "X 1.5000    Y-2.0000    Z 0.0000   ");
  EXPECT_EQ(log[0].x, 42 * hl_char_width + 1);
  EXPECT_EQ(log[0].fg, ui_color_pixel(editor.display->default_colors[3]));
  EXPECT_EQ(log[1].text, log[0].text);
  EXPECT_EQ(log[1].fg, ui_color_pixel(view_settings.bg_color));
  EXPECT_EQ(log[1].bg, ui_color_pixel(view_settings.bg_color));
}

TEST_F(readout_test, ZeroIsShownWithoutAMinus) {
  hl_reset();
  // -0.0 and -0.00001 both round to 0.0000 and get a space in the sign place, while -0.00009
  // rounds to -0.0001 and keeps its minus.
  view_state.cursor_point = {-0.0, -0.00001, -0.00009};
  show_coordinates(false);
  ASSERT_EQ(hl_text_log().size(), 1u);
  EXPECT_EQ(hl_text_log()[0].text, "X 0.0000    Y 0.0000    Z-0.0001   ");
}

}  // namespace
