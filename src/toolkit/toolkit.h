// The portable toolkit's records and operations: displays, screens, windows
// with gadgets, labels and menus, one console, events and modal loops.
// All records are owned by the display from creation until ui_close_display;
// fixed-size texts are always cut to fit and always zero-terminated.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/color.h"
#include "toolkit/raster.h"

#if defined(__GNUC__)
#define UI_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define UI_PRINTF(fmt, args)
#endif

using ui_status = int16_t;
constexpr ui_status ui_done = 0;
constexpr ui_status ui_already_open = 1008;
constexpr ui_status ui_missing_record = 1009;
constexpr ui_status ui_platform_failed = 1010;

// Copies src (nullptr reads as "") into dst[cap], cut to cap - 1 bytes without
// splitting a UTF-8 sequence; dst is always zero-terminated. Every fixed-size
// text of the program (toolkit records, object and poly names) is cut so.
void ui_copy_text(char* dst, size_t cap, const char* src);

// Record limits.
constexpr int ui_name_max = 31;    // window names
constexpr int ui_text_max = 79;    // titles, button texts, item labels
constexpr int ui_max_menus = 10;
constexpr int ui_max_gadgets = 50;
constexpr int ui_max_labels = 24;
constexpr int ui_default_color_count = 7;
constexpr int ui_max_polygon_corners = 80;  // as many as a poly has
// Bytes of an input field's text the core reads back; platform layers let no
// more be typed.
constexpr int ui_input_text_max = 57;
// The layout keeps the text cell after every input gadget free; the field's
// control reaches over it, so the "%f" text of a real number shows whole.
constexpr int ui_input_control_extra_cells = 1;

// Window flags.
enum : uint16_t {
  wf_open = 0x0001,
  wf_opening = 0x0002,
  wf_drag = 0x0004,
  wf_depth = 0x0008,
  wf_resize = 0x0010,
  wf_has_menus = 0x0020,
  wf_requester = 0x0040,
  wf_modeless = 0x0080,
  wf_pixel = 0x0100,
  wf_percent = 0x0200,
  wf_center = 0x0400,
};

// Gadget kinds and flags.
enum : int16_t { gk_input = 1, gk_button = 2 };
enum : int16_t { gf_text = 0, gf_integer = 1, gf_real = 2 };            // input gadgets
enum : int16_t { gf_toggle = 0x08, gf_radio = 0x10, gf_on = 0x20 };     // button gadgets

// Menu item flags.
enum : int16_t { mf_notenabled = 0x1, mf_toggle = 0x2, mf_checked = 0x4 };

// Console flags.
enum : uint16_t { cf_open = 0x1, cf_pixel = 0x100, cf_percent = 0x200 };

// Event kinds.
enum ui_event_kind : int16_t {
  ev_mouse_move = 1,
  ev_button_down = 2,
  ev_button_up = 3,
  ev_gadget = 4,
  ev_text_done = 5,
  ev_text = 6,
  ev_key = 7,
  ev_menu = 8,
  ev_resize = 9,
  ev_refresh = 10,
  ev_close = 11,
  ev_timer = 12,
  ev_wheel = 13,  // key: notches turned, positive away from the user; x, y: the last move's position
  ev_drop = 14,   // text: the path of a file dropped on the window (one event per file)
};

// Cursor keys arrive as these key codes.
enum : int16_t { key_up = 256, key_down = 257, key_left = 258, key_right = 259 };
// Control keys arrive as their character codes.
enum : int16_t { key_backspace = 8, key_return = 13, key_escape = 27 };
// Ctrl with a letter arrives as its control character (Ctrl+A 1 .. Ctrl+Z 26).
constexpr int16_t key_ctrl(char upper_letter) { return static_cast<int16_t>(upper_letter - 'A' + 1); }

struct ui_display;
struct ui_window;

struct ui_event {
  ui_window* window = nullptr;
  int16_t kind = 0;
  int16_t gadget_id = 0;
  int16_t x = 0, y = 0;
  int16_t buttons = 0;  // 1 left, 2 right, 3 middle; +4 double click, +8 Shift
  int16_t key = 0;
  int16_t menu = 0, item = 0;
  int16_t checked = 0;
  const char* text = nullptr;  // ev_drop's path, valid during the callback
};

