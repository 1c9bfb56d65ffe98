// The resource file parser: status codes, every report with its line number,
// header options and size rules, block commands, menus, record limits, and
// discarding a window that fails part-way.
#include "toolkit/resource_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/temp_text_file.h"

namespace {

// Fixture that runs the parser on the headless display and keeps the messages each load produced,
// so a test can compare them line for line.
class ResourceFile : public headless_fixture {
 protected:
  // Loads the text as a resource file; the messages shown, with the file's
  // path written as "F".
  status_code load(const std::string& text) {
    // The text is written to a temporary file; its path varies from run to run, which is why the
    // messages below have it replaced.
    temp_text_file file(text);
    // Only messages added from here on belong to this load; earlier ones stay in the shared log
    // and are skipped.
    size_t before = hl_messages().size();
    status_code status = load_resource_file(editor.display, file.path.c_str());
    messages.clear();
    for (size_t i = before; i < hl_messages().size(); ++i) {
      std::string m = hl_messages()[i].text;
      // Every parser report is expected to be shown without an owning window.
      EXPECT_EQ(hl_messages()[i].owner, nullptr);
      // Each occurrence of the path is replaced by "F", e.g. "File '/tmp/abc' has no resources"
      // becomes "File 'F' has no resources", so expected strings need no path.
      for (size_t at = m.find(file.path); at != std::string::npos; at = m.find(file.path)) {
        m.replace(at, file.path.size(), "F");
      }
      messages.push_back(m);
    }
    return status;
  }
  ui_window* find(const char* name) { return ui_find_window(editor.display, name); }
  std::vector<std::string> messages;
};

// The report that follows any load ending with no window built; unlike the "Problem on line"
// reports it ends in a newline.
const std::string no_resources = "File 'F' has no resources\n";

TEST_F(ResourceFile, FileLevelResults) {
  struct row { const char* text; status_code status; std::vector<std::string> messages; };
  // An empty or comment-only file gives 1004 with no message, a bare header gives 1004 with the
  // no-resources report, a misspelt header gives 1007, and words after "Portable" on its line are
  // ignored.
  const row rows[] = {
      {"", 1004, {}},
      {"# only a comment\n", 1004, {}},
      {"Portable\n", 1004, {no_resources}},
      {"Portable rest of the line\n\nWindow w title t\n{\n}\n", 0, {}},
      {"Portables\n", 1007, {"File F. 'Portables' is not the magic string ('Portable')\n"}},
      {"Portable\nMenu x\n", 1004, {"Problem on line 2: don't understand resource type", no_resources}},
      {"Portable\nWindow\n", 1004, {"Problem on line 2: Window: missing name.", no_resources}},
  };
  for (const row& r : rows) {
    EXPECT_EQ(load(r.text), r.status) << r.text;
    EXPECT_EQ(messages, r.messages) << r.text;
  }
  // A missing file is loaded directly rather than through load, so only its status 1002 is
  // checked.
  EXPECT_EQ(load_resource_file(editor.display, "/nonexistent/gim_194.prf"), 1002);
}

// A good window "ok" first, then the failing one: the load still succeeds,
// "ok" stays, and the failing window is gone with everything in it.
TEST_F(ResourceFile, EachReportNamesTheLineOfTheOffendingWord) {
  struct row { const char* bad; const char* message; };
  const row rows[] = {
      {"Window bad size 4 10 title t\n{\n}\n", "Problem on line 5: Window: invalid size."},
      {"Window bad size 10\ntitle t\n{\n}\n", "Problem on line 5: Window: invalid size."},
      {"Window bad pixel size 29 100 title t\n{\n}\n", "Problem on line 5: Window: invalid size."},
      {"Window bad percent size 50 101 title t\n{\n}\n", "Problem on line 5: Window: invalid size."},
      {"Window bad\n  title\n{\n}\n", "Problem on line 6: Window: invalid title."},
      {"Window bad size 10 2\n{\n}\n", "Problem on line 6: Window: unrecognized keyword '{'."},
      {"Window bad title t\n{\n move 1\n}\n", "Problem on line 7: move command: invalid coordinates"},
      {"Window bad title t\n{\n string\n}\n", "Problem on line 7: string command: invalid string"},
      {"Window bad title t\n{\n button\n}\n", "Problem on line 7: after button keyword: invalid id"},
      {"Window bad title t\n{\n getfloat\n}\n", "Problem on line 7: after getfloat keyword: invalid id"},
      {"Window bad title t\n{\n button 3\n}\n", "Problem on line 7: button command: no text"},
      {"Window bad title t\n{\n first_active\n}\n", "Problem on line 7: first_active: need id"},
      {"Window bad title t\n{\n\n frob 1\n}\n", "Problem on line 8: Window: don't understand command 'frob'"},
      {"Window bad title t\n{\n button 100 x\n}\n", "Problem on line 7: after button keyword: id 100 is above 99"},
      {"Window bad title t\n{\nMenu m\n{\n item\n}\n}\n", "Problem on line 9: Menu: missing item name?"},
      {"Window bad title t\n{\nMenu m\n{\n item Save Ctrl\n}\n}\n",
       "Problem on line 9: MenuItem: unknown item option 'Ctrl'."},
      {"Window bad title t\n{\nMenu m\n{\n entry x\n}\n}\n", "Problem on line 9: Menu: unknown option 'entry'."},
      {"Window bad title t\n{\n button 0 x\n}\n", "Problem on line 7: after button keyword: invalid id"},
      {"Window bad title t\n{\n getlong abc\n}\n", "Problem on line 7: after getlong keyword: invalid id"},
      {"Window bad title t\n{\nMenu\n{\n}\n}\n", "Problem on line 7: Menu: missing title."},
      {"Window bad title t\n{\n string x\n", "Problem on line 7: Window: the file ends before its '}'."},
      {"Window bad title t\n{\nMenu m\n", "Problem on line 7: Menu: the file ends before its block."},
      {"Window bad title t\n{\nMenu m\n{\n item x\n", "Problem on line 9: Menu: the file ends before its '}'."},
      {"Window bad title t\n", "Problem on line 5: Window: the file ends before its block."},
  };
  for (const row& r : rows) {
    std::string text = std::string("Portable\nWindow ok title o\n{\n}\n") + r.bad;
    // The status is 0 because "ok" was built, even though the later window failed.
    EXPECT_EQ(load(text), 0) << r.bad;
    EXPECT_EQ(messages, std::vector<std::string>{r.message}) << r.bad;
    EXPECT_EQ(find("bad"), nullptr) << r.bad;
    ASSERT_NE(find("ok"), nullptr);
    // "ok" is destroyed so the next row's load builds a fresh one and find does not see a
    // leftover.
    ui_build_destroy_window(find("ok"));
  }
}

TEST_F(ResourceFile, HeaderOptions) {
  ASSERT_EQ(load("Portable\n"
                 "Window a modeless pixel requester resize center depth size 300 -1 position 5 6\n"
                 "  title \"Two words\"\n"
                 "{\n}\n"
                 "Window b nodrag size -1 -1 position 7\ntitle b\n{\n}\n"
                 "Window c percent size 0 100 title c {\n}\n"
                 "Window d title d\n{\n}\n"),
            0);
  EXPECT_TRUE(messages.empty());
  ui_window* a = find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->title, "Two words");
  // Each header option adds its own bit; 0x4 is set here and in c but cleared in b, whose only
  // option is nodrag.
  EXPECT_EQ(a->flags, 0x4 | 0x8 | 0x10 | 0x40 | 0x80 | 0x100 | 0x400);
  EXPECT_EQ(a->res_w, 300);
  EXPECT_EQ(a->res_h, -1);
  EXPECT_EQ(a->res_x, 5);
  EXPECT_EQ(a->res_y, 6);
  ui_window* b = find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->flags, 0);
  EXPECT_EQ(b->res_x, 7);
  // A position with one number sets x only and leaves y at 0.
  EXPECT_EQ(b->res_y, 0);
  // A brace on the title line is passed over with every word up to the
  // next brace, which here is window d's: c takes d's empty block.
  ui_window* c = find("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->flags, 0x4 | 0x200);
  // d's header was swallowed while c looked for its block, so no window d exists.
  EXPECT_EQ(find("d"), nullptr);
}

