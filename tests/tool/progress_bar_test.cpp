// The progress bar's line: the label, a bar filling with the fraction and
// the percentage, always within the terminal's width.
#include <gtest/gtest.h>

#include <cmath>

#include "tool/progress_bar.h"

TEST(ProgressBar, LineFitsTheTerminalAndShowsTheFraction) {
  EXPECT_EQ(progress_line("reading", 0.5, 30), "reading [#######.......]  50%");
  EXPECT_EQ(progress_line("reading", 0.0, 30), "reading [..............]   0%");
  // Out-of-range and undefined fractions are held to 0..1.
  EXPECT_EQ(progress_line("reading", 7.0, 30), "reading [##############] 100%");
  EXPECT_EQ(progress_line("reading", std::nan(""), 30), progress_line("reading", 0.0, 30));
  // A long label gives way to the bar, and a tiny terminal gets the number.
  for (int width : {80, 40, 20, 8, 3}) {
    const std::string line = progress_line(std::string(100, 'x'), 0.25, width);
    EXPECT_LT(static_cast<int>(line.size()), width > 4 ? width : 5) << width;
    EXPECT_NE(line.find("25%"), std::string::npos) << width;
  }
}
