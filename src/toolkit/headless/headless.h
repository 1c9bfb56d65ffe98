// The headless platform layer's test-facing side: fixed metrics, inspectable
// records of every window, control, menu and console, a scripted input queue,
// queued requester answers and failure injection. Nothing here ever blocks:
// a wait with nothing queued throws headless_stall.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/platform.h"

// ---- Fixed metrics and sizes -------------------------------------------
constexpr int hl_char_width = 7;    // every character of both fonts
constexpr int hl_char_height = 13;
constexpr int hl_line_height = 16;  // char_height + 3
constexpr int hl_baseline = 10;     // top of a text row to its baseline
// The default screen: a 1024 x 768 desktop less 65 rows.
constexpr int hl_screen_width = 1024;
constexpr int hl_screen_height = 703;
// A frame is this much larger than its client area (borders, caption, menu
// bar), so a window sized in cells gets exactly w * 7 by h * 16 client pixels.
constexpr int hl_border_w = 8;
constexpr int hl_border_h = 36;
// Client areas (and framebuffers) are kept within this many pixels each way.
constexpr int hl_client_max = 4096;
// Button width: label length * char_width + 21 for toggles and radios, + 7 else.
constexpr int hl_check_button_extra = 21;
constexpr int hl_push_button_extra = 7;

// ---- Failures --------------------------------------------------------------
// Every misuse the headless layer detects (an event for a window that does
// not exist or is not open, a click on an input gadget, ...) throws this.
struct headless_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A wait that could never end: ui_wait_event with no event queued, or a file
// or colour requester without a queued answer. The message says who waited.
struct headless_stall : headless_error {
  using headless_error::headless_error;
};

// ---- Inspectable platform records ------------------------------------------
struct hl_menu_item {
  std::string label;
  int16_t command = 0;
  bool greyed = false;
  bool checked = false;
};

struct hl_menu {  // ui_menu::platform
  std::string title;
  std::vector<hl_menu_item> items;  // filled when attached
  bool attached = false;
};

struct hl_control {  // ui_gadget::control
  int16_t id = 0;
  bool button = false;
  int16_t flags = 0;  // the gadget's flags when created
  std::string text;   // button label, or what the input field shows
  int checked = 0;    // buttons
  int x = 0, y = 0, width = 0, height = 0;
};

struct hl_window {  // ui_window::platform
  std::string title;
  bool shown = false;
  int frame_x = 0, frame_y = 0, frame_w = 0, frame_h = 0;
  std::vector<hl_menu*> menu_bar;  // attached menus, in order
  int timer_interval = 0;          // 0 = no timer running
  int raise_count = 0;
  int present_count = 0;  // sys_present calls since the last reset
  int present_left = 0, present_top = 0, present_right = 0, present_bottom = 0;  // the last one
};

