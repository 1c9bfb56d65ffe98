// Requesters, menus and message boxes on Win32: the file requester returns
// the whole path, the colour requester starts on black and keeps its custom
// colours, and menu items show the core's check marks and greying. The common
// dialogs are answered through their controls, as a user would.
#include <string>

#include "win_fixture.h"

namespace {

// Control ids of the common dialogs' own templates.
constexpr int file_name_combo = 0x47c, file_name_edit = 0x480;
constexpr int colour_red = 0x2c2, colour_green = 0x2c3, colour_blue = 0x2c4, colour_add_custom = 0x2c8;

// The path the file answers type; it is set before each answer_next_dialog call because an answer
// gets only the dialog handle.
std::string answer_path;
// The colour fields' texts as "red,green,blue", read as the dialog appeared and before any change.
std::string seen_rgb;

// The path goes into both name fields, so it is set whichever of the two the dialog has; IDOK is
// then sent with its button's handle, as a click sends it.
void type_file_name_and_ok(HWND dialog) {
  SetDlgItemTextA(dialog, file_name_combo, answer_path.c_str());
  SetDlgItemTextA(dialog, file_name_edit, answer_path.c_str());
  SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

void cancel(HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL))); }

// Reads at most 15 characters and the terminator, enough for a colour field's value.
std::string item_text(HWND dialog, int id) {
  char buf[16] = {};
  GetDlgItemTextA(dialog, id, buf, sizeof buf);
  return buf;
}

// Only red is raised to 255 and green and blue stay as read, so the chosen colour is pure red only
// because the dialog opened on black; the colour is added to the custom ones before OK.
void choose_red_and_keep_it(HWND dialog) {
  seen_rgb = item_text(dialog, colour_red) + "," + item_text(dialog, colour_green) + "," + item_text(dialog, colour_blue);
  SetDlgItemTextA(dialog, colour_red, "255");
  SendMessageA(dialog, WM_COMMAND, colour_add_custom, reinterpret_cast<LPARAM>(GetDlgItem(dialog, colour_add_custom)));
  SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

// Cancelling makes the requester return no colour; the reading still shows which colour it opened
// on.
void look_and_cancel(HWND dialog) {
  seen_rgb = item_text(dialog, colour_red) + "," + item_text(dialog, colour_green) + "," + item_text(dialog, colour_blue);
  cancel(dialog);
}

// A file whose whole path is far longer than 80 characters.
std::string make_deep_file() {
  // GetTempPathA ends its path with a backslash, so the folder name is appended directly; each
  // folder is created on its own because CreateDirectoryA makes no parents, and a folder left from
  // an earlier run makes it fail harmlessly.
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  std::string dir = std::string(temp) + "gimblet_a_folder_name_long_enough_to_push_the_path_past_eighty_characters";
  CreateDirectoryA(dir.c_str(), nullptr);
  dir += "\\and_one_more_folder_below_it_to_make_quite_sure";
  CreateDirectoryA(dir.c_str(), nullptr);
  std::string file = dir + "\\mesh.nff";
  // CREATE_ALWAYS makes or empties the file; it only has to exist for the requester to accept it.
  HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return file;
}

}  // namespace

