// Files dropped on a window from the desktop: WM_DROPFILES becomes one
// ev_drop per file, its path in UTF-8, in the order the drop lists them.
#include <vector>

#include "toolkit/windows/win_layer.h"

void win_accept_drops(HWND hwnd) { DragAcceptFiles(hwnd, TRUE); }

void win_queue_drops(ui_window* w, HDROP drop) {
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);  // in UTF-16 units, without the end
    if (length == 0) continue;
    std::vector<wchar_t> name(length + 1);
    if (DragQueryFileW(drop, i, name.data(), length + 1) != length) continue;
    win_queue(w, ev_drop, 0, 0, win_utf8(name.data(), static_cast<int>(length)));
  }
  DragFinish(drop);
}
