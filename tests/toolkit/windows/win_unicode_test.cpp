// UTF-8 text through the wide API: labels, titles, menus, fields and file
// names in Greek and Japanese reach Windows and come back unchanged, and the
// file requester shows the program's title and patterns; letters the
// layer's fonts lack are drawn from a face that has them.
#include <cstring>
#include <string>
#include <vector>

#include "base/os.h"
#include "win_fixture.h"

namespace {

const char* const greek = "\xce\x91\xce\xba\xcf\x84\xce\xaf\xce\xbd\xce\xb1";  // Ακτίνα
const char* const japanese = "\xe5\x8d\x8a\xe5\xbe\x84";                       // 半径
// The same word as greek, in UTF-16, so each direction of conversion can be checked against a
// fixed value.
const wchar_t* const greek_wide = L"\u0391\u03ba\u03c4\u03af\u03bd\u03b1";

// GetWindowTextW copies at most 127 characters plus the terminator into the buffer, and longer
// text is cut.
std::wstring window_text(HWND hwnd) {
  wchar_t buf[128] = {};
  GetWindowTextW(hwnd, buf, 128);
  return buf;
}

// note_title_and_cancel writes these while the requester's dialog is up, and the test reads them
// after ui_file_requester returns, so they hold only the last dialog seen.
std::wstring seen_title, seen_filter;

// Handed to answer_next_dialog: it records the dialog's caption and the first entry of its file
// type box, then presses Cancel, and the requester returns nullptr.
void note_title_and_cancel(HWND dialog) {
  seen_title = window_text(dialog);
  // The file type box (cmb1) lists the filters by name.
  wchar_t name[128] = {};
  SendDlgItemMessageW(dialog, 0x470, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(name));
  seen_filter = name;
  // Cancel goes as a WM_COMMAND carrying the button's handle, the same message a click on the
  // button sends.
  SendMessageW(dialog, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

}  // namespace

// An invalid byte becomes U+FFFD rather than being dropped, and a length argument limits the bytes
// converted, so 2 of "abc" gives "ab". A null pointer gives an empty string.
TEST_F(win_fixture, conversions_round_trip_and_replace_bad_bytes) {
  EXPECT_EQ(win_wide(greek), std::wstring(greek_wide));
  EXPECT_EQ(win_utf8(win_wide(japanese).c_str()), japanese);
  EXPECT_EQ(win_wide("ab\xff"), std::wstring(L"ab\ufffd"));
  EXPECT_EQ(win_wide("abc", 2), std::wstring(L"ab"));
  EXPECT_EQ(win_wide(nullptr), std::wstring());
}

TEST_F(win_fixture, non_ascii_labels_titles_menus_and_fields_reach_windows_whole) {
  const std::string title = std::string("Gimblet - ") + japanese;
  ui_window* w = ui_build_window(display, "uni", title.c_str(), 10, 10, 300, 200, wf_pixel);
  ASSERT_NE(w, nullptr);
  ui_set_callback(w, [](ui_event*) -> int16_t { return 0; });
  ui_build_button(w, greek, 1, 0, 0);
  ui_build_input(w, 2, gf_text);
  ui_menu* m = ui_build_menu(display, japanese);
  ui_build_menu_item(m, "Import\xe2\x80\xa6", 0, 0, 0);  // Import…
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  // The caption holds the ASCII prefix and both characters of the title, so no byte of the
  // multibyte sequence was lost.
  EXPECT_EQ(window_text(frame(w)), L"Gimblet - \u534a\u5f84");
  EXPECT_EQ(window_text(control(w, 1)), greek_wide);
  wchar_t item[32] = {};
  // Position 0 of the first pop-up is the Import item, and position 0 of the bar is the menu's
  // title.
  GetMenuStringW(GetSubMenu(GetMenu(frame(w)), 0), 0, item, 32, MF_BYPOSITION);
  EXPECT_STREQ(item, L"Import\u2026");
  GetMenuStringW(GetMenu(frame(w)), 0, item, 32, MF_BYPOSITION);
  EXPECT_STREQ(item, L"\u534a\u5f84");
  // Typed into a field, the text reaches the core as UTF-8 and goes back.
  for (const wchar_t* c = greek_wide; *c; ++c) SendMessageW(control(w, 2), WM_CHAR, *c, 1);
  settle();
  EXPECT_STREQ(ui_get_text(w, 2), greek);
  ui_set_text(w, 2, japanese);
  EXPECT_EQ(window_text(control(w, 2)), L"\u534a\u5f84");
}

// The folder name itself is Japanese, so every path the os_ calls see is non-ASCII in both its
// folder and its file part.
TEST_F(win_fixture, files_named_in_greek_and_japanese_are_made_read_listed_and_replaced) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::string folder = win_utf8(temp) + japanese;
  CreateDirectoryW(win_wide(folder.c_str()).c_str(), nullptr);
  const std::string a = folder + "\\" + greek + ".nff", b = folder + "\\" + japanese + ".nff";
  // Files left over from an earlier run are removed, so the creation and the listing start from an
  // empty folder.
  os_remove(a.c_str());
  os_remove(b.c_str());
  os_file file = os_no_file;
  ASSERT_EQ(os_create_new(a.c_str(), file), 0);
  size_t written = 0;
  ASSERT_EQ(os_write(file, "nff\n", 4, written), 0);
  ASSERT_EQ(os_close(file), 0);
  // Replacing b with a leaves one file, so the listing holds exactly b's name, given relative to
  // the folder.
  ASSERT_EQ(os_replace(a.c_str(), b.c_str()), 0);
  std::vector<std::string> names;
  ASSERT_EQ(os_list_folder(folder, names), 0);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], std::string(japanese) + ".nff");
  FILE* in = nullptr;
  os_kind kind = os_kind::missing;
  ASSERT_EQ(os_open_read(b.c_str(), in, kind), 0);
  char buf[8] = {};
  // Asking for 8 bytes returns 4, the number written, which shows the read reached the contents of
  // the renamed file.
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, in), 4u);
  std::fclose(in);
  os_entry entry;
  ASSERT_EQ(os_inspect(b.c_str(), entry), 0);
  EXPECT_EQ(entry.kind, os_kind::regular);
  EXPECT_EQ(os_remove(b.c_str()), 0);
  // RemoveDirectoryW removes only an empty folder, which is why b is removed first.
  RemoveDirectoryW(win_wide(folder.c_str()).c_str());
}