TEST_F(win_fixture, file_requester_returns_the_whole_path) {
  const std::string file = make_deep_file();
  ASSERT_GT(file.size(), 120u);
  ASSERT_NE(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
  // Saved to check at the end that browsing through the deep folders leaves the process's current
  // folder where it was.
  char cwd[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof cwd, cwd);

  answer_path = file;
  answer_next_dialog(type_file_name_and_ok);
  const char* chosen = ui_file_requester(nullptr, "Load NFF", "*.nff", "NFF files", 0);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(std::string(chosen), file);

  // Drops the last 8 characters, "mesh.nff", and appends "new_mesh.nff": a file not yet there, in
  // the same folder, which the Save call (last argument 1) must still return.
  answer_path = file.substr(0, file.size() - 8) + "new_mesh.nff";
  answer_next_dialog(type_file_name_and_ok);
  chosen = ui_file_requester(nullptr, "Save NFF", "*.nff", "NFF files", 1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(std::string(chosen), answer_path);

  // After two answered calls, a cancel must give null rather than the earlier path.
  answer_next_dialog(cancel);
  EXPECT_EQ(ui_file_requester(nullptr, "Save NFF", "*.nff", "NFF files", 1), nullptr);
  // The options file is read and written in the program's own folder.
  char after[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof after, after);
  EXPECT_STREQ(after, cwd);
}

TEST_F(win_fixture, colour_requester_starts_black_and_keeps_custom_colours) {
  answer_next_dialog(choose_red_and_keep_it);
  // The start colour 1,2,3 is passed, yet the fields read 0,0,0, as seen_rgb shows below.
  EXPECT_EQ(ui_color_requester(screen, nullptr, ui_rgb(1, 2, 3)), ui_rgb(255, 0, 0));
  EXPECT_EQ(seen_rgb, "0,0,0");
  // The custom colours are kept in win_layer between calls, which the second call checks.
  EXPECT_EQ(win_layer.custom_colors[0], RGB(255, 0, 0));
  // The next call opens on black again, with the custom colour still there.
  answer_next_dialog(look_and_cancel);
  EXPECT_EQ(ui_color_requester(screen, nullptr, ui_rgb(1, 2, 3)), ui_no_color);
  EXPECT_EQ(seen_rgb, "0,0,0");
  EXPECT_EQ(win_layer.custom_colors[0], RGB(255, 0, 0));
}

TEST_F(win_fixture, menu_items_show_check_marks_and_greying) {
  ui_window* w = build_window("menus");
  ui_menu* m = ui_build_menu(display, "View");
  // Items take command ids 0 to 3; only Grid starts checked.
  ui_build_menu_item(m, "Grid", 0, mf_toggle | mf_checked, 0);
  ui_build_menu_item(m, "Axes", 1, mf_toggle, 0);
  ui_build_menu_item(m, "Later", 2, mf_notenabled, 0);
  // A "-" label becomes a separator, so the popup still counts four items.
  ui_build_menu_item(m, "-", 3, mf_notenabled, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  HMENU bar = GetMenu(frame(w));
  ASSERT_NE(bar, nullptr);
  char title[16] = {};
  GetMenuStringA(bar, 0, title, sizeof title, MF_BYPOSITION);
  EXPECT_STREQ(title, "&View");  // Alt+V opens it
  HMENU popup = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 4);
  EXPECT_TRUE(GetMenuState(popup, 0, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(popup, 1, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(GetMenuState(popup, 2, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(popup, 3, MF_BYPOSITION) & MF_SEPARATOR);
  settle_and_clear();
  // Command id 0 chooses Grid as a user would; the toggle turns it off, so the event reports
  // checked 0 and the menu loses its check mark.
  SendMessageA(frame(w), WM_COMMAND, 0, 0);
  settle();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, ev_menu);
  EXPECT_EQ(events[0].item, 0);
  EXPECT_EQ(events[0].checked, 0);
  EXPECT_FALSE(GetMenuState(popup, 0, MF_BYCOMMAND) & MF_CHECKED);
  // Checks Axes, item 1 of menu 0; the check mark shows at once with no settle.
  ui_check_menu_item(w, 0, 1, 1);
  EXPECT_TRUE(GetMenuState(popup, 1, MF_BYCOMMAND) & MF_CHECKED);
}

// A relabelled item shows its new label ('&' as itself) and greying at
// once; a moved frame is reported where it went, in screen terms.
TEST_F(win_fixture, relabelled_item_and_moved_frame_are_reported) {
  ui_window* w = build_window("relabel");
  ui_menu* m = ui_build_menu(display, "File");
  ui_build_menu_item(m, "1 (no recent file)", 0, mf_notenabled, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  HMENU popup = GetSubMenu(GetMenu(frame(w)), 0);
  EXPECT_TRUE(GetMenuState(popup, 0, MF_BYCOMMAND) & MF_GRAYED);
  // The last argument 1 enables the item, taking away the greying set at build time.
  ui_set_menu_item(w, 0, 0, "1 nuts & bolts.obj", 1);
  wchar_t label[64] = {};
  GetMenuStringW(popup, 0, label, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(label), L"1 nuts && bolts.obj");
  EXPECT_FALSE(GetMenuState(popup, 0, MF_BYCOMMAND) & MF_GRAYED);
  // The frame goes 70 and 50 pixels past the work area's corner, so the reported frame must read
  // 70, 50, measured from the work area.
  MoveWindow(frame(w), win_layer.work_x + 70, win_layer.work_y + 50, 300, 200, FALSE);
  ui_rect r;
  ASSERT_EQ(ui_window_frame(w, &r), 1);
  EXPECT_EQ(r.x, 70);
  EXPECT_EQ(r.y, 50);
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.h, 200);
}

TEST_F(win_fixture, message_box_is_captioned_and_owned) {
  ui_window* w = build_window("owner");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  // Static, because answer_next_dialog takes a plain function pointer and the lambda can therefore
  // capture nothing.
  static std::string caption, text;
  static HWND owner;
  answer_next_dialog([](HWND dialog) {
    char buf[64] = {};
    GetWindowTextA(dialog, buf, sizeof buf);
    caption = buf;
    owner = GetWindow(dialog, GW_OWNER);
    // If no label is found, text stays empty and the check on it fails.
    HWND label = GetDlgItem(dialog, 0xffff);
    if (label) {
      GetWindowTextA(label, buf, sizeof buf);
      text = buf;
    }
    // Unlike the other answers, no button handle is passed; OK still closes the box.
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ui_message(w, "Nothing to undo");
  EXPECT_EQ(caption, "Message");
  EXPECT_EQ(owner, frame(w));
  EXPECT_EQ(text, "Nothing to undo");
}
