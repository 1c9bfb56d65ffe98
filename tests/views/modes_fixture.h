// A headless program with a 640 x 400 main window laid out as the view (view
// area x 120..640, centre (380, 200), view 2: x right, z up, one world unit
// per pixel) and one empty current object. Mouse input is scripted on the
// window, whose callback hands it to the editing modes.
#pragma once
#include <string>

#include "model/object.h"
#include "support/headless_fixture.h"
#include "toolkit/platform.h"
#include "views/editing_modes.h"
#include "views/view_geometry.h"

class modes_fixture : public headless_fixture {
 protected:
  static constexpr int width = 640, height = 400;
  static constexpr int cx = 380, cy = 200;  // the view centre

  void SetUp() override;
  void TearDown() override;

  object* obj() const { return object_list.current_object; }
  // Adds an unjournalled vertex at a world point and projects it.
  vertex* add(double x, double y, double z);
  // The screen pixel of world (x, 0, z) in view 2.
  static int px(double x) { return cx + static_cast<int>(x); }
  static int py(double z) { return cy - static_cast<int>(z); }

  void click(int x, int y, int buttons = 1);
  void click_vertex(const vertex* v, int buttons = 1);
  // Press at the first point, move through the others, release at the last.
  void drag(std::initializer_list<std::pair<int, int>> points, int buttons = 1);
  // Console text written since the last call.
  std::string console();

 private:
  size_t console_seen_ = 0;
};