using ui_callback = int16_t (*)(ui_event*);

struct ui_screen {
  bool open = false;
  int16_t width = 0, height = 0;
  ui_display* display = nullptr;
  ui_screen* next = nullptr;
  void* platform = nullptr;
};

struct ui_label {
  int16_t column = 0, row = 0;
  std::string text;
};

struct ui_gadget {
  int16_t kind = 0;
  int16_t flags = 0;
  int16_t id = 0;
  int16_t x = 0, y = 0, width = 0;
  int16_t state = 0;
  int32_t long_value = 0;
  double float_value = 0.0;
  std::string text;  // text value of input gadgets, label of buttons
  double min = -1.0e14, max = 1.0e14;
  int16_t group = 0;
  void* control = nullptr;  // platform layer's control handle
};

struct ui_menu_item {
  int16_t index = 0;
  char label[ui_text_max + 1] = {};
  char shortcut = 0;
  int16_t flags = 0;
  int16_t command = 0;  // menu index * 100 + item index
  char keys[ui_text_max + 1] = {};  // the keys that run the item, as the menu shows them ("" none)
};

struct ui_menu {
  ui_window* owner = nullptr;
  int16_t index = 0;
  char title[ui_text_max + 1] = {};
  int16_t item_count = 0;
  ui_menu_item* items = nullptr;  // item_count entries, owned
  int16_t item_capacity = 0;
  void* platform = nullptr;
};

// Per-window drawing state of the drawing operations (platform.h).
struct ui_draw_state {
  ui_color color = ui_pen(0);   // lines, fills and text
  int16_t last_pen = 0;         // pen used by ui_draw_pixel
  ui_color background = ui_pen(15);
  int16_t mode = 1;             // 1 replace, 2 invert
  bool fixed_font = true;
  int16_t pen_x = 0, pen_y = 0;
  int16_t polygon_count = 0;  // corners collected by ui_polygon_point
  int16_t polygon_x[ui_max_polygon_corners] = {}, polygon_y[ui_max_polygon_corners] = {};
};

struct ui_window {
  ui_display* display = nullptr;
  ui_window* next = nullptr;
  char name[ui_name_max + 1] = {};
  char title[ui_text_max + 1] = {};
  int16_t res_x = 0, res_y = 0, res_w = 0, res_h = 0;      // resource geometry
  int16_t frame_x = 0, frame_y = 0, frame_w = 0, frame_h = 0;
  int16_t client_w = 0, client_h = 0;
  int16_t mouse_x = 0, mouse_y = 0;
  uint16_t flags = 0;
  int16_t cursor_column = 0, cursor_row = 0;
  int16_t answer = 0;  // the program's; the toolkit never touches it
  ui_callback callback = nullptr;
  ui_menu* menus[ui_max_menus] = {};
  int16_t menu_count = 0;
  ui_gadget* gadgets[ui_max_gadgets] = {};
  int16_t gadget_count = 0;
  ui_label labels[ui_max_labels];
  int16_t label_count = 0;
  int16_t first_active = 0;
  int16_t default_gadget = 0;  // pressed by Return in a requester (0 = none)
  ui_screen* screen = nullptr;
  void* platform = nullptr;  // platform layer's frame handle and menu bar
  bool timer_running = false;
  ui_draw_state draw;
  raster_image fb;  // client-area pixels, drawn only through the rasteriser
  // Drawn but not yet shown: columns changed_left..changed_right-1, rows
  // changed_top..changed_bottom-1; nothing when changed_left >= changed_right.
  int changed_left = 0, changed_top = 0, changed_right = 0, changed_bottom = 0;
};

// A frame on the screen: its top left and its size in pixels.
struct ui_rect {
  int16_t x = 0, y = 0, w = 0, h = 0;
};

struct ui_console {
  int16_t x = 0, y = 0, w = 0, h = 0;
  uint16_t flags = 0;
  int16_t px = 0, py = 0, pw = 0, ph = 0;  // pixel rectangle computed at opening
  int column = 0;  // bytes written since the last line end
  ui_display* display = nullptr;
  ui_console* next = nullptr;
  ui_screen* screen = nullptr;
  void* platform = nullptr;
};

