// Files dropped from the desktop: every toolkit window takes drops, and a
// WM_DROPFILES becomes one ev_drop per file, its path in UTF-8.
#include <cstring>
#include <string>
#include <vector>

#include "win_fixture.h"
// After windows.h (in the fixture), which it needs.
#include <shlobj.h>

namespace {

// A drop as the shell makes it: DROPFILES, then the wide names, each ended,
// and an empty name at the end. The receiver frees it (DragFinish).
HDROP make_drop(const std::vector<std::wstring>& names) {
  size_t chars = 1;
  for (const auto& n : names) chars += n.size() + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  if (!memory) return nullptr;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  auto* text = reinterpret_cast<wchar_t*>(drop + 1);
  for (const auto& n : names) {
    std::memcpy(text, n.c_str(), (n.size() + 1) * sizeof(wchar_t));
    text += n.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

}  // namespace

TEST_F(win_fixture, dropped_files_arrive_one_event_each_in_utf8) {
  ui_window* w = build_window("main");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  EXPECT_TRUE(GetWindowLongPtrW(frame(w), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  struct row {
    std::vector<std::wstring> names;
    std::vector<std::string> paths;
  };
  const row rows[] = {
      {{L"C:\\meshes\\cube.nff"}, {"C:\\meshes\\cube.nff"}},
      {{L"Z:\\tmp\\\x03ba\x03cd\x03b2\x03bf\x03c2.obj", L"Z:\\tmp\\b.geo"},
       {"Z:\\tmp\\\xce\xba\xcf\x8d\xce\xb2\xce\xbf\xcf\x82.obj", "Z:\\tmp\\b.geo"}},
      {{}, {}},
  };
  for (const row& r : rows) {
    settle_and_clear();
    HDROP drop = make_drop(r.names);
    ASSERT_NE(drop, nullptr);
    PostMessageW(frame(w), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    settle();
    std::vector<std::string> paths;
    for (const ui_event& e : of_kind(ev_drop)) paths.emplace_back(e.text);
    EXPECT_EQ(paths, r.paths);
  }
}
