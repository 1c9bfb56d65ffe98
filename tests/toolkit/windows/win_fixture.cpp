// The Win32 layer's test fixture (see win_fixture.h).
#include "win_fixture.h"

std::vector<ui_event> win_fixture::events;
std::deque<std::string> win_fixture::texts;

namespace {

// Event texts live only during the callback, so each is copied into texts and the stored event
// points at the copy; a deque keeps earlier copies in place as more are added.
int16_t record(ui_event* e) {
  win_fixture::events.push_back(*e);
  if (e->text) win_fixture::events.back().text = win_fixture::texts.emplace_back(e->text).c_str();
  return 0;
}

void (*pending_answer)(HWND) = nullptr;
UINT_PTR answer_timer = 0;

BOOL CALLBACK find_dialog(HWND hwnd, LPARAM found) {
  char cls[16] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  // Only a visible window of the standard dialog class counts; returning FALSE stops the
  // enumeration at the first one found.
  if (lstrcmpA(cls, "#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  return FALSE;
}

void CALLBACK check_for_dialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), find_dialog, reinterpret_cast<LPARAM>(&dialog));
  // Keeps ticking until a dialog is up; the timer is killed and the answer cleared before it runs,
  // so a later tick or a dialog the answer opens cannot run it twice.
  if (!dialog || !pending_answer) return;
  KillTimer(nullptr, answer_timer);
  auto answer = pending_answer;
  pending_answer = nullptr;
  answer(dialog);
}

}  // namespace

void answer_next_dialog(void (*answer)(HWND dialog)) {
  pending_answer = answer;
  // A thread timer with no window fires from whatever loop is running, including the modal
  // dialog's own.
  answer_timer = SetTimer(nullptr, 0, 50, check_for_dialog);
}

void win_fixture::SetUp() {
  events.clear();
  display = ui_open_display();
  ASSERT_NE(display, nullptr);
  screen = ui_open_default_screen(display, "");
  ASSERT_NE(screen, nullptr);
}

void win_fixture::TearDown() {
  ui_close_display(display);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  events.clear();
}

ui_window* win_fixture::build_window(const char* name, uint16_t flags) {
  // wf_pixel is always added, so the 300 x 200 size is in pixels.
  ui_window* w = ui_build_window(display, name, name, 10, 10, 300, 200, static_cast<uint16_t>(flags | wf_pixel));
  if (!w) return nullptr;
  ui_set_callback(w, record);
  return w;
}

void win_fixture::settle() {
  for (int i = 0; i < 3; ++i) ui_handle_events(display, 0);
}

void win_fixture::settle_and_clear() {
  settle();
  events.clear();
  texts.clear();
}

HWND win_fixture::control(ui_window* w, int id) {
  win_control* c = win_control_of(ui_find_gadget(w, id));
  return c ? c->hwnd : nullptr;
}

std::vector<ui_event> win_fixture::of_kind(int16_t kind) {
  std::vector<ui_event> out;
  for (const ui_event& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}