struct ui_display {
  ui_screen* screens = nullptr;
  ui_window* windows = nullptr;
  ui_console* consoles = nullptr;
  ui_window* modal = nullptr;
  int16_t char_width = 0, char_height = 0, line_height = 0, baseline = 0;
  ui_color default_colors[ui_default_color_count] = {};
  void* platform = nullptr;
  // When the drawn pixels were last shown, and the drawing weight since the
  // clock was last looked at (see ui_present_changes).
  std::chrono::steady_clock::time_point last_shown = std::chrono::steady_clock::now();
  int draws_unclocked = 0;
  // Called by a platform layer when the system ends the session and the
  // process will not get back to its loop (Windows' WM_ENDSESSION); set by
  // the program to save what it can.
  void (*before_forced_exit)() = nullptr;
  // Called by ui_run_modal before each wait, with whether the last timed
  // wait ran out: how long the wait may last in milliseconds, or -1 for
  // no limit. The program's work while the user is asked (autosave).
  int (*idle_work)(bool timed_out) = nullptr;
  // Whole factor a window system layer shows every window at, each
  // framebuffer pixel an N x N block, controls and their fonts N times
  // their size: 0 for the screen's pixel density rounded, 1 to 3 forced.
  // Set by the program before its first screen opens. Everything the core
  // sees (positions, sizes, metrics) stays in framebuffer pixels.
  int16_t scale = 0;
  // The whole factor the layer shows at, once the display is open (1 where
  // it does not scale): places kept from a session at another factor are
  // in other units.
  int16_t shown_scale = 1;
};

// ---- Operations for the program --------------------------------------
ui_display* ui_open_display();
void ui_close_display(ui_display* d);
ui_screen* ui_open_screen(ui_display* d, int16_t depth, const char* title);
ui_screen* ui_open_default_screen(ui_display* d, const char* name);
void ui_close_screen(ui_screen* s);
ui_window* ui_find_window(ui_display* d, const char* name);
ui_status ui_open_window(ui_window* w, ui_screen* s);
ui_window* ui_open_window_by_name(const char* name, ui_screen* s);
void ui_close_window(ui_window* w);
int ui_window_is_open(const ui_window* w);
void ui_set_callback(ui_window* w, ui_callback cb);
void ui_run_modal(ui_window* w);
void ui_raise_window(ui_window* w);
void ui_set_window_title(ui_window* w, const char* title);
// The least frame width that shows a requester's whole title in the window
// manager's title bar beside its icon and buttons; requesters open at least
// this wide.
int16_t ui_title_frame_width(const ui_window* w);
void ui_activate_gadget(ui_window* w, int id);
int ui_set_long(ui_window* w, int id, int32_t value);
int32_t ui_get_long(ui_window* w, int id);
int ui_set_float(ui_window* w, int id, double value);
double ui_get_float(ui_window* w, int id);
int ui_set_text(ui_window* w, int id, const char* text);
const char* ui_get_text(ui_window* w, int id);
int ui_set_state(ui_window* w, int id, int state);
int ui_get_state(ui_window* w, int id);
void ui_check_menu_item(ui_window* w, int menu, int item, int checked);
// Gives a menu item a new label (cut to 79 characters) and greys it when
// enabled is 0; the menu bar shows both at once.
void ui_set_menu_item(ui_window* w, int menu, int item, const char* label, int enabled);
// Where the user has left a window's frame or the console's: the screen
// position and size in pixels, as a window placed in pixels (wf_pixel) or a
// cf_pixel console opens with them. 0 when it has no frame on the screen.
int ui_window_frame(ui_window* w, ui_rect* r);
int ui_console_frame(ui_console* c, ui_rect* r);
void ui_move_cursor(ui_window* w, int column, int row);
void ui_print(ui_window* w, const char* text);
void ui_printf(ui_window* w, const char* fmt, ...) UI_PRINTF(2, 3);
void ui_clear_rows(ui_window* w, int first_row, int last_row);
ui_console* ui_create_console(ui_display* d, int x, int y, int w, int h, uint16_t flags);
int ui_open_console(ui_console* c, ui_screen* s);
int ui_close_console(ui_console* c);
void ui_destroy_console(ui_console* c);
// Brings back an open console whose window the user closed (closing only
// hides it), in front of the other windows. 1 when the console is open.
int ui_show_console(ui_console* c);
void ui_console_print(ui_console* c, const char* text);
void ui_console_printf(ui_console* c, const char* fmt, ...) UI_PRINTF(2, 3);
void ui_message(ui_window* w, const char* fmt, ...) UI_PRINTF(2, 3);
int ui_start_timer(ui_window* w, int interval_ms);
ui_gadget* ui_find_gadget(ui_window* w, int id);
// Keys of a requester: Return typed while the requester itself (not one of
// its input fields) has the focus presses this button gadget; Escape always
// asks to close the requester, as its close box does (every requester takes
// that as its cancel).
void ui_set_default_gadget(ui_window* w, int id);

