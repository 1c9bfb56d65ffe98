// Test fixture for the mesh core on its own: the core's state reset, and
// recorders in its feedback record for what the core reports (console text,
// message boxes, progress, the request to stop, the overflow question).
// Every test starts from the core's start-up state and leaves no object.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/vec3.h"

// What the core reported since the last start_core.
struct core_reports {
  std::string console;                // console text, line ends included
  std::vector<std::string> messages;  // alerts and fatal journal errors, as message boxes
  std::vector<double> progress;       // fractions done, in order
  int running = 1;                    // 0 once a fatal journal error asked the program to stop
  int questions = 0;                  // overflow questions asked
  int answer = 0;                     // the overflow answer: 1 goes on without undo, 0 cancels
};

// Resets the core's state, puts the recorders in its feedback record and
// forgets what was reported.
void start_core();
// Puts the recorders in the feedback record's console text, alert, fatal
// error, progress and overflow question.
void record_feedback();
// Frees every object and resets the core's state again.
void stop_core();
core_reports& reported();
// The newest message box text; "" when none was shown.
std::string last_message();
// Console text written since mark, which then moves to the end.
std::string console_since(size_t& mark);

// Expects got within tolerance of want in each coordinate. The generator and
// operation fixtures redeclare it with their own default tolerance.
void expect_near(vec3 got, vec3 want, double tolerance);

// The axes of the editor's views 1, 2 and 3 (its start-up axes convention),
// which the view-dependent operations take: 1 X right and Y up, 2 X right
// and Z up, 3 Z right and Y up, each looking along the remaining axis.
constexpr view_axes view_1{{0, 0}, {1, 0}, {2, 0}};
constexpr view_axes view_2{{0, 0}, {2, 0}, {1, 0}};
constexpr view_axes view_3{{2, 0}, {1, 0}, {0, 0}};
// The editor's start-up view.
constexpr view_axes startup_view = view_2;

class core_fixture : public ::testing::Test {
 protected:
  void SetUp() override { start_core(); }
  void TearDown() override { stop_core(); }
};
