// The program's own resource file: every window the program opens by name,
// with the gadget ids, kinds, radio groups and menu items it relies on, and a
// layout that fits (checked with the headless layer's fixed metrics).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/temp_text_file.h"
#include "toolkit/resource_file.h"

namespace {

enum need_kind { push, toggle, radio, any_button, real_field, integer_field, text_field, any_gadget };

// Gadgets first..last of one kind; radios of the same letter share a group
// number and radios of different letters do not.
struct gadget_need {
  int first, last;
  need_kind kind;
  char group = 0;
};

// Items of a menu that the program dispatches, and those that carry a check
// mark (toggle items). Item numbers below `count` that are not listed must be
// disabled place holders, so that the numbering holds.
struct menu_need {
  int count;
  std::vector<int> commands;
  std::vector<int> toggles;
};

struct window_need {
  const char* name;
  std::vector<gadget_need> gadgets;
  bool only_these;  // false where "any other button" has a meaning (cancel, close)
  std::vector<menu_need> menus;
};

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

std::vector<int> join(std::vector<std::vector<int>> parts) {
  std::vector<int> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<window_need>& program_windows() {
  static const std::vector<window_need> needs = {
      {"gim",
       {{1, 16, radio, 'm'}, {18, 20, radio, 'm'}, {25, 27, radio, 'm'}, {21, 23, radio, 'v'},
        {24, 24, toggle}, {30, 31, toggle}, {33, 33, toggle}, {17, 17, push}, {28, 28, push}, {32, 32, push},
        {39, 39, push}},
       true,
       // File's Recent items (23 to 30) start greyed: the program enables those it fills.
       {{31, join({range(0, 3), range(5, 10), {12, 14, 15, 16, 18, 20, 21}}), {}},
        {20, join({range(0, 5), range(7, 9), {11, 12, 14, 15, 16, 18, 19}}), {14, 15, 16}},
        {16, join({range(0, 4), range(6, 8), range(10, 13), {15}}), {6, 7, 8, 13}},
        {13, join({range(0, 6), range(8, 12)}), {}},
        {21, join({range(0, 5), range(7, 15), {18, 20}}), {}},
        {15, range(0, 14), join({range(0, 9), {13, 14}})}}},
      {"object_list", {{1, 5, push}, {7, 8, push}}, true, {}},
      {"preview", {{1, 2, toggle}, {3, 4, push}}, true, {}},
      {"warn_overflow", {{1, 1, push}}, false, {}},
      {"warn_unsaved", {{1, 1, push}}, false, {}},
      {"about_gim", {}, false, {}},
      {"shortcuts", {}, false, {}},
      {"get_name", {{1, 1, text_field}, {2, 2, push}}, false, {}},
      {"disp_options",
       {{1, 4, real_field}, {5, 5, toggle}, {6, 8, radio, 's'}, {9, 9, integer_field}, {10, 10, real_field},
        {11, 11, integer_field}, {12, 13, push}},
       true, {}},
      {"more_options",
       {{1, 2, radio, 'r'}, {3, 3, integer_field}, {4, 5, radio, 's'}, {6, 6, integer_field}, {7, 8, radio, 'c'},
        {9, 10, toggle}, {11, 12, integer_field}, {13, 14, push},
        {15, 16, integer_field}},
       true, {}},
      {"create_poly", {{1, 1, real_field}, {2, 3, radio, 'a'}, {4, 5, push}}, true, {}},
      {"create_globe", {{1, 1, real_field}, {2, 3, integer_field}, {4, 5, push}}, true, {}},
      {"create_torus", {{1, 2, real_field}, {3, 4, integer_field}, {5, 6, push}}, true, {}},
      // Caps can be off, so the two cap choices are toggles, not radios.
      {"create_cylinder", {{1, 2, real_field}, {3, 3, integer_field}, {4, 5, toggle}, {7, 8, push}}, true, {}},
      {"create_box", {{1, 3, real_field}, {4, 5, push}}, true, {}},
      {"move", {{1, 3, real_field}, {4, 5, push}}, true, {}},
      {"stellate", {{1, 1, real_field}, {2, 3, radio, 'd'}, {4, 5, radio, 'r'}, {6, 7, push}}, true, {}},
      {"extrude", {{1, 1, real_field}, {2, 4, radio, 'd'}, {5, 7, radio, 'w'}, {8, 9, push}}, true, {}},
      {"flip_swap", {{1, 6, radio, 'f'}, {7, 8, radio, 'c'}, {9, 10, push}}, true, {}},
      {"spin", {{1, 1, real_field}, {2, 2, integer_field}, {3, 4, radio, 'v'}, {5, 6, push}}, true, {}},
      {"merge_verts", {{1, 1, real_field}, {2, 3, toggle}, {4, 5, push}}, true, {}},
      {"object_stats", {}, false, {}},
      {"set_colors", {{1, 8, push}, {15, 15, any_gadget}}, true, {}},
      {"tesselate", {{1, 1, integer_field}, {2, 2, push}}, false, {}},
      {"warn_unsaved_objects", {{1, 1, push}}, false, {}},
      {"recover_work", {{1, 3, push}}, true, {}},
  };
  return needs;
}

bool kind_matches(const ui_gadget* g, need_kind kind) {
  bool button = g->kind == gk_button;
  int16_t check = g->flags & (gf_toggle | gf_radio);
  switch (kind) {
    case push: return button && check == 0;
    case toggle: return button && check == gf_toggle;
    case radio: return button && check == gf_radio;
    case any_button: return button;
    case real_field: return g->kind == gk_input && g->flags == gf_real;
    case integer_field: return g->kind == gk_input && g->flags == gf_integer;
    case text_field: return g->kind == gk_input && g->flags == gf_text;
    case any_gadget: return true;
  }
  return false;
}

void check_gadgets(ui_window* w, const window_need& need) {
  std::set<int> listed;
  std::map<char, int16_t> group_of_letter;
  std::map<int16_t, char> letter_of_group;
  for (const gadget_need& g : need.gadgets) {
    for (int id = g.first; id <= g.last; ++id) {
      listed.insert(id);
      const ui_gadget* gadget = ui_find_gadget(w, id);
      ASSERT_NE(gadget, nullptr) << need.name << " gadget " << id;
      EXPECT_TRUE(kind_matches(gadget, g.kind)) << need.name << " gadget " << id;
      if (g.kind != radio) continue;
      auto [at, fresh] = group_of_letter.emplace(g.group, gadget->group);
      EXPECT_EQ(at->second, gadget->group) << need.name << " gadget " << id << " is in another radio group";
      auto [back, new_group] = letter_of_group.emplace(gadget->group, g.group);
      EXPECT_EQ(back->second, g.group) << need.name << " gadget " << id << " shares a group it must not";
    }
  }
  int others = 0;
  for (int i = 0; i < w->gadget_count; ++i) {
    if (listed.count(w->gadgets[i]->id)) continue;
    EXPECT_FALSE(need.only_these) << need.name << " has gadget " << w->gadgets[i]->id << " no command expects";
    EXPECT_EQ(w->gadgets[i]->kind, gk_button) << need.name << " gadget " << w->gadgets[i]->id;
    ++others;
  }
  // Where any other button cancels or closes, there is one to press.
  if (!need.only_these) {
    EXPECT_GE(others, 1) << need.name;
  }
}

void check_menus(ui_window* w, const window_need& need) {
  ASSERT_EQ(w->menu_count, static_cast<int>(need.menus.size())) << need.name;
  for (int m = 0; m < w->menu_count; ++m) {
    const menu_need& mn = need.menus[m];
    const ui_menu* menu = w->menus[m];
    ASSERT_EQ(menu->item_count, mn.count) << need.name << " menu " << m;
    for (int i = 0; i < menu->item_count; ++i) {
      const ui_menu_item& item = menu->items[i];
      bool command = std::count(mn.commands.begin(), mn.commands.end(), i) > 0;
      bool toggles = std::count(mn.toggles.begin(), mn.toggles.end(), i) > 0;
      EXPECT_EQ(item.command, m * 100 + i);
      EXPECT_EQ((item.flags & mf_notenabled) == 0, command) << "menu " << m << " item " << i;
      EXPECT_EQ((item.flags & mf_toggle) != 0, toggles) << "menu " << m << " item " << i;
      EXPECT_NE(std::string(item.label), "") << "menu " << m << " item " << i;
    }
  }
}

class ProgramResources : public headless_fixture {
 protected:
  void SetUp() override {
    headless_fixture::SetUp();
    ASSERT_EQ(load_resource_file(editor.display, GIMBLET_SOURCE_DIR "/resources/gim_194.prf"), 0);
    EXPECT_TRUE(hl_messages().empty()) << hl_last_message();
  }
};

TEST_F(ProgramResources, EveryWindowHasTheGadgetsAndMenusTheProgramUses) {
  for (const window_need& need : program_windows()) {
    ui_window* w = ui_find_window(editor.display, need.name);
    ASSERT_NE(w, nullptr) << need.name;
    check_gadgets(w, need);
    check_menus(w, need);
    EXPECT_LT(w->label_count, ui_max_labels) << need.name << ": a text may have been dropped";
  }
  // The about box names the program and its version.
  ui_window* about = ui_find_window(editor.display, "about_gim");
  std::string texts;
  for (int i = 0; i < about->label_count; ++i) texts += about->labels[i].text + "\n";
  EXPECT_NE(texts.find("Gimblet"), std::string::npos);
  EXPECT_NE(texts.find("1.94"), std::string::npos);
}

struct box {
  int left, top, right, bottom;  // right and bottom exclusive
  std::string what;
};

bool overlap(const box& a, const box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Gadgets and labels of a window as pixel boxes (labels in the fixed font).
// Input fields are a pixel taller than a text row, so boxes of neighbouring
// rows may share their edge rows: two pixels are taken off every bottom.
std::vector<box> layout_of(ui_window* w) {
  std::vector<box> boxes;
  for (int i = 0; i < w->gadget_count; ++i) {
    const ui_gadget* g = w->gadgets[i];
    const hl_control* c = hl_control_of(w, g->id);
    boxes.push_back({c->x, c->y, c->x + c->width, c->y + c->height - 2, "gadget " + std::to_string(g->id)});
  }
  for (int i = 0; i < w->label_count; ++i) {
    const ui_label& l = w->labels[i];
    int x = ui_column_x(w->display, l.column), y = ui_row_y(w->display, l.row);
    boxes.push_back({x, y, x + static_cast<int>(l.text.size()) * hl_char_width, y + hl_line_height - 2,
                     "label '" + l.text + "'"});
  }
  return boxes;
}

TEST_F(ProgramResources, LayoutsFitTheirWindowsWithoutOverlaps) {
  for (const window_need& need : program_windows()) {
    ui_window* w = ui_find_window(editor.display, need.name);
    ASSERT_NE(w, nullptr);
    std::vector<box> boxes = layout_of(w);
    box area{0, 0, w->res_w * hl_char_width, w->res_h * hl_line_height, "client area"};
    if (std::string(need.name) == "gim") {
      area.right = 120;  // the gadget strip; the colour swatch sits in row 25, columns 0 to 2
      boxes.push_back({2, ui_row_y(w->display, 25) + 2, ui_column_x(w->display, 2), ui_row_y(w->display, 25) + 14,
                       "colour swatch"});
    }
    bool cells = (w->flags & (wf_pixel | wf_percent)) == 0;
    bool bounded = cells || std::string(need.name) == "gim";
    for (size_t i = 0; i < boxes.size(); ++i) {
      const box& b = boxes[i];
      if (bounded) {
        EXPECT_LE(b.right, area.right) << need.name << ": " << b.what;
      }
      if (cells) {
        EXPECT_LE(b.bottom, area.bottom) << need.name << ": " << b.what;
      }
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(overlap(b, boxes[j])) << need.name << ": " << b.what << " and " << boxes[j].what;
      }
    }
  }
}

}  // namespace

namespace {
// Every window's name, title and gadget count, in the display's order.
std::string window_summary() {
  std::string s;
  for (const ui_window* w = editor.display->windows; w; w = w->next)
    s += std::string(w->name) + "|" + w->title + "|" + std::to_string(w->gadget_count) + "\n";
  return s;
}
}  // namespace

TEST_F(ProgramResources, WindowsLineEndsReadTheSame) {
  std::string lf = window_summary();
  std::ifstream in(GIMBLET_SOURCE_DIR "/resources/gim_194.prf", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  temp_text_file file(crlf);
  stop_headless_app();
  start_headless_app();
  ASSERT_EQ(load_resource_file(editor.display, file.path.c_str()), 0);
  EXPECT_TRUE(hl_messages().empty()) << hl_last_message();
  EXPECT_EQ(window_summary(), lf);
}

namespace {

// Window managers draw titles bolder and larger than the program's text
// (a third wider, here) beside an icon and up to three buttons: every
// requester opens wide enough for its whole title ("Create Polyhedron" once
// showed as "Creat... edron").
TEST_F(ProgramResources, RequestersOpenAtLeastAsWideAsTheirTitles) {
  const ui_display* d = editor.display;
  int requesters = 0;
  for (ui_window* w = editor.display->windows; w; w = w->next) {
    if (!(w->flags & wf_requester)) continue;
    ++requesters;
    ASSERT_EQ(ui_open_window(w, editor.screen), ui_done) << w->name;
    const int title_w = static_cast<int>(std::strlen(w->title)) * d->char_width * 4 / 3;
    EXPECT_GE(w->frame_w, title_w + 4 * d->line_height) << w->name << ": " << w->title;
    ui_close_window(w);
  }
  EXPECT_GE(requesters, 20);
}

}  // namespace
