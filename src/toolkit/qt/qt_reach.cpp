// The X display probe run before QApplication (see qt_reach.h): one xcb
// connection, opened and closed again, never shared with Qt.
#include "toolkit/qt/qt_reach.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string_view env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// Qt's platform is the first of QT_QPA_PLATFORM's ';'-separated names,
// before any ':' options; unset, it is xcb unless Wayland is offered.
bool platform_is_xcb() {
  const std::string_view chosen = env("QT_QPA_PLATFORM");
  if (chosen.empty()) return env("WAYLAND_DISPLAY").empty();
  const std::string_view first = chosen.substr(0, chosen.find(';'));
  return first.substr(0, first.find(':')) == "xcb";
}

}  // namespace

std::optional<std::string> qt_unreachable_x_display() {
  if (!platform_is_xcb()) return std::nullopt;
  const std::string name(env("DISPLAY"));
  if (name.empty()) return name;
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);  // frees it, failed or not
  if (failed) return name;
  return std::nullopt;
}