// ---- Building operations (resource file parser only) -------------------
// A hidden window linked at the head of the display's list (a later window
// of the same name hides it from ui_find_window); none when the platform
// cannot make its frame. Name cut to 31 characters, title to 79.
ui_window* ui_build_window(ui_display* d, const char* name, const char* title, int16_t x, int16_t y,
                           int16_t w, int16_t h, uint16_t flags);
void ui_build_move(ui_window* w, int16_t column, int16_t row);
// A label at the text cursor (cut to 79 characters); the cursor's column
// advances by its length. The 25th and later labels are refused.
void ui_build_label(ui_window* w, const char* text);
// Gadgets are laid out at the text cursor and advance it. None when the
// window already holds 50 gadgets or the platform cannot make the control;
// the window is then unchanged (for input gadgets the cursor has moved).
ui_gadget* ui_build_input(ui_window* w, int16_t id, int16_t value_kind);
ui_gadget* ui_build_button(ui_window* w, const char* label, int16_t id, int16_t flags, int16_t group);
void ui_build_gadget_min(ui_gadget* g, double v);
void ui_build_gadget_max(ui_gadget* g, double v);
void ui_build_gadget_long(ui_window* w, ui_gadget* g, int32_t v);
void ui_build_gadget_float(ui_window* w, ui_gadget* g, double v);
void ui_build_first_active(ui_window* w, int16_t id);
// A menu not yet attached belongs to the caller: attach it or destroy it.
ui_menu* ui_build_menu(ui_display* d, const char* title);
// Appends an item (label cut to 79 characters); the pointer is valid until
// the next item is added.
ui_menu_item* ui_build_menu_item(ui_menu* m, const char* label, int16_t index, int16_t flags, char shortcut);
// Gives the menu the window's next menu index and adds it to the menu bar:
// 0, after which the window owns it. Non-zero when refused (no window, ten
// menus already, or the platform failed); the menu is then already freed.
int ui_build_attach_menu(ui_window* w, ui_menu* m);
// Unlinks and frees a window with everything added to it.
void ui_build_destroy_window(ui_window* w);
// Frees a menu that was never attached.
void ui_build_destroy_menu(ui_menu* m);

// ---- Event delivery (called by the platform layers) ---------------------
// Each updates the toolkit records as the event rules require, then calls the
// window's callback (if any) with the finished ui_event.
void ui_deliver_mouse_move(ui_window* w, int x, int y);
void ui_deliver_button(ui_window* w, int16_t kind, int buttons);  // position = last move
void ui_deliver_key(ui_window* w, int key);
void ui_deliver_gadget_click(ui_window* w, int id, int control_checked);
void ui_deliver_text(ui_window* w, int id, const char* control_text);
void ui_deliver_text_done(ui_window* w, int id);
void ui_deliver_menu(ui_window* w, int menu, int item);
void ui_deliver_resize(ui_window* w, int client_w, int client_h);
void ui_deliver_refresh(ui_window* w);
void ui_deliver_close(ui_window* w);
void ui_deliver_timer(ui_window* w);
void ui_deliver_wheel(ui_window* w, int notches);  // position = last move
void ui_deliver_drop(ui_window* w, const char* path);
// Draws the window's labels (open, refresh, resize).
void ui_draw_labels(ui_window* w);

// ---- Showing drawn pixels (called by the platform layers) ---------------
// Drawing collects the changed area of each window; this shows it, one
// sys_present per window that changed. Platform layers call it before they
// wait for events and before they run a dialog of their own; drawing calls
// it by itself once 40 ms have passed since pixels were last shown, so long
// work still shows its progress.
void ui_present_changes(ui_display* d);
