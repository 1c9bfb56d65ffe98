#!/usr/bin/env bash
# The Windows stage: cross-builds gimblet.exe, gimblet-tool.exe and the
# test programs with mingw-w64 (tree build-win), then under Wine on its own
# Xvfb server runs the test programs (the Win32 layer's, the mesh core's and
# the batch tool's against gimblet-tool.exe), a smoke test of gimblet.exe
# like the Linux one (the window titled "Gimblet V1.94 - newobject", a click
# adds a vertex mark seen in a screenshot, "q" exits 0), an NFF file loaded
# and saved again through the Windows file dialog (with CR LF line ends),
# the keyboard in a requester, the File menu and the console with real key
# presses, a file named in Greek given on the command line, the view in
# whole blocks at --scale 2 and at a DPI of 192, and the installer: installed
# silently, used, uninstalled (scripts/lib/wine_checks.sh). Wine runs in a
# fresh prefix in a scratch folder; every wait is bounded, and Xvfb and the
# wineserver are always stopped.
# Usage: windows.sh TOP   (TOP = the project's top folder)
set -uo pipefail
top=$(cd "${1:?usage: windows.sh TOP}" && pwd)
out=$top/build-win
source "$top/scripts/smoke_lib.sh"
source "$top/scripts/lib/wine_checks.sh"

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -d "$WINEPREFIX" ] && timeout 20 wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "windows: $*" >&2; exit 1; }

echo "-- cross build"
bash "$top/scripts/build.sh" "$out" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" ||
  fail "the cross build failed"

# Statically linked: nothing but Windows' own DLLs is needed beside the .exe
# files; the batch tool needs no window system either.
# check_dlls EXE ALLOWED: fails when EXE imports a DLL outside the pattern.
check_dlls() {
  local extra
  extra=$(x86_64-w64-mingw32-objdump -p "$out/$1" | awk '/DLL Name:/ { print tolower($3) }' | grep -vxE "$2")
  [ -z "$extra" ] || fail "$1 needs DLLs beside it: $extra"
}
check_dlls gimblet.exe 'kernel32\.dll|user32\.dll|gdi32\.dll|comdlg32\.dll|shell32\.dll|msvcrt\.dll'
check_dlls gimblet-tool.exe 'kernel32\.dll|msvcrt\.dll'

start_xvfb
echo "-- Wine prefix"
timeout 180 wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -5 "$work/wineboot.log")"
timeout 60 wineserver -w || fail "the wineserver did not settle after wineboot"
# Frames drawn by Wine itself (no window manager needed, no waits for one);
# no crash dialog waiting for a click.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
  fail "cannot set the X11 driver's registry key"
timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 ||
  fail "cannot set the debugger's registry key"
# A fresh prefix has no fonts of its own: the layer falls back to the
# system's, and still every control keeps clear of the others and of the view.
echo "-- the Win32 layer's layout without Wine's own fonts"
(cd "$out" && timeout 300 wine tests/gimblet_windows_tests.exe --gtest_filter='*overlap*:*strip*') \
  >"$work/nofonts.log" 2>&1 || fail "layout without Wine's fonts: $(tail -20 "$work/nofonts.log")"
# Wine's own fonts (MS Sans Serif, the system fonts) from fonts-wine, which
# this Wine does not find by itself.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || fail "no Wine fonts (fonts-wine)"
# At twice the DPI Wine's classic face comes in wider cells: the strip must
# still keep clear of the view.
echo "-- the Win32 layer's layout at a DPI of 192"
timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
  fail "cannot set Wine's DPI"
timeout 30 wineserver -k 2>/dev/null
(cd "$out" && timeout 300 wine tests/gimblet_windows_tests.exe --gtest_filter='*overlap*:*strip*') \
  >"$work/dpi192.log" 2>&1 || fail "layout at a DPI of 192: $(tail -20 "$work/dpi192.log")"
timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
timeout 30 wineserver -k 2>/dev/null

echo "-- the Windows test programs under Wine (ctest label windows)"
# A test program that fails is run once more: under a loaded Wine a child
# process now and then dies starting up. One that fails twice fails the stage.
ctest --test-dir "$out" -L windows --output-on-failure --timeout 600 --repeat until-pass:2 ||
  fail "a Windows test program failed"

echo "-- gimblet.exe smoke test under Wine"
mkdir "$work/run"
cp "$top/resources/gim_194.prf" "$work/run/"
(cd "$work/run" && exec wine "$out/gimblet.exe") >"$work/editor.log" 2>&1 &
editor_pid=$!
smoke_session "$editor_pid" "$work/editor.log"
editor_pid=""

echo "-- gimblet.exe loads and saves NFF through the Windows file dialog"
# wait_window NAME: the id of the first window titled exactly NAME, within 10 s.
wait_window() {
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || fail "no window titled '$1' within 10 s"
  echo "$id"
}
# choose_file ITEM_Y DIALOG FILE: picks the File menu item at ITEM_Y (pixels
# from the top of the main window; Wine's own fonts make them fixed) and types
# the file's Z: path into the dialog titled DIALOG.
choose_file() {
  xdotool mousemove --window "$window" 17 34 click 1
  sleep 0.5
  xdotool mousemove --window "$window" 50 "$1" click 1
  wait_window "$2" >/dev/null
  sleep 0.5
  xdotool type --delay 10 "Z:$(echo "$3" | tr / '\\')"
  xdotool key Return
}
cat >"$work/run/triangle.nff" <<'NFF'
nff
version 2.1
triangle
3
-300.0 0.0 140.0
-100.0 0.0 140.0
-200.0 0.0 -10.0
1
3 0 1 2 0xffffff
NFF
(cd "$work/run" && exec wine "$out/gimblet.exe") >"$work/editor.log" 2>&1 &
editor_pid=$!
window=$(wait_window 'Gimblet V1\.94 - newobject') || exit 1
sleep 1
choose_file 54 'Load 3D file.*' "$work/run/triangle.nff"
wait_window 'Gimblet V1\.94 - triangle' >/dev/null
choose_file 131 'Save 3D file.*' "$work/run/saved.nff"
for _ in $(seq 50); do [ -s "$work/run/saved.nff" ] && break; sleep 0.2; done
sleep 0.5
tr -d '\r' <"$work/run/saved.nff" | grep -qx 'triangle' || fail "saved.nff lacks the object: $(cat "$work/run/saved.nff")"
tr -d '\r' <"$work/run/saved.nff" | grep -qx '3 0 1 2 0xffffff' || fail "saved.nff lacks the triangle"
check_crlf "$work/run/saved.nff"
quit_editor

echo "-- gimblet.exe: a Greek file name, Escape and Tab in a requester, the console"
keyboard_session
echo "-- gimblet.exe at --scale 2 and at Wine's DPI of 192: the view in 2 x 2 blocks"
scale_session
echo "-- the installer: silent install, the Start-menu program, an association, silent uninstall"
installer_session
echo "windows: passed"