TEST_F(ResourceFile, GadgetsAndTheirOptions) {
  ASSERT_EQ(load("Portable\nWindow w title t\n{\n"
                 " move 2 3 string \"a label\"\n"
                 " button 5 \"B\" toggle radio 3 on foo\n"
                 " button 6 R radio\n"
                 " getlong 3 min 1 max 10 default 4 step 2\n"
                 " getfloat 7 min -1.5 default 2.5 max\n"
                 " gettext 8 default 7\n"
                 " first_active 3\n"
                 "}\n"),
            0);
  EXPECT_EQ(messages, (std::vector<std::string>{"Problem on line 7: 'get' command: unknown option 'step'\n",
                                                "Problem on line 7: 'get' command: unknown option '2'\n"}));
  ui_window* w = find("w");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->label_count, 1);
  EXPECT_EQ(w->labels[0].text, "a label");
  EXPECT_EQ(w->labels[0].column, 2);
  EXPECT_EQ(w->labels[0].row, 3);
  struct row { int id; int16_t kind, flags, group; double min, max; int32_t long_value; double float_value; };
  // Bounds not given default to -1e14 and 1e14; a "max" with no value leaves 1e14. Button 6's bare
  // "radio" leaves group 0, while "radio 3" sets group 3.
  const row rows[] = {
      {5, gk_button, gf_toggle | gf_radio | gf_on, 3, -1e14, 1e14, 0, 0.0},
      {6, gk_button, gf_radio, 0, -1e14, 1e14, 0, 0.0},
      {3, gk_input, gf_integer, 0, 1.0, 10.0, 4, 0.0},
      {7, gk_input, gf_real, 0, -1.5, 1e14, 0, 2.5},
      {8, gk_input, gf_text, 0, -1e14, 1e14, 0, 7.0},
  };
  for (const row& r : rows) {
    ui_gadget* g = ui_find_gadget(w, r.id);
    ASSERT_NE(g, nullptr) << r.id;
    EXPECT_EQ(g->kind, r.kind) << r.id;
    EXPECT_EQ(g->flags, r.flags) << r.id;
    EXPECT_EQ(g->group, r.group) << r.id;
    EXPECT_EQ(g->min, r.min) << r.id;
    EXPECT_EQ(g->max, r.max) << r.id;
    EXPECT_EQ(g->long_value, r.long_value) << r.id;
    EXPECT_EQ(g->float_value, r.float_value) << r.id;
  }
  // The "on" option both sets gf_on and starts the button in state 1.
  EXPECT_EQ(ui_find_gadget(w, 5)->state, 1);
  // A text field's default number goes into float_value, e.g. 7.0, and its text stays "(none)".
  EXPECT_EQ(ui_get_text(w, 8), std::string("(none)"));
  EXPECT_EQ(w->first_active, 3);
}

