// Turning queued input into toolkit events, as a window system would: only
// open windows get input, controls change their own state first (a toggle
// flips, typing changes the field), then the core is told.
#include <string>

#include "toolkit/headless/headless_state.h"
#include "toolkit/toolkit_private.h"

namespace {
// Throws headless_error with a "headless: " prefix. It never returns, so callers need no check
// after calling it.
[[noreturn]] void misuse(const std::string& what) { throw headless_error("headless: " + what); }

// A pointer target is named by the window's own name; a name target by the name that was asked
// for.
std::string describe(const hl_target& t) {
  return t.window ? std::string("window '") + t.window->name + "'" : "window '" + t.name + "'";
}

// A pointer target is used as given. A name is looked up in the display opened last at delivery
// time, not when the event was queued. A missing window and a closed window both throw.
ui_window* resolve(const hl_target& t) {
  ui_window* w = t.window ? t.window : ui_find_window(hl_state.display, t.name.c_str());
  if (!w) misuse("input for " + describe(t) + ", which does not exist");
  if (!ui_window_is_open(w)) misuse("input for " + describe(t) + ", which is not open");
  return w;
}

// The gadget must exist, be of the requested kind and have a platform control. For example, a
// click queued for input gadget 3 throws "no button gadget 3 in window '...'".
ui_gadget* gadget(ui_window* w, int id, int16_t kind) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g || g->kind != kind || !g->control) {
    const char* what = kind == gk_button ? "button" : "input";
    misuse("no " + std::string(what) + " gadget " + std::to_string(id) + " in window '" + w->name + "'");
  }
  return g;
}

// Under the headless layer, ui_gadget::control holds an hl_control.
hl_control* control(ui_gadget* g) { return static_cast<hl_control*>(g->control); }

// The control's own check state changes first, using the flags recorded when it was created: a
// toggle flips between 0 and 1, a radio button becomes 1, a push button keeps its value. The core
// then copies that state into the gadget record.
void click(ui_window* w, int id) {
  hl_control* c = control(gadget(w, id, gk_button));
  if (c->flags & gf_toggle)
    c->checked = !c->checked;
  else if (c->flags & gf_radio)
    c->checked = 1;
  ui_deliver_gadget_click(w, id, c->checked);
}

// Missing and greyed items throw here, whereas ui_deliver_menu would silently ignore an
// out-of-range item and never sees greying.
void choose(ui_window* w, int menu, int item) {
  hl_menu_item* it = hl_menu_item_of(w, menu, item);
  if (!it) misuse("no menu item " + std::to_string(menu) + "/" + std::to_string(item) + " in window '" + w->name + "'");
  if (it->greyed) misuse("menu item '" + it->label + "' is greyed and cannot be chosen");
  ui_deliver_menu(w, menu, item);
}

void text_event(ui_window* w, const hl_queued_event& ev) {
  hl_control* c = control(gadget(w, ev.a, gk_input));
  switch (ev.kind) {
    case hl_event_kind::text_focus_in:
      // Recorded so that hl_focus_window and hl_focus_gadget report this gadget.
      hl_state.focus_window = w;
      hl_state.focus_gadget = ev.a;
      // Gaining the focus hands the field's current text to the core, which stores it as text or
      // parses it into a number according to the gadget's flags.
      ui_deliver_text(w, ev.a, c->text.c_str());
      break;
    case hl_event_kind::text_change:
      c->text = ui_cut_text(ev.text.c_str(), ui_input_text_max);  // a field takes no more
      ui_deliver_text(w, ev.a, c->text.c_str());
      break;
    case hl_event_kind::text_return:
      // Return delivers only ev_text_done; the text already reached the core with the preceding
      // change.
      ui_deliver_text_done(w, ev.a);
      break;
    default:  // focus out
      // The focus is cleared only if this gadget holds it. focus_window stays, so a gadget of 0
      // means the window itself has the focus.
      if (hl_state.focus_window == w && hl_state.focus_gadget == ev.a) hl_state.focus_gadget = 0;
      ui_deliver_text(w, ev.a, c->text.c_str());
      break;
  }
}
}  // namespace

// resolve throws before any kind-specific work, so no event reaches a window that is missing or
// closed.
void hl_deliver(const hl_queued_event& ev) {
  ui_window* w = resolve(ev.target);
  switch (ev.kind) {
    case hl_event_kind::mouse_move: ui_deliver_mouse_move(w, ev.a, ev.b); break;
    case hl_event_kind::button_down: ui_deliver_button(w, ev_button_down, ev.a); break;
    case hl_event_kind::button_up: ui_deliver_button(w, ev_button_up, ev.a); break;
    case hl_event_kind::key: ui_deliver_key(w, ev.a); break;
    case hl_event_kind::wheel: ui_deliver_wheel(w, ev.a); break;
    case hl_event_kind::drop: ui_deliver_drop(w, ev.text.c_str()); break;
    case hl_event_kind::menu: choose(w, ev.a, ev.b); break;
    case hl_event_kind::gadget_click: click(w, ev.a); break;
    case hl_event_kind::text_focus_in:
    case hl_event_kind::text_change:
    case hl_event_kind::text_return:
    case hl_event_kind::text_focus_out: text_event(w, ev); break;
    case hl_event_kind::close: ui_deliver_close(w); break;
    case hl_event_kind::resize:
      // hl_size_client keeps the size within 0..hl_client_max, and the frame and the toolkit both
      // get the kept size. For example, a request of 5000 x 300 gives a 4096 x 300 client area and
      // a 4104 x 336 frame.
      hl_size_client(w, ev.a, ev.b);
      hl_window_of(w)->frame_w = w->client_w + hl_border_w;
      hl_window_of(w)->frame_h = w->client_h + hl_border_h;
      ui_deliver_resize(w, w->client_w, w->client_h);
      break;
    case hl_event_kind::refresh: ui_deliver_refresh(w); break;
    case hl_event_kind::timer:
      // A tick is accepted only while the window's timer runs; an interval of 0 means it does not.
      if (hl_window_of(w)->timer_interval == 0) misuse(std::string("timer tick for window '") + w->name + "' without a timer");
      ui_deliver_timer(w);
      break;
  }
}
