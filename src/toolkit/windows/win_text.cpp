// Text at the Win32 layer's boundary: the program speaks UTF-8, the wide
// API UTF-16. Both conversions are total: bad input turns into U+FFFD rather
// than failing, so a label or file name is never lost whole.
#include "toolkit/windows/win_layer.h"

std::wstring win_wide(const char* utf8, int bytes) {
  if (!utf8 || bytes == 0) return {};
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, bytes, nullptr, 0);
  if (units <= 0) return {};
  std::wstring out(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, bytes, out.data(), units);
  if (bytes < 0) out.pop_back();  // the terminator counted with it
  return out;
}

std::string win_utf8(const wchar_t* wide, int units) {
  if (!wide || units == 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, units, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, units, out.data(), bytes, nullptr, nullptr);
  if (units < 0) out.pop_back();
  return out;
}
