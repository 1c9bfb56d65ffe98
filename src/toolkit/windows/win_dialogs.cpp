// File and colour requesters on the common dialogs. The chosen path is kept
// whole in the layer's record (valid until the next call); the colour
// dialog's 16 custom colours live there too, so they persist between calls.
#include <string>
#include <vector>

// The layer header brings in <windows.h>, which the dialogs' header needs first.
#include "toolkit/windows/win_layer.h"

#include <commdlg.h>

namespace {
// Room for the longest path the file systems allow, not just MAX_PATH.
constexpr DWORD path_room = 32768;
}  // namespace

const char* ui_file_requester(ui_window* w, const char*, const char* pattern, const char* description, int save) {
  // One filter: description, NUL, pattern, NUL NUL.
  std::string filter = description ? description : "";
  filter += '\0';
  filter += pattern ? pattern : "*.*";
  filter += '\0';
  filter += '\0';
  std::vector<char> path(path_room, '\0');
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = win_hwnd_of(w);
  ofn.hInstance = win_layer.instance;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = path_room;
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
