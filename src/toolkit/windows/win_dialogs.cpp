// File and colour requesters on the common dialogs. The chosen path is kept
// whole in the layer's record (valid until the next call); the colour
// dialog's 16 custom colours live there too, so they persist between calls.
#include <string>
#include <vector>

// The layer header brings in <windows.h>, which the dialogs' header needs first.
#include "toolkit/toolkit_private.h"
#include "toolkit/windows/win_layer.h"

#include <commdlg.h>

namespace {
// Room for the longest path the file systems allow, not just MAX_PATH.
constexpr DWORD path_room = 32768;

// The n-th line of text (lines end in '\n'); empty past the last.
std::string line_of(const char* text, int n) {
  std::string all = text ? text : "";
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = all.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  return all.substr(start, all.find('\n', start) - start);
}

int line_count(const char* text) {
  int n = 1;
  for (const char* p = text; p && *p; ++p) n += *p == '\n';
  return n;
}
}  // namespace

const char* ui_file_requester(ui_window* w, const char*, const char* pattern, const char* description, int save) {
  win_flush_drawing();  // the dialog runs its own loop
  // Filters: description, NUL, pattern, NUL for each line pair, then a NUL.
  std::string filter;
  const int filters = line_count(pattern ? pattern : "*.*");
  for (int i = 0; i < filters; ++i) {
    filter += line_of(description, i);
    filter += '\0';
    filter += pattern ? line_of(pattern, i) : "*.*";
    filter += '\0';
  }
  filter += '\0';
  // A name typed without an extension gets the chosen filter's; the dialog
  // adds it before it asks about overwriting.
  const std::string first = pattern ? line_of(pattern, 0) : "";
  const std::string default_ext = ui_extension_of_pattern(first.c_str());
  std::vector<char> path(path_room, '\0');
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = win_hwnd_of(w);
  ofn.hInstance = win_layer.instance;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = path_room;
  ofn.lpstrDefExt = default_ext.size() > 1 ? default_ext.c_str() + 1 : nullptr;
  // The current directory stays the program's: the options file lives there.
  ofn.Flags = OFN_SHOWHELP | OFN_NOCHANGEDIR |
              (save ? OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
  BOOL ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!ok || path[0] == '\0') return nullptr;
  win_layer.chosen_path = path.data();
  return win_layer.chosen_path.c_str();
}

ui_color ui_color_requester(ui_screen*, ui_window* w, ui_color) {
  CHOOSECOLORA cc = {};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = win_hwnd_of(w);
  cc.rgbResult = RGB(0, 0, 0);
  cc.lpCustColors = win_layer.custom_colors;
  cc.Flags = CC_RGBINIT;
  if (!ChooseColorA(&cc)) return ui_no_color;
  return ui_rgb(GetRValue(cc.rgbResult), GetGValue(cc.rgbResult), GetBValue(cc.rgbResult));
}
