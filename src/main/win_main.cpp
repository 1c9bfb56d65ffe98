// Entry point of the editor on Windows: registers the window classes, keeps
// the instance handle and the executable's folder (where the resource file
// is looked for), and runs the program's main routine with the files named
// on the command line. The command line is read wide and handed on as UTF-8,
// so any file name Windows can pass (an association, "Open with") arrives whole.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_places.h"
#include "app/main_routine.h"
#include "toolkit/windows/win_layer.h"

#include <shellapi.h>  // after <windows.h>

namespace {

std::vector<std::string> utf8_arguments() {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return args;
  for (int i = 0; i < count; ++i) args.push_back(win_utf8(wide[i]));
  LocalFree(wide);
  return args;
}

std::string executable_folder_utf8() {
  std::vector<wchar_t> name(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  if (n == 0 || n >= name.size()) return "";
  std::string path = win_utf8(name.data(), static_cast<int>(n));
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? "" : path.substr(0, cut);
}

// A program without a console answers --help, --version and usage errors
// in a message box.
int answer_in_box(const command_line& line) {
  FILE* text = std::tmpfile();
  if (!text) return 2;
  const int exit_code = answer_command_line(line, text, text);
  std::string all;
  std::rewind(text);
  for (int c; (c = std::fgetc(text)) != EOF;) all += static_cast<char>(c);
  std::fclose(text);
  MessageBoxW(nullptr, win_wide(all.c_str()).c_str(), L"Gimblet", MB_OK | (exit_code ? MB_ICONERROR : 0));
  return exit_code;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const std::vector<std::string> args = utf8_arguments();
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const command_line line = parse_command_line(static_cast<int>(argv.size()), argv.data());
  if (line.action != cl_start) return answer_in_box(line);
  if (!win_register_classes(instance)) return 1;
  set_executable_folder(executable_folder_utf8());
  return gim_main(line.files, line.scale);
}
