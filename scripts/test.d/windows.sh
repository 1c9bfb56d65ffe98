#!/usr/bin/env bash
# The Windows stage: cross-builds gimblet.exe and the Win32 layer's test
# program with mingw-w64 (tree build-win), then under Wine on its own Xvfb
# server runs that test program and a smoke test of gimblet.exe like the
# Linux one (the window titled "Gimblet V1.94 - newobject", a click adds a
# vertex mark seen in a screenshot, "q" exits 0). Wine runs in a fresh
# prefix in a scratch folder; every wait is bounded, and Xvfb and the
# wineserver are always stopped.
# Usage: windows.sh TOP   (TOP = the project's top folder)
set -uo pipefail
top=$(cd "${1:?usage: windows.sh TOP}" && pwd)
out=$top/build-win
source "$top/scripts/smoke_lib.sh"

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
# Wine's own fonts (MS Sans Serif, the system fonts) from fonts-wine, which
# this Wine does not find by itself.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || fail "no Wine fonts (fonts-wine)"

echo "-- Win32 layer tests under Wine"
(cd "$out" && timeout 300 wine tests/gimblet_windows_tests.exe) || fail "the Win32 layer tests failed"

echo "-- gimblet.exe smoke test under Wine"
mkdir "$work/run"
cp "$top/resources/gim_194.prf" "$work/run/"
(cd "$work/run" && exec wine "$out/gimblet.exe") >"$work/editor.log" 2>&1 &
editor_pid=$!
smoke_session "$editor_pid" "$work/editor.log"
editor_pid=""
echo "windows: passed"