TEST_F(ResourceFile, MenusWithItemsFlagsAndShortcuts) {
  ASSERT_EQ(load("Portable\nWindow w title t\n{\n"
                 "Menu File ignored words\n{\n"
                 " item \"Save As\" S\n"
                 " item - notenabled\n"
                 " item Grid toggle checked\n"
                 "}\n"
                 "Menu Edit\n{\n item Cut\n}\n"
                 "}\n"),
            0);
  ui_window* w = find("w");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->menu_count, 2);
  ui_menu* file = w->menus[0];
  EXPECT_STREQ(file->title, "File");
  ASSERT_EQ(file->item_count, 3);
  struct row { const char* label; int16_t flags; char shortcut; int16_t command; };
  // Commands are the menu's index times 100 plus the item's index: File items get 0, 1 and 2, and
  // Edit's Cut gets 1 * 100 + 0 = 100. Words after a menu title are ignored, and an item's
  // trailing single letter becomes its shortcut.
  const row rows[] = {{"Save As", 0, 'S', 0}, {"-", mf_notenabled, 0, 1}, {"Grid", mf_toggle | mf_checked, 0, 2}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(file->items[i].label, rows[i].label);
    EXPECT_EQ(file->items[i].index, i);
    EXPECT_EQ(file->items[i].flags, rows[i].flags);
    EXPECT_EQ(file->items[i].shortcut, rows[i].shortcut);
    EXPECT_EQ(file->items[i].command, rows[i].command);
  }
  EXPECT_EQ(w->menus[1]->index, 1);
  EXPECT_EQ(w->menus[1]->items[0].command, 100);
}

