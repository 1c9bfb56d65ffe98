// Callbacks and openers of "warn_overflow", "warn_unsaved", "about_gim",
// "shortcuts" and "get_name". Events keep flowing to every window while a
// modal requester waits, so nothing here assumes the current object stays
// the same across ui_run_modal.
#include "app/message_requesters.h"

#include <string>

#include "app/app_state.h"
#include "app/name_cleaning.h"
#include "model/journal.h"
#include "model/object.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"

namespace {

// A requester already waiting for an earlier command: asking again would end
// both waits with the one answer (the display has a single modal slot), so
// the later command is refused instead.
bool already_waiting(const char* name) {
  if (!ui_window_is_open(ui_find_window(editor.display, name))) return false;
  ui_console_print(editor.console, " a question is already waiting: Canceled.\n");
  return true;
}

// Runs a requester that is open with its callback set; returns its answer.
// The modal loop also ends when a requester opened meanwhile by another
// command closes (nested runs share one slot): then this one is still
// unanswered, and waiting starts again, unless that command quit the program.
int wait_for_answer(ui_window* w) {
  w->answer = 0;
  ui_run_modal(w);
  while (ui_window_is_open(w) && app.running) ui_run_modal(w);
  return w->answer;
}

int16_t overflow_callback(ui_event* e) {
  if (e->kind == ev_gadget) {
    ui_close_window(e->window);
    if (e->gadget_id == question_accept) {
      set_undo_active(object_list.current_object, 0);
      ui_check_menu_item(editor.main_window, menu_display, display_item::undo, 0);
      e->window->answer = 1;
    }
  } else if (e->kind == ev_close) {
    ui_close_window(e->window);
    e->window->answer = 0;
  }
  return 0;
}

int16_t unsaved_callback(ui_event* e) {
  if (e->kind == ev_gadget || e->kind == ev_close) {
    ui_close_window(e->window);
    if (e->kind == ev_gadget && e->gadget_id == question_accept) e->window->answer = 1;
  }
  return 0;
}

int16_t close_on_anything(ui_event* e) {
  if (e->kind == ev_gadget || e->kind == ev_close) ui_close_window(e->window);
  return 0;
}

// Puts the name field back cleaned when it begins with a forbidden character.
void tidy_name(ui_window* w) {
  const char* text = ui_get_text(w, name_field);
  if (!text || name_is_clean(text)) return;
  std::string name(text);  // the gadget owns text; ui_set_text replaces it
  clean_name(name.data());
  ui_set_text(w, name_field, name.c_str());
}

int16_t name_callback(ui_event* e) {
  ui_window* w = e->window;
  switch (e->kind) {
    case ev_gadget:
      ui_close_window(w);
      if (e->gadget_id == name_accept) w->answer = 1;
      break;
    case ev_text_done:
      if (e->gadget_id != name_field) break;
      tidy_name(w);
      ui_close_window(w);
      w->answer = 1;
      break;
    case ev_text:
      if (e->gadget_id == name_field) tidy_name(w);
      break;
    case ev_close: ui_close_window(w); break;
    default: break;
  }
  return 0;
}

}  // namespace

int warn_overflow() {
  if (already_waiting("warn_overflow")) return 0;
  ui_window* w = ui_open_window_by_name("warn_overflow", editor.screen);
  if (!w) return 0;
  ui_set_callback(w, overflow_callback);
  return wait_for_answer(w);
}

int warn_unsaved() {
  if (already_waiting("warn_unsaved")) return 0;
  ui_window* w = ui_open_window_by_name("warn_unsaved", editor.screen);
  if (!w) return 0;
  ui_set_callback(w, unsaved_callback);
  const int changes = object_list.current_object ? object_list.current_object->unsaved_changes : 0;
  ui_move_cursor(w, 14, 0);
  ui_printf(w, " %d unsaved change%s.", changes, changes >= 2 ? "s" : "");
  return wait_for_answer(w);
}

int warn_unsaved_objects(const std::vector<std::string>& names) {
  constexpr size_t shown = 4;  // rows 1 to 5: four names and the rest counted
  if (already_waiting("warn_unsaved_objects")) return 0;
  ui_window* w = ui_open_window_by_name("warn_unsaved_objects", editor.screen);
  if (!w) return 0;
  ui_set_callback(w, unsaved_callback);
  for (size_t i = 0; i < names.size() && i < shown; ++i) {
    ui_move_cursor(w, 2, static_cast<int>(i) + 1);
    ui_printf(w, "%.40s", names[i].c_str());
  }
  if (names.size() > shown) {
    ui_move_cursor(w, 2, static_cast<int>(shown) + 1);
    ui_printf(w, "and %d more", static_cast<int>(names.size() - shown));
  }
  return wait_for_answer(w);
}

void open_about() {
  ui_window* w = ui_open_window_by_name("about_gim", editor.screen);
  if (w) ui_set_callback(w, close_on_anything);
}

void open_shortcuts() {
  ui_window* w = ui_open_window_by_name("shortcuts", editor.screen);
  if (w) ui_set_callback(w, close_on_anything);
}

std::optional<std::string> get_name(const char* initial) {
  if (already_waiting("get_name")) return std::nullopt;
  ui_window* w = ui_find_window(editor.display, "get_name");
  if (!w) return std::nullopt;
  ui_set_callback(w, name_callback);
  ui_set_text(w, name_field, initial);
  if (ui_open_window(w, editor.screen) != ui_done) return std::nullopt;
  const int answer = wait_for_answer(w);
  const char* text = ui_get_text(w, name_field);
  if (answer != 1 || !text) return std::nullopt;
  return std::string(text);
}
