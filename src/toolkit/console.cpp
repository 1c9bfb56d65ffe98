// The output console: geometry checks at creation, the pixel rectangle at
// opening, and appending text with every line feed sent as CR LF. No line
// reaches the platform longer than console_line_max bytes (a text area slows
// down badly on one huge line), and a message cut to the formatting buffer
// keeps its line end.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
constexpr size_t console_format_size = 256;
constexpr int console_line_max = 255;

// Bytes of the UTF-8 character that begins with c (1 for anything else).
int utf8_length(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xf0 && b < 0xf8 ? 4 : b >= 0xe0 && b < 0xf0 ? 3 : b >= 0xc0 && b < 0xe0 ? 2 : 1;
}

bool utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

bool geometry_ok(int x, int y, int w, int h, uint16_t flags) {
  if (flags & cf_pixel) {
    if ((x < 0 && x != -1) || (y < 0 && y != -1)) return false;
  }
  if (flags & cf_percent) {
    if (x < 0 || x > 99 || y < 0 || y > 99) return false;
    if (x + w > 100 || y + h > 100) return false;
  }
  return true;
}
}  // namespace

ui_console* ui_create_console(ui_display* d, int x, int y, int w, int h, uint16_t flags) {
  if (!d || !geometry_ok(x, y, w, h, flags)) return nullptr;
  auto* c = new ui_console;
  c->x = static_cast<int16_t>(x);
  c->y = static_cast<int16_t>(y);
  c->w = static_cast<int16_t>(w);
  c->h = static_cast<int16_t>(h);
  c->flags = flags & static_cast<uint16_t>(~cf_open);
  c->display = d;
  c->next = d->consoles;
  d->consoles = c;
  return c;
}

int ui_open_console(ui_console* c, ui_screen* s) {
  if (!c || !s || (c->flags & cf_open)) return 0;
  if (c->flags & cf_pixel) {
    c->px = c->x;
    c->py = c->y;
    c->pw = c->w < 0 ? s->width : c->w;
    c->ph = c->h < 0 ? s->height : c->h;
  } else if (c->flags & cf_percent) {
    c->px = ui_percent_of(s->width, c->x);
    c->py = ui_percent_of(s->height, c->y);
    c->pw = ui_percent_of(s->width, c->w);
    c->ph = ui_percent_of(s->height, c->h);
  } else {
    return 0;
  }
  c->screen = s;
  if (!sys_open_console(c)) return 0;
  c->flags |= cf_open;
  return 1;
}

int ui_close_console(ui_console* c) {
  if (!c || !(c->flags & cf_open)) return 0;
  sys_close_console(c);
  c->flags &= static_cast<uint16_t>(~cf_open);
  return 1;
}

int ui_console_frame(ui_console* c, ui_rect* r) {
  return c && r && (c->flags & cf_open) && sys_console_frame(c, r) ? 1 : 0;
}

int ui_show_console(ui_console* c) {
  if (!c || !(c->flags & cf_open)) return 0;
  sys_show_console(c);
  return 1;
}

void ui_destroy_console(ui_console* c) {
  if (!c) return;
  ui_close_console(c);
  if (c->display) {
    for (ui_console** p = &c->display->consoles; *p; p = &(*p)->next) {
      if (*p == c) {
        *p = c->next;
        break;
      }
    }
  }
  delete c;
}

void ui_console_print(ui_console* c, const char* text) {
  if (!c || !text || !(c->flags & cf_open)) return;
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      out += "\r\n";
      c->column = 0;
      continue;
    }
    // An overlong line goes on in a new one, never inside a UTF-8 character.
    if (!utf8_continuation(*p) && c->column + utf8_length(*p) > console_line_max) {
      out += "\r\n";
      c->column = 0;
    }
    out += *p;
    ++c->column;
  }
  sys_console_write(c, out.c_str());
}

void ui_console_printf(ui_console* c, const char* fmt, ...) {
  if (!c || !fmt || !(c->flags & cf_open)) return;
  va_list args, again;
  va_start(args, fmt);
  va_copy(again, args);
  int whole = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string full(whole > 0 ? static_cast<size_t>(whole) : 0, '\0');
  if (whole > 0) std::vsnprintf(full.data(), full.size() + 1, fmt, again);
  va_end(again);
  if (full.size() < console_format_size) {
    ui_console_print(c, full.c_str());
    return;
  }
  // Cut to the buffer, keeping the line end the message ends with.
  const bool line_end = full.back() == '\n';
  std::string cut = ui_cut_text(full.c_str(), console_format_size - 1 - (line_end ? 1 : 0));
  if (line_end) cut += '\n';
  ui_console_print(c, cut.c_str());
}