struct hl_console {  // ui_console::platform
  std::string text;  // everything written, as written (CR LF line ends)
  bool shown = true;  // false after hl_close_console_window until shown again
  int raise_count = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

struct hl_message {
  ui_window* owner = nullptr;
  std::string text;
};

struct hl_text_draw {
  ui_window* window = nullptr;
  int x = 0, y = 0;  // baseline start
  std::string text;
  ui_pixel fg = 0, bg = 0;
  bool fixed = true;
};

struct hl_file_request {
  ui_window* window = nullptr;
  std::string title, pattern, description;
  bool save = false;
};

struct hl_color_request {
  ui_screen* screen = nullptr;
  ui_window* window = nullptr;
  ui_color current = 0;
};

// The records behind toolkit records (nullptr when there is none).
hl_window* hl_window_of(const ui_window* w);
hl_control* hl_control_of(ui_window* w, int gadget_id);
hl_menu* hl_menu_of(const ui_window* w, int menu_index);
hl_menu_item* hl_menu_item_of(const ui_window* w, int menu_index, int item_index);
hl_console* hl_console_of(const ui_console* c);

// The display opened last (nullptr when none is open); names resolve in it.
ui_display* hl_display();
// The window that has the keyboard focus and the gadget within it (0 = the
// window itself).
ui_window* hl_focus_window();
int hl_focus_gadget();

// What the user does by closing the console's window: it only hides.
void hl_close_console_window(ui_console* c = nullptr);
// Text written to the console (the one opened last when c is nullptr) with
// CR LF turned back into LF; "" when there is none.
std::string hl_console_output(const ui_console* c = nullptr);
// Every message box shown since the last reset, in order; each was dismissed
// with OK at once.
const std::vector<hl_message>& hl_messages();
// The last message box text, "" when none.
std::string hl_last_message();
// Every text drawn since the last reset. Text is logged, not rasterised: it
// leaves the framebuffer untouched.
const std::vector<hl_text_draw>& hl_text_log();
// The texts drawn in one window, in order.
std::vector<std::string> hl_texts_drawn(const ui_window* w);
// The timeout (milliseconds) of every ui_wait_event_for since the last reset.
const std::vector<int>& hl_timed_waits();
const std::vector<hl_file_request>& hl_file_requests();
const std::vector<hl_color_request>& hl_color_requests();

// ---- Scripted input -------------------------------------------------------
// An event target: a window pointer, or a window name looked up (newest
// first) in hl_display() when the event is delivered. Delivering to a window
// that does not exist or is not open throws headless_error.
struct hl_target {
  ui_window* window = nullptr;
  std::string name;
  hl_target(ui_window* w) : window(w) {}        // NOLINT: implicit by design
  hl_target(const char* n) : name(n ? n : "") {}  // NOLINT
};

// Mouse: positions in client pixels; buttons 1 left, 2 right, 3 middle,
// + hl_double_click, + hl_shift.
constexpr int hl_double_click = 4;
constexpr int hl_shift = 8;
void hl_queue_mouse_move(hl_target t, int x, int y);
void hl_queue_button_down(hl_target t, int buttons);
void hl_queue_button_up(hl_target t, int buttons);
// The wheel turned by notches (positive away from the user) where the mouse last moved.
void hl_queue_wheel(hl_target t, int notches);
// A file dropped on the window from the desktop.
void hl_queue_drop(hl_target t, const std::string& path);
// A move to (x, y), a press and a release.
void hl_queue_click(hl_target t, int x, int y, int buttons = 1);
// A typed character, or key_up/key_down/key_left/key_right. Keys go to the
// window's callback whatever has the focus.
void hl_queue_key(hl_target t, int key);
// Each character of the text as a key.
void hl_queue_keys(hl_target t, const char* text);
// A menu choice; choosing a greyed or missing item throws headless_error.
void hl_queue_menu(hl_target t, int menu, int item);
// A click on a button gadget: the control's check state changes as a real
// one would (toggle flips, radio goes on, push button unchanged) and the
// toolkit is told the new state.
void hl_queue_gadget_click(hl_target t, int gadget_id);
// Typing into an input gadget: it gains the focus (ev_text), the text
// replaces the field's contents one character at a time as after select-all
// (an ev_text per change; one change to "" for an empty text), then the end.
enum hl_type_end {
  hl_end_leave,   // the focus goes back to the window (ev_text)
  hl_end_return,  // Return (ev_text_done), then the focus goes back (ev_text)
  hl_end_stay,    // the gadget keeps the focus
};
void hl_queue_type_text(hl_target t, int gadget_id, const char* text, hl_type_end end = hl_end_leave);
// The single steps of typing, for tests that need their own order.
void hl_queue_text_focus_in(hl_target t, int gadget_id);
void hl_queue_text_change(hl_target t, int gadget_id, const char* text);
void hl_queue_text_return(hl_target t, int gadget_id);
void hl_queue_text_focus_out(hl_target t, int gadget_id);
// The user asks to close the window (ev_close; the window stays open).
void hl_queue_close(hl_target t);
// The user resizes the frame so the client area becomes w x h.
void hl_queue_resize(hl_target t, int client_w, int client_h);
void hl_queue_refresh(hl_target t);
// One tick of the window's timer; throws headless_error when none runs.
void hl_queue_timer(hl_target t);
// Events still queued.
size_t hl_pending();
// Delivers queued events until none is left (as the main loop would).
void hl_dispatch();

// ---- Requester answers ------------------------------------------------------
// Answers are used in order, one per requester call; a call with no answer
// queued throws headless_stall. Paths are handed out whole, however long.
void hl_queue_file_answer(const char* path);
void hl_queue_file_cancel();
void hl_queue_color_answer(int r, int g, int b);
void hl_queue_color_cancel();

// Dismissing what nobody answered, for tests that walk every command: while
// on, a file or colour requester with no answer queued is cancelled, and a
// wait with nothing queued while a modal window is open closes that window
// (ev_close) as a user would. The same modal window waiting a fourth time
// since the last call stalls as usual (it ignores closing). hl_reset turns
// it off.
void hl_set_auto_dismiss(bool on);
// Requesters cancelled and modal windows closed by auto-dismissal.
int hl_auto_dismissed();

// ---- Failure injection ------------------------------------------------------
enum hl_fail_point {
  hl_fail_open_display,
  hl_fail_open_default_screen,
  hl_fail_create_window,
  hl_fail_show_window,  // sys_show_window returns ui_platform_failed
  hl_fail_create_control,
  hl_fail_create_menu,
  hl_fail_attach_menu,
  hl_fail_open_console,
  hl_fail_start_timer,
  hl_fail_point_count,
};
// The next `times` calls of that platform operation fail.
void hl_fail_next(hl_fail_point point, int times = 1);

// Clears queues, answers, logs, message and requester records, failure
// injections and the focus. Live platform records stay with their toolkit
// records (closing the display frees them).
void hl_reset();