// Concatenates line the given number of times; zero gives an empty string.
std::string repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

TEST_F(ResourceFile, RecordLimitsAreKeptSafely) {
  std::string long_name(40, 'n');
  std::string long_text(100, 'x');
  // Oversized records are truncated instead of rejected: a 40-character name is kept as 31
  // characters and 100-character texts as 79.
  ASSERT_EQ(load("Portable\nWindow " + long_name + " title " + long_text + "\n{\n button 1 " + long_text +
                 "\n string " + long_text + "\n" + repeated(" string s\n", 30) + "Menu " + long_text +
                 "\n{\n item " + long_text + "\n}\n}\n"),
            0);
  ui_window* w = find(std::string(31, 'n').c_str());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(std::string(w->title), std::string(79, 'x'));
  EXPECT_EQ(ui_find_gadget(w, 1)->text, std::string(79, 'x'));
  EXPECT_EQ(w->labels[0].text, std::string(79, 'x'));
  // One label plus thirty more strings exceed the label limit; the extra ones load without error.
  EXPECT_EQ(w->label_count, ui_max_labels);  // later strings are accepted without effect
  EXPECT_EQ(std::string(w->menus[0]->title), std::string(79, 'x'));
  EXPECT_EQ(std::string(w->menus[0]->items[0].label), std::string(79, 'x'));

  struct row { std::string block; const char* message; };
  const row rows[] = {
      {repeated(" button 1 b\n", 51), "Problem on line 54: Window: too many gadgets (at most 50)."},
      {repeated("Menu m\n{\n}\n", 11), "Problem on line 34: Window: too many menus (at most 10)."},
      {"Menu m\n{\n" + repeated(" item i\n", 101) + "}\n", "Problem on line 106: Menu: too many items (at most 100)."},
  };
  for (const row& r : rows) {
    // Exceeding a limit discards the whole window, so the file ends with none and the status is
    // 1004.
    EXPECT_EQ(load("Portable\nWindow bad title t\n{\n" + r.block + "}\n"), 1004);
    EXPECT_EQ(messages, (std::vector<std::string>{r.message, no_resources}));
    EXPECT_EQ(find("bad"), nullptr);
  }
}

TEST_F(ResourceFile, PlatformFailuresLeaveNoHalfBuiltWindow) {
  hl_fail_next(hl_fail_attach_menu);
  EXPECT_EQ(load("Portable\nWindow bad title t\n{\n button 1 b\nMenu File\n{\n item x\n}\n}\n"), 1004);
  EXPECT_EQ(messages, (std::vector<std::string>{"Problem on line 8: Window: menu 'File' could not be added.",
                                                no_resources}));
  EXPECT_EQ(find("bad"), nullptr);
  hl_fail_next(hl_fail_create_menu);
  EXPECT_EQ(load("Portable\nWindow bad title t\n{\n button 1 b\nMenu File\n{\n item x\n}\n}\n"), 1004);
  EXPECT_EQ(messages, (std::vector<std::string>{"Problem on line 5: Menu: cannot create menu 'File'.",
                                                no_resources}));
  hl_fail_next(hl_fail_create_window);
  EXPECT_EQ(load("Portable\nWindow bad title t\n{\n}\n"), 1004);
  EXPECT_EQ(messages, (std::vector<std::string>{"Problem on line 3: Window: cannot create window 'bad'.",
                                                no_resources}));
  // After each platform failure the partly built window is removed, leaving nothing to find by
  // name.
  EXPECT_EQ(find("bad"), nullptr);
}

}  // namespace
