// The resource file parser: "Portable", then Window resources, each a header
// of options ending with its title and a block of commands between braces.
// Every text handed to the toolkit is cut to its record's limit; a window that
// fails part-way is destroyed, so no half-built window is ever left behind.
#include "toolkit/resource_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/file_access.h"
#include "base/number_text.h"
#include "base/word_reader.h"
#include "toolkit/toolkit_private.h"

namespace {

// How a block command ends: go_on reads the next command, complete is the block's closing "}", and
// fail makes read_block destroy the window.
enum class step { go_on, complete, fail };

// One message box without owner, prefixed with the line of the current word.
void report(const char* fmt, ...) UI_PRINTF(1, 2);
// The message is formatted into a 256-byte buffer, so vsnprintf cuts longer texts; the line number
// comes from the word reader's current position.
void report(const char* fmt, ...) {
  char text[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  ui_message(nullptr, "Problem on line %d: %s", word_line_number(), text);
}

// Exact, case-sensitive match: "window" is not "Window", and "Menu" is not "menu".
bool is(const char* word, const char* keyword) { return std::strcmp(word, keyword) == 0; }

// ---- Window header ------------------------------------------------------

struct window_header {
  // Each buffer is one byte over its limit to hold the terminator; ui_copy_text cuts longer texts
  // to fit.
  char name[ui_name_max + 1] = {};
  char title[ui_text_max + 1] = {};
  int16_t x = 0, y = 0, w = 0, h = 0;
  // Windows are draggable unless the header says "nodrag", which clears this bit.
  uint16_t flags = wf_drag;
};

// If both pixel and percent are set, pixel is checked first and wins. -1 passes for pixel and
// plain sizes but not for percent. Example: pixel with "size 40 -1" passes, while plain "size 4 1"
// fails on width.
bool size_is_valid(uint16_t flags, int32_t w, int32_t h) {
  if (flags & wf_pixel) return (w >= 30 || w == -1) && (h >= 10 || h == -1);
  if (flags & wf_percent) return w >= 0 && w <= 100 && h >= 0 && h <= 100;
  return (w >= 5 || w == -1) && (h >= 1 || h == -1);
}

// The size is checked against the flags read so far, so "pixel" must come before "size" to count.
// The check runs on the 32-bit value; only then is the 16-bit one stored.
bool read_size(window_header& header) {
  const char* w = next_word(0);
  const char* h = w ? next_word(0) : nullptr;
  if (!h || !size_is_valid(header.flags, long_prefix(w), long_prefix(h))) {
    report("Window: invalid size.");
    return false;
  }
  header.w = short_prefix(w);
  header.h = short_prefix(h);
  return true;
}

// Missing coordinates keep their default of 0, and no range is checked.
void read_position(window_header& header) {
  if (const char* x = next_word(0)) {
    header.x = short_prefix(x);
    if (const char* y = next_word(0)) header.y = short_prefix(y);
  }
}

// Returns 0 for a word that is not a flag word, so the caller can go on to the other keywords;
// every flag in the table must therefore be nonzero.
uint16_t option_flag(const char* word) {
  struct option { const char* word; uint16_t flag; };
  static const option options[] = {
      {"modeless", wf_modeless}, {"pixel", wf_pixel},   {"percent", wf_percent}, {"requester", wf_requester},
      {"resize", wf_resize},     {"center", wf_center}, {"depth", wf_depth},
  };
  for (const option& o : options) {
    if (is(word, o.word)) return o.flag;
  }
  return 0;
}

// Reads the options after the name up to and including the title. At the end
// of the file it stops; the search for "{" then reports it.
bool read_options(window_header& header) {
  while (const char* word = next_word(1)) {
    if (uint16_t flag = option_flag(word)) {
      header.flags |= flag;
    } else if (is(word, "nodrag")) {
      header.flags &= static_cast<uint16_t>(~wf_drag);
    } else if (is(word, "size")) {
      if (!read_size(header)) return false;
    } else if (is(word, "position")) {
      read_position(header);
    } else if (is(word, "title")) {
      const char* title = next_word(0);
      if (!title) {
        report("Window: invalid title.");
        return false;
      }
      ui_copy_text(header.title, sizeof header.title, title);
      return true;
    } else {
      report("Window: unrecognized keyword '%s'.", word);
      return false;
    }
  }
  return true;
}

// ---- Block commands -------------------------------------------------------

step command_move(ui_window* window) {
  // Both coordinates are required; the row is only read if the column was found.
  const char* column = next_word(0);
  const char* row = column ? next_word(0) : nullptr;
  if (!row) {
    report("move command: invalid coordinates");
    return step::fail;
  }
  ui_build_move(window, short_prefix(column), short_prefix(row));
  return step::go_on;
}

step command_string(ui_window* window) {
  const char* text = next_word(0);
  if (!text) {
    report("string command: invalid string");
    return step::fail;
  }
  ui_build_label(window, text);
  return step::go_on;
}

// Reads a gadget id; false when the command must fail.
bool read_gadget_id(ui_window* window, const char* command, int16_t& id) {
  // A missing id counts as 0 and goes through the same range checks. The gadget limit is checked
  // here, so buttons and inputs both fail before anything is built.
  const char* word = next_word(0);
  int32_t value = word ? long_prefix(word) : 0;
  if (value < resource_min_id) {
    report("after %s keyword: invalid id", command);
    return false;
  }
  if (value > resource_max_id) {
    report("after %s keyword: id %d is above %d", command, value, resource_max_id);
    return false;
  }
  if (window->gadget_count >= ui_max_gadgets) {
    report("Window: too many gadgets (at most %d).", ui_max_gadgets);
    return false;
  }
  id = static_cast<int16_t>(value);
  return true;
}

step command_button(ui_window* window, int16_t id) {
  const char* text = next_word(0);
  if (!text) {
    report("button command: no text");
    return step::fail;
  }
  // The text is copied because it may not stay valid: reading the options below fetches more
  // words.
  char label[ui_text_max + 1];
  ui_copy_text(label, sizeof label, text);
  int16_t flags = 0, group = 0;
  // Unknown words after a button are skipped without a report, unlike menu item options. The word
  // after "radio" is always taken as its group, whatever it is; if none follows, the group stays
  // 0.
  while (const char* word = next_word(0)) {
    if (is(word, "toggle")) {
      flags |= gf_toggle;
    } else if (is(word, "radio")) {
      flags |= gf_radio;
      if (const char* number = next_word(0)) group = short_prefix(number);
    } else if (is(word, "on")) {
      flags |= gf_on;
    }
  }
  ui_build_button(window, label, id, flags, group);
  return step::go_on;
}

// The options of an input gadget; an unknown word is reported and skipped.
void read_input_options(ui_window* window, ui_gadget* gadget, int16_t kind) {
  // Unknown options are reported but do not fail the window; the loop reads on to the end of the
  // options.
  while (const char* word = next_word(0)) {
    bool min = is(word, "min"), max = is(word, "max"), value = is(word, "default");
    if (!min && !max && !value) {
      report("'get' command: unknown option '%s'\n", word);
      continue;
    }
    const char* number = next_word(0);
    // The number is still consumed when ui_build_input returned null, so the reading stays in step
    // with the file.
    if (!number || !gadget) continue;
    // For getlong the value goes through long_prefix, so "2.5" gives 2. Limits are stored as
    // double for both kinds.
    double real = kind == gf_integer ? static_cast<double>(long_prefix(number)) : real_prefix(number);
    if (min) ui_build_gadget_min(gadget, real);
    if (max) ui_build_gadget_max(gadget, real);
    if (value && kind == gf_integer) ui_build_gadget_long(window, gadget, long_prefix(number));
    if (value && kind != gf_integer) ui_build_gadget_float(window, gadget, real);
  }
}

step command_gadget(ui_window* window, const char* command) {
  int16_t id = 0;
  if (!read_gadget_id(window, command, id)) return step::fail;
  if (is(command, "button")) return command_button(window, id);
  // Any gadget command that is neither getlong nor getfloat (that is, gettext) becomes a text
  // input.
  int16_t kind = is(command, "getlong") ? gf_integer : is(command, "getfloat") ? gf_real : gf_text;
  ui_gadget* gadget = ui_build_input(window, id, kind);
  read_input_options(window, gadget, kind);
  return step::go_on;
}

step command_first_active(ui_window* window) {
  const char* word = next_word(0);
  if (!word) {
    report("first_active: need id");
    return step::fail;
  }
  // Unlike gadget ids, this id has no range check.
  ui_build_first_active(window, short_prefix(word));
  return step::go_on;
}

// ---- Menus ----------------------------------------------------------------

// Reads the options of an item line; false after reporting an unknown one.
bool read_item_options(int16_t& flags, char& shortcut, char (&keys)[ui_text_max + 1]) {
  // Keywords are tested before the one-letter case, so no keyword can be read as a shortcut. A
  // later one-letter word replaces an earlier shortcut.
  while (const char* word = next_word(0)) {
    if (is(word, "keys")) {
      const char* text = next_word(0);
      if (!text) {
        report("MenuItem: 'keys' without their text.");
        return false;
      }
      ui_copy_text(keys, sizeof keys, text);
    } else if (is(word, "notenabled")) {
      flags |= mf_notenabled;
    } else if (is(word, "toggle")) {
      flags |= mf_toggle;
    } else if (is(word, "checked")) {
      flags |= mf_checked;
    } else if (std::strlen(word) == 1) {
      shortcut = word[0];
    } else {
      report("MenuItem: unknown item option '%s'.", word);
      return false;
    }
  }
  return true;
}

// The name is read before the item count is checked, so a missing name is reported first. Items
// are numbered from 0 in block order.
bool read_item(ui_menu* menu, int16_t index) {
  const char* text = next_word(0);
  if (!text) {
    report("Menu: missing item name?");
    return false;
  }
  if (index >= resource_max_items) {
    report("Menu: too many items (at most %d).", resource_max_items);
    return false;
  }
  char label[ui_text_max + 1];
  ui_copy_text(label, sizeof label, text);
  int16_t flags = 0;
  char shortcut = 0;
  char keys[ui_text_max + 1] = {};
  if (!read_item_options(flags, shortcut, keys)) return false;
  ui_menu_item* item = ui_build_menu_item(menu, label, index, flags, shortcut);
  if (!item) {
    report("Menu: cannot add item '%s'.", label);
    return false;
  }
  // The keys text is stored on the item after it is built, already cut to ui_text_max.
  ui_copy_text(item->keys, sizeof item->keys, keys);
  return true;
}

bool read_menu_block(ui_menu* menu) {
  if (!find_word("{")) {
    report("Menu: the file ends before its block.");
    return false;
  }
  int16_t index = 0;
  // Only "item" lines and the closing "}" are allowed inside a menu block.
  while (const char* word = next_word(1)) {
    if (is(word, "}")) return true;
    if (!is(word, "item")) {
      report("Menu: unknown option '%s'.", word);
      return false;
    }
    if (!read_item(menu, index)) return false;
    ++index;
  }
  report("Menu: the file ends before its '}'.");
  return false;
}

step command_menu(ui_window* window) {
  // The menu count is checked first, so nothing is built for a menu that could not be attached.
  if (window->menu_count >= ui_max_menus) {
    report("Window: too many menus (at most %d).", ui_max_menus);
    return step::fail;
  }
  const char* text = next_word(0);
  if (!text) {
    report("Menu: missing title.");
    return step::fail;
  }
  char title[ui_text_max + 1];
  ui_copy_text(title, sizeof title, text);
  ui_menu* menu = ui_build_menu(window->display, title);
  if (!menu) {
    report("Menu: cannot create menu '%s'.", title);
    return step::fail;
  }
  // The menu is not attached yet, so destroying the window would not free it; it is freed here.
  if (!read_menu_block(menu)) {
    ui_build_destroy_menu(menu);
    return step::fail;
  }
  // Attaching frees a menu it cannot add. Later menus would take its index,
  // so the window fails rather than renumber them.
  if (ui_build_attach_menu(window, menu) != ui_done) {
    report("Window: menu '%s' could not be added.", title);
    return step::fail;
  }
  return step::go_on;
}

step run_command(ui_window* window, const char* word) {
  if (is(word, "move")) return command_move(window);
  if (is(word, "string")) return command_string(window);
  if (is(word, "button") || is(word, "getlong") || is(word, "getfloat") || is(word, "gettext")) {
    return command_gadget(window, word);
  }
  if (is(word, "first_active")) return command_first_active(window);
  if (is(word, "Menu")) return command_menu(window);
  // "}" is tested last, after every command keyword.
  if (is(word, "}")) return step::complete;
  report("Window: don't understand command '%s'", word);
  return step::fail;
}

// ---- Resources --------------------------------------------------------------

// Runs the commands of a window's block up to its "}"; a window that fails
// is destroyed with everything added to it.
bool read_block(ui_window* window) {
  for (;;) {
    const char* command = next_word(1);
    // The end of the file is reported and then handled as a failed command, so the window is
    // destroyed.
    if (!command) report("Window: the file ends before its '}'.");
    step result = command ? run_command(window, command) : step::fail;
    if (result == step::complete) return true;
    if (result == step::fail) {
      ui_build_destroy_window(window);
      return false;
    }
  }
}

// Reads one Window resource; true when the window was built completely.
bool read_resource(ui_display* display) {
  // Runs before every resource, including the first one right after the magic word.
  word_skip_line();
  const char* word = next_word(1);
  // The end of the file ends the resource loop without a report.
  if (!word) return false;
  if (!is(word, "Window")) {
    report("don't understand resource type");
    return false;
  }
  const char* name = next_word(0);
  if (!name) {
    report("Window: missing name.");
    return false;
  }
  window_header header;
  ui_copy_text(header.name, sizeof header.name, name);
  if (!read_options(header)) return false;
  if (!find_word("{")) {
    report("Window: the file ends before its block.");
    return false;
  }
  ui_window* window = ui_build_window(display, header.name, header.title, header.x, header.y, header.w,
                                      header.h, header.flags);
  if (!window) {
    report("Window: cannot create window '%s'.", header.name);
    return false;
  }
  return read_block(window);
}

// Every return after a successful open goes through here, so the file is closed and the word
// reader is reset for the next load.
status_code close_with(FILE* file, status_code status) {
  std::fclose(file);
  word_reset();
  return status;
}

}  // namespace

status_code load_resource_file(ui_display* display, const char* file_name) {
  FILE* file = nullptr;
  // On an open failure its status is returned as it is, and there is no file to close.
  if (status_code st = open_text_file(file_name, file)) return st;
  word_begin(file);
  const char* magic = next_word(1);
  // An empty file is a read error.
  if (!magic) return close_with(file, st_read_error);
  if (!is(magic, "Portable")) {
    ui_message(nullptr, "File %s. '%s' is not the magic string ('Portable')\n", file_name, magic);
    return close_with(file, st_bad_magic);
  }
  int windows = 0;
  while (read_resource(display)) ++windows;
  // This is also reached when the very first resource failed, so that file gets two messages.
  if (windows == 0) {
    ui_message(nullptr, "File '%s' has no resources\n", file_name);
    return close_with(file, st_read_error);
  }
  return close_with(file, st_ok);
}
