// Menus from the keyboard: titles carry mnemonics (Alt+letter opens them),
// items show their resource letter and their keys, the letter chooses an
// item in its open menu even when the label lacks it, and Alt with a letter
// no title takes runs the item directly.
#include <cstdio>
#include <string>
#include <utility>

#include "win_fixture.h"

namespace {

std::wstring menu_text(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return text;
}

// A window with two menus like the editor's: File (L in its label, Q with
// keys, X not in its label) and Fun & Games, whose F is taken by File.
ui_window* window_with_menus(ui_display* d, ui_window* w) {
  ui_menu* file = ui_build_menu(d, "File");
  std::snprintf(ui_build_menu_item(file, "Load NFF...", 0, 0, 'L')->keys, ui_text_max, "Ctrl+O");
  ui_build_menu_item(file, "-", 1, mf_notenabled, 0);
  ui_build_menu_item(file, "Cut", 2, 0, 'X');
  std::snprintf(ui_build_menu_item(file, "Quit", 3, 0, 'Q')->keys, ui_text_max, "Ctrl+Q  q");
  ui_build_menu_item(file, "Greyed", 4, mf_notenabled, 'G');
  ui_menu* fun = ui_build_menu(d, "Fun & Games");
  ui_build_menu_item(fun, "Salt & Pepper", 0, 0, 'P');
  if (ui_build_attach_menu(w, file) != 0 || ui_build_attach_menu(w, fun) != 0) return nullptr;
  return w;
}

// Types a letter into the pop-up menu once Windows shows it (checked every
// 50 ms from inside the menu's own loop); ends a menu still open after 3 s,
// so a failing test fails instead of hanging.
struct menu_typist {
  HWND frame = nullptr;
  wchar_t letter = 0;
  bool typed = false;  // the letter went to a pop-up that was showing
  int ticks = 0;
} typist;

BOOL CALLBACK find_popup(HWND hwnd, LPARAM found) {
  wchar_t cls[16] = {};
  GetClassNameW(hwnd, cls, 16);
  if (lstrcmpW(cls, L"#32768") != 0 || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

void CALLBACK type_into_menu(HWND, UINT, UINT_PTR id, DWORD) {
  bool shown = false;
  EnumThreadWindows(GetCurrentThreadId(), find_popup, reinterpret_cast<LPARAM>(&shown));
  if (shown && !typist.typed) {
    typist.typed = true;
    PostMessageW(typist.frame, WM_CHAR, typist.letter, 1);
  }
  if (++typist.ticks < 60 && !typist.typed) return;
  KillTimer(nullptr, id);
  if (!typist.typed) EndMenu();
}

}  // namespace

TEST_F(win_fixture, menu_texts_carry_mnemonics_and_keys) {
  ui_window* w = window_with_menus(display, build_window("menus"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  HMENU bar = GetMenu(frame(w));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(menu_text(bar, 0), L"&File");
  EXPECT_EQ(menu_text(bar, 1), L"F&un && Games");
  HMENU file = GetSubMenu(bar, 0);
  EXPECT_EQ(menu_text(file, 0), L"&Load NFF...\tCtrl+O");
  EXPECT_EQ(menu_text(file, 2), L"Cut");
  EXPECT_EQ(menu_text(file, 3), L"&Quit\tCtrl+Q  q");
  EXPECT_EQ(menu_text(GetSubMenu(bar, 1), 0), L"Salt && &Pepper");
}

TEST_F(win_fixture, letters_no_mnemonic_takes_choose_items) {
  ui_window* w = window_with_menus(display, build_window("menus"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  HMENU bar = GetMenu(frame(w));
  const LPARAM file = reinterpret_cast<LPARAM>(GetSubMenu(bar, 0)), on_bar = reinterpret_cast<LPARAM>(bar);
  struct row {
    wchar_t letter;
    LPARAM menu;
    LRESULT answer;
    int queued_menu;  // -1: nothing queued
    int queued_item;
  };
  const row rows[] = {
      {L'x', file, MAKELRESULT(2, MNC_EXECUTE), -1, 0},  // in the open menu, by position
      {L'X', file, MAKELRESULT(2, MNC_EXECUTE), -1, 0},
      {L'p', file, MAKELRESULT(0, MNC_IGNORE), -1, 0},   // another menu's letter
      {L'g', file, MAKELRESULT(0, MNC_IGNORE), -1, 0},   // a greyed item
      {L'q', on_bar, MAKELRESULT(0, MNC_CLOSE), 0, 3},   // Alt+Q on the bar runs Quit
      {L'p', on_bar, MAKELRESULT(0, MNC_CLOSE), 1, 0},
      {L'z', on_bar, MAKELRESULT(0, MNC_IGNORE), -1, 0},
      {0xe9, on_bar, MAKELRESULT(0, MNC_IGNORE), -1, 0},
  };
  for (const row& r : rows) {
    settle_and_clear();
    EXPECT_EQ(SendMessageW(frame(w), WM_MENUCHAR, MAKEWPARAM(r.letter, 0), r.menu), r.answer) << char(r.letter);
    settle();
    auto menus = of_kind(ev_menu);
    ASSERT_EQ(menus.size(), r.queued_menu < 0 ? 0u : 1u) << char(r.letter);
    if (r.queued_menu < 0) continue;
    EXPECT_EQ(menus[0].menu, r.queued_menu);
    EXPECT_EQ(menus[0].item, r.queued_item);
  }
}

// Through Windows' own menu loop: Alt+F opens File (a posted WM_SYSCHAR, as
// TranslateMessage makes from the keys), and a letter typed into the open
// pop-up runs its item, whether or not the label shows the letter.
TEST_F(win_fixture, alt_and_the_title_letter_open_the_menu_and_a_letter_chooses) {
  ui_window* w = window_with_menus(display, build_window("menus"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  constexpr LPARAM alt_down = 1 << 29;
  for (const auto& [letter, item] : {std::pair{L'l', 0}, std::pair{L'x', 2}}) {
    settle_and_clear();
    typist = {frame(w), letter};
    SetTimer(nullptr, 0, 50, type_into_menu);
    PostMessageW(frame(w), WM_SYSCHAR, L'f', alt_down | 1);
    for (int i = 0; i < 20 && of_kind(ev_menu).empty(); ++i) {
      settle();
      Sleep(20);
    }
    EXPECT_TRUE(typist.typed) << "no pop-up menu showed";
    auto menus = of_kind(ev_menu);
    ASSERT_EQ(menus.size(), 1u) << char(letter);
    EXPECT_EQ(menus[0].menu, 0);
    EXPECT_EQ(menus[0].item, item);
  }
}