TEST_F(win_fixture, file_requester_shows_the_programs_title_and_patterns) {
  answer_next_dialog(note_title_and_cancel);
  EXPECT_EQ(ui_file_requester(nullptr, "Import 3D file", "*.nff\n*.obj", "NFF\nOBJ", 0), nullptr);
  EXPECT_EQ(seen_title, L"Import 3D file");
  // A description without a pattern gets its pattern added in parentheses: "NFF" with "*.nff" is
  // shown as "NFF (*.nff)". Only the first filter is read back.
  EXPECT_EQ(seen_filter, L"NFF (*.nff)");
  // A description that names its pattern already keeps its own words.
  answer_next_dialog(note_title_and_cancel);
  EXPECT_EQ(ui_file_requester(nullptr, "Save", "*.geo", "GEO files (*.geo)", 1), nullptr);
  EXPECT_EQ(seen_filter, L"GEO files (*.geo)");
}

TEST_F(win_fixture, letters_the_fonts_lack_are_drawn_with_a_face_that_has_them) {
  ui_window* w = build_window("glyphs");
  ASSERT_NE(w, nullptr);
  raster_resize(w->fb, 200, 40, 0);
  // Two different letters drawn alike would be the missing-glyph box twice.
  struct row {
    const char* text;
    bool fixed;
  };
  // Each row draws one letter in the fixed or the proportional font and compares it with the same
  // second letter drawn in that font.
  for (const row& r : {row{"\xce\xb1", true}, row{"\xce\xb1", false}, row{"\xe5\x8d\x8a", true}}) {
    std::vector<ui_pixel> first, second;
    for (const char* letter : {r.text, "\xce\xb2"}) {
      // Shrinking to nothing and growing again gives each letter a fresh framebuffer, so a capture
      // holds only the letter just drawn.
      raster_resize(w->fb, 0, 0, 0);
      raster_resize(w->fb, 200, 40, 0);
      const int advance = sys_draw_text(w, 2, 20, letter, static_cast<int>(std::strlen(letter)), r.fixed,
                                        ui_pen_pixel(0), ui_pen_pixel(15));
      EXPECT_GT(advance, 0);
      (first.empty() ? first : second) = w->fb.pixels;
    }
    EXPECT_NE(first, second) << r.text << (r.fixed ? " fixed" : " proportional");
  }
}
