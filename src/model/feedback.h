// What the core (model, formats, generators, operations) tells the program
// around it, and the one question it asks: one record of plain function
// pointers. Every pointer is always set; a fresh record (feedback_record{})
// holds defaults that do nothing and answer "cancel", so the core runs
// silently in any program. The record lives in the core's state
// (model/core_state.h), whose reset restores those defaults. The editor fills
// it at start-up with its views and toolkit; tests fill it with recorders.
#pragma once
#include <cstdint>

struct vertex;
struct line;
struct poly;
struct object;

// What happened to one element of the current object.
enum element_change : uint8_t {
  change_added,     // it is (again) part of the object: draw it
  change_removed,   // it is about to go or move: wipe it where it is
  change_moved,     // its position changed: project it again (vertices)
  change_selected,  // its selected flag flipped: toggle its mark (vertices)
  change_released,  // its slot is about to be vacated: drop every reference
};

// The defaults: text dropped, everything else ignored, "cancel" answered.
namespace feedback_defaults {
void drop_text(const char*);
void ignore_progress(double);
void ignore_vertex(vertex*, element_change);
void ignore_line(line*, element_change);
void ignore_poly(poly*, element_change);
void ignore_object(object*);
void ignore_flag(int);
void ignore();
int answer_cancel();
}  // namespace feedback_defaults

struct feedback_record {
  // A piece of console text (line ends included); called at any time, must
  // not call back into the core.
  void (*console_text)(const char* text) = feedback_defaults::drop_text;
  // A long operation's fraction done; exactly 1.0 ends the read-out.
  void (*progress)(double fraction) = feedback_defaults::ignore_progress;
  // One element of the current object changed; the pointer is only valid
  // during the call.
  void (*vertex_changed)(vertex* v, element_change change) = feedback_defaults::ignore_vertex;
  void (*line_changed)(line* l, element_change change) = feedback_defaults::ignore_line;
  void (*poly_changed)(poly* p, element_change change) = feedback_defaults::ignore_poly;
  // Many vertices of obj were moved or added at once: project them all again
  // (no drawing; an object_changed follows when it should be shown).
  void (*object_moved)(object* obj) = feedback_defaults::ignore_object;
  // The current object changed more than single elements show: draw it all
  // again. facing_only 1 when only which way polys face changed.
  void (*object_changed)(int facing_only) = feedback_defaults::ignore_flag;
  // Objects were added, removed or renamed, or (current_only 1) the current
  // object's counts changed: the object list shows them again.
  void (*object_list_changed)(int current_only) = feedback_defaults::ignore_flag;
  // Another object became current: title and undo check mark follow it.
  void (*current_object_changed)() = feedback_defaults::ignore;
  // A failure the user must see at once (out of memory), as a message box.
  void (*alert)(const char* text) = feedback_defaults::drop_text;
  // The undo journal found its rings corrupt: the object's undo is already
  // off; the program should save what it can and stop.
  void (*journal_fatal)(const char* text) = feedback_defaults::drop_text;
  // The current object's journal cannot hold the next command: 1 when the
  // user chose to go on without undo (journalling is then off for the
  // current object), 0 to cancel. May wait for the user while other
  // commands run: the caller holds its object by handle across the call.
  int (*ask_overflow)() = feedback_defaults::answer_cancel;
  // A console line that tells of a change to the user's geometry on the way
  // in or out (facets dropped, faces split, elements a format cannot hold
  // left out), already given to console_text: a program that shows no other
  // console text still shows this.
  void (*notice)(const char* text) = feedback_defaults::drop_text;
};

// The record in the core's state (core_state.feedback).
extern feedback_record& feedback;

#if defined(__GNUC__)
#define CORE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define CORE_PRINTF(fmt, args)
#endif

// Console text through feedback.console_text; printf-style formatting.
void console_print(const char* text);
void console_printf(const char* fmt, ...) CORE_PRINTF(1, 2);
// A console line that is also a notice (feedback.notice).
void console_notice(const char* fmt, ...) CORE_PRINTF(1, 2);
