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

// The dialog's filter list: "description (pattern)", NUL, pattern, NUL for
// each line pair, then a NUL. The pattern is named once even when the
// description already shows it.
std::wstring filter_list(const char* pattern, const char* description) {
  std::string filter;
  const int filters = line_count(pattern ? pattern : "*.*");
  for (int i = 0; i < filters; ++i) {
    const std::string p = pattern ? line_of(pattern, i) : "*.*";
    std::string name = line_of(description, i);
    if (name.find(p) == std::string::npos) name += (name.empty() ? "" : " ") + ("(" + p + ")");
    filter += name + '\0' + p + '\0';
  }
  filter += '\0';
  return win_wide(filter.c_str(), static_cast<int>(filter.size()));
}
}  // namespace

const char* ui_file_requester(ui_window* w, const char* title, const char* pattern, const char* description,
                              int save) {
  win_flush_drawing();  // the dialog runs its own loop
  const std::wstring filter = filter_list(pattern, description);
  const std::wstring caption = win_wide(title ? title : "");
  // A name typed without an extension gets the chosen filter's; the dialog
  // adds it before it asks about overwriting.
  const std::string first = pattern ? line_of(pattern, 0) : "";
  const std::string default_ext = ui_extension_of_pattern(first.c_str());
  const std::wstring wide_ext = win_wide(default_ext.size() > 1 ? default_ext.c_str() + 1 : "");
  std::vector<wchar_t> path(path_room, L'\0');
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = win_hwnd_of(w);
  ofn.hInstance = win_layer.instance;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = path_room;
  ofn.lpstrTitle = caption.empty() ? nullptr : caption.c_str();
  ofn.lpstrDefExt = wide_ext.empty() ? nullptr : wide_ext.c_str();
  // The current directory stays the program's: the options file lives
  // there. No read-only box: the program never opens a file to write it.
  ofn.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER |
              (save ? OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
  BOOL ok = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
  if (!ok || path[0] == L'\0') return nullptr;
  win_layer.chosen_path = win_utf8(path.data());
  return win_layer.chosen_path.c_str();
}

ui_color ui_color_requester(ui_screen*, ui_window* w, ui_color) {
  CHOOSECOLORW cc = {};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = win_hwnd_of(w);
  cc.rgbResult = RGB(0, 0, 0);
  cc.lpCustColors = win_layer.custom_colors;
  cc.Flags = CC_RGBINIT;
  if (!ChooseColorW(&cc)) return ui_no_color;
  return ui_rgb(GetRValue(cc.rgbResult), GetGValue(cc.rgbResult), GetBValue(cc.rgbResult));
}
