// Reading the resource file that describes every window, gadget and menu.
// A window is handed to the toolkit only when it parsed completely: a window
// or menu that fails is discarded with everything already added to it.
#pragma once
#include <cstdint>

#include "base/status.h"
#include "toolkit/toolkit.h"

// Gadget ids a resource may use; the window-system backends address a
// gadget's control by an id in this range.
constexpr int resource_min_id = 1;
constexpr int resource_max_id = 99;
// Items a menu may hold: an item's command number is menu * 100 + item.
constexpr int resource_max_items = 100;

// Builds every window of the file into the display. 0 on success; 1002 when
// the file cannot be opened; 1004 when it holds no word or no complete
// window; 1007 when its first word is not "Portable". Windows read before
// a failing one stay defined; each problem is shown in a message box.
status_code load_resource_file(ui_display* display, const char* file_name);
