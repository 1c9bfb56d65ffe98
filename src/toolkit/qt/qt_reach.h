// Whether the window system Qt is about to use can be reached, asked before
// QApplication exists: Qt aborts the process when it cannot open it.
#pragma once
#include <optional>
#include <string>

// When Qt would start on X11 (QT_QPA_PLATFORM unset or xcb, and no Wayland
// display offered instead) and the X display cannot be opened: its name
// ("" when DISPLAY is not set). Nothing when it opens, or when Qt would
// use another platform, which Qt then reports itself.
std::optional<std::string> qt_unreachable_x_display();
