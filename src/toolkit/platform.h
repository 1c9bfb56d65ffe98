// The platform contract: every function the portable code needs from a window
// system. Exactly one platform layer (qt/, headless/, later windows/) defines
// the sys_ functions, the requesters and the event calls; the drawing
// operations are shared (drawing.cpp) and reach the platform only for text
// and for showing freshly drawn pixels.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

// ---- Platform operations required by the toolkit core ------------------
// Called by ui_open_display: create pens and fonts, fill the metrics
// (char_width, char_height, line_height = char_height + 3, baseline) and the
// seven default_colors. 0 on success.
int sys_open_display(ui_display* d);
// Called by ui_close_display after every window and console is gone.
void sys_close_display(ui_display* d);
// A custom screen of the given depth and title; 0 when one was opened.
int sys_open_screen(ui_screen* s, int16_t depth, const char* title);
// Fill the default screen's width and height in pixels; 0 on success.
int sys_open_default_screen(ui_screen* s);
void sys_close_screen(ui_screen* s);
// Create the hidden frame for a freshly built window (title and style from its
// flags). true on success; on false the window is not built.
bool sys_create_window(ui_window* w);
// Release the frame of a window being destroyed.
void sys_destroy_window(ui_window* w);
// Frame size in pixels for a window sized in text cells.
void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h);
// Install the menu bar, move the frame to frame_x/y/w/h, store client_w/h in
// the window, size its framebuffer, show it. 0 or a ui_status.
ui_status sys_show_window(ui_window* w);
// Stop the window's timer and hide the frame.
void sys_hide_window(ui_window* w);
// Show the frame and give it the keyboard focus. Also called on an open,
// shown window after a button click, to take the focus back from the control.
void sys_raise_window(ui_window* w);
// Show the window's (already copied) title.
void sys_set_window_title(ui_window* w);
// Clear the gadget's control handle before it is added. true on success.
bool sys_prepare_gadget(ui_window* w, ui_gadget* g);
// Create the control at the gadget's x, y and width. 0 on success.
int sys_create_control(ui_window* w, ui_gadget* g);
// Show the record's value in the control: a button's check state, an input
// gadget's text already formatted by the core.
void sys_update_control(ui_window* w, ui_gadget* g, const char* shown_text);
void sys_destroy_control(ui_window* w, ui_gadget* g);
// Give the control the keyboard focus.
void sys_focus_control(ui_window* w, ui_gadget* g);
// Pixel width of a button gadget for its label and flags.
int sys_button_width(ui_display* d, const char* label, int16_t flags);
// Create a menu's pull-down. true on success.
bool sys_create_menu(ui_menu* m);
void sys_destroy_menu(ui_menu* m);
// Add the menu (title and every item, greyed/checked as flagged) to the
// window's menu bar, creating the bar if needed. 0 on success.
int sys_attach_menu(ui_window* w, ui_menu* m);
// Show or remove an item's check mark.
void sys_check_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item, int checked);
// Show the item's label and greyed state (mf_notenabled) as its record now
// holds them.
void sys_set_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item);
// The frame's screen position and size as the user left them, in the terms
// sys_show_window takes frame_x/y/w/h (so showing a window at them puts it
// back where it was). false when the window has no frame.
bool sys_window_frame(ui_window* w, ui_rect* r);
// Create and show the console window titled "Console" at its pixel rectangle.
bool sys_open_console(ui_console* c);
bool sys_close_console(ui_console* c);
// Append text (line feeds already expanded to CR LF) at the end and scroll to
// it. A console window the user closed shows again (without taking the
// keyboard focus); at most console_keep_lines lines are kept, older ones go.
void sys_console_write(ui_console* c, const char* text);
constexpr int console_keep_lines = 5000;
// Show the console window again after the user closed it, in front.
void sys_show_console(ui_console* c);
// The console frame's screen position and size as the user left them, in
// the terms sys_open_console takes px/py/pw/ph. false when it has none.
bool sys_console_frame(ui_console* c, ui_rect* r);
// Modal information box captioned "Message" with one OK button, owned by the
// window when given; returns after it is dismissed.
void sys_message_box(ui_window* owner, const char* text);
// Start the window's timer; true on success.
bool sys_start_timer(ui_window* w, int interval_ms);

// ---- Text and presentation hooks of the shared drawing operations -------
// Draw len characters with their baseline at (x, y) into w->fb in the fixed or
// proportional font, foreground fg over background bg. Returns the advance in
// pixels. The headless layer records the text instead of drawing glyphs.
int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg);
// Pixels of w->fb in columns left..right-1 and rows top..bottom-1 changed
// (already clipped to the framebuffer, never empty); show them without
// waiting for an expose.
void sys_present(ui_window* w, int left, int top, int right, int bottom);

// ---- Drawing operations (shared; window coordinates in client pixels) ----
void ui_set_color(ui_window* w, ui_color c);
void ui_set_background(ui_window* w, ui_color c);
void ui_set_draw_mode(ui_window* w, int mode);
void ui_set_font(ui_window* w, int fixed);
void ui_move_to(ui_window* w, int x, int y);
void ui_draw_to(ui_window* w, int x, int y);  // end pixel not drawn
void ui_draw_pixel(ui_window* w, int x, int y);
// A pixel at (xs[i], y) for each of the n columns, set in the current colour
// (an RGB colour too, unlike ui_draw_pixel's last pen) whatever the draw
// mode: one call per row of a dense dot pattern instead of one per dot.
void ui_draw_pixel_row(ui_window* w, int y, const int32_t* xs, int n);
void ui_draw_text(ui_window* w, const char* text, int length);
void ui_draw_rectangle(ui_window* w, int left, int top, int right, int bottom);
// A picture drawn elsewhere (width x height pixels, row-major) with its top
// left at (x, y), as it is: colour and draw mode do not apply.
void ui_draw_image(ui_window* w, int x, int y, int width, int height, const ui_pixel* pixels);
void ui_polygon_begin(ui_window* w, int x, int y);
void ui_polygon_point(ui_window* w, int x, int y);
void ui_polygon_fill(ui_window* w);
int ui_column_x(const ui_display* d, int column);
int ui_row_y(const ui_display* d, int row);
int ui_x_column(const ui_display* d, int x);
int ui_y_row(const ui_display* d, int y);

// ---- Dialogs and event calls (platform layer) --------------------------
// File dialog with one filter (description, pattern), or several: as many
// lines in description as in pattern, paired in order; in save mode a name
// without an extension gets the chosen filter's. Save mode asks before
// overwriting; open mode requires an existing file. Returns the whole chosen
// path (valid until the next call) or nullptr on cancel or error.
const char* ui_file_requester(ui_window* w, const char* title, const char* pattern, const char* description,
                              int save);
// Colour dialog opening on black, with 16 custom colours kept between calls.
// An RGB ui_color, or ui_no_color on cancel.
ui_color ui_color_requester(ui_screen* s, ui_window* w, ui_color current);
// Returns once at least one event is pending for the program, or a
// termination was requested (os_termination_requested, base/os.h).
void ui_wait_event(ui_display* d);
// The same, but gives up after timeout_ms milliseconds: true when an event
// is pending, false when the time ran out or termination was requested
// first. The headless layer, whose input is all queued beforehand, returns
// false at once when nothing is queued.
bool ui_wait_event_for(ui_display* d, int timeout_ms);
// Dispatches every pending event to the window callbacks and returns when
// none is left. track_motion asks for continuous mouse-motion reports.
void ui_handle_events(ui_display* d, int track_motion);
