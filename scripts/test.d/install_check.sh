#!/usr/bin/env bash
# Install check of the Debian package, from the normal build tree (nothing is
# built again): cpack makes the .deb, lintian must report no error and the
# desktop entry must validate; the package is installed with apt-get, then,
# from an empty folder with an empty HOME, the installed program answers
# --version, the thumbnailer entry's command makes a PNG of the size asked
# for, and the editor is started under its own Xvfb through the desktop entry's
# command line with an NFF file. The check waits for the title naming the
# loaded object, saves the options from the File menu, expects them in
# ~/.config/gimblet/gim.opt, quits, and removes the package again (also when
# a step fails). Every wait is bounded. Needs root or sudo.
# Usage: install_check.sh TOP   (TOP = the project's top folder)
set -uo pipefail
top=$(cd "${1:?usage: install_check.sh TOP}" && pwd)
build="$top/build"
[ -x "$build/gimblet" ] || { echo "install_check: $build/gimblet not built" >&2; exit 1; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
apt_get() { DEBIAN_FRONTEND=noninteractive timeout 300 $SUDO apt-get -o DPkg::Lock::Timeout=120 "$@"; }

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
installed=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$installed" ] && apt_get remove -y gimblet >"$work/remove.log" 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install_check: $*" >&2; exit 1; }
. "$top/scripts/lib/xvfb.sh"

# The package and its checks.
rm -f "$build"/gimblet_*.deb
(cd "$build" && timeout 300 cpack -G DEB) >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$build"/gimblet_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no gimblet_<version>_amd64.deb"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt: $(dpkg-deb -f "$deb" Depends)"
timeout 300 lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
desktop-file-validate "$top/packaging/gimblet.desktop" || fail "desktop-file-validate found problems"

apt_get install -y "$deb" >"$work/install.log" 2>&1 || fail "apt-get install failed: $(tail -20 "$work/install.log")"
installed=yes
[ -x /usr/bin/gimblet ] || fail "/usr/bin/gimblet is not installed"

# An empty folder to start in, an empty home, and the mesh kept elsewhere.
run="$work/run" home="$work/home"
mkdir -p "$run" "$home" "$work/meshes"
nff="$work/meshes/wedge.nff"
printf 'nff\nversion 2.1\nwedge\n3\n0 0 0\n40 0 0\n0 30 0\n1\n3 0 1 2 0xfff\n' >"$nff"
clean_env=(env -i PATH=/usr/bin:/bin HOME="$home")

version=$(cd "$run" && "${clean_env[@]}" gimblet --version) || fail "gimblet --version failed"
[ "$version" = "gimblet 1.94" ] || fail "gimblet --version printed '$version'"

# The batch tool works from an empty folder without a display.
[ -x /usr/bin/gimblet-tool ] || fail "/usr/bin/gimblet-tool is not installed"
(cd "$run" && "${clean_env[@]}" gimblet-tool convert "$nff" "$work/meshes/wedge.obj" &&
  "${clean_env[@]}" gimblet-tool info "$work/meshes/wedge.obj") >"$work/tool.log" 2>&1 ||
  fail "gimblet-tool failed: $(cat "$work/tool.log")"
grep -q '1 polys of 3 sides' "$work/tool.log" || fail "gimblet-tool info printed: $(cat "$work/tool.log")"
rm -f "$work/meshes/wedge.obj" "$work/meshes/wedge.mtl"

# The thumbnailer entry's command run as a file manager runs it: the file as
# a URI (a space in its name escaped), an output path and a size; a PNG of
# that size must come out.
thumbnailer=/usr/share/thumbnailers/gimblet.thumbnailer
[ -f "$thumbnailer" ] || fail "$thumbnailer is not installed"
grep -q '^MimeType=.*model/x-nff;' "$thumbnailer" || fail "$thumbnailer does not list model/x-nff"
cp "$nff" "$work/meshes/a wedge.nff"
thumb_line=$(sed -n 's/^Exec=//p' "$thumbnailer" | head -1)
thumb_line=${thumb_line//%s/128}
thumb_line=${thumb_line//%u/file://$work/meshes/a%20wedge.nff}
thumb_line=${thumb_line//%i/$work/meshes/a wedge.nff}
thumb_line=${thumb_line//%o/$work/thumb.png}
read -ra thumb_command <<<"$thumb_line"
(cd "$run" && "${clean_env[@]}" "${thumb_command[@]}") >"$work/thumb.log" 2>&1 ||
  fail "the thumbnailer command failed: $(cat "$work/thumb.log")"
file "$work/thumb.png" | grep -q 'PNG image data, 128 x 128, 8-bit/color RGB' ||
  fail "the thumbnailer made no 128 x 128 PNG: $(file "$work/thumb.png")"
rm -f "$work/thumb.png" "$work/meshes/a wedge.nff"

start_xvfb

# The command line of the installed desktop entry, its %F being the file.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/gimblet.desktop | head -1)
[ -n "$exec_line" ] || fail "the installed desktop entry has no Exec line"
read -ra command <<<"${exec_line//%F/$nff}"
(cd "$run" && exec "${clean_env[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${command[@]}") >"$work/editor.log" 2>&1 &
editor_pid=$!

wait_for_window '^Gimblet V1\.94 - wedge$' "$editor_pid" "$work/editor.log"
sleep 1

# File menu (the first title of the menu bar), then up from the bottom past
# the recent file (the NFF file just opened), Export, Import, Quit, Keyboard
# Shortcuts and About to Save Options (keyboard moves skip separators and
# the greyed empty recent slots). The options file already holds the lines
# the editor keeps by itself (recent files, window places); Save Options
# adds the 36 options.
options="$home/.config/gimblet/gim.opt"
settings_lines() { grep -cvE '^(recent|objlist_window|console_window) ' "$options" 2>/dev/null; }
xdotool mousemove --window "$window" 20 10 click 1
sleep 1
for _ in 1 2 3 4 5 6 7; do xdotool key Up; sleep 0.2; done
xdotool key Return
for _ in $(seq 50); do [ "$(settings_lines)" -gt 0 ] && break; sleep 0.2; done
[ "$(settings_lines)" -gt 0 ] || fail "Save Options wrote no options to $options"
[ "$(settings_lines)" -eq 36 ] || fail "$options does not hold the 36 options: $(cat "$options")"
[ -z "$(ls -A "$run")" ] || fail "the editor wrote into its current folder: $(ls -A "$run")"

xdotool windowfocus "$window" 2>/dev/null
xdotool key q
wait_for_exit "$editor_pid"
rc=$?
editor_pid=""
[ "$rc" -eq 0 ] || fail "the editor ended with exit code $rc: $(cat "$work/editor.log")"

apt_get remove -y gimblet >"$work/remove.log" 2>&1 || fail "apt-get remove failed: $(tail -20 "$work/remove.log")"
installed=""
dpkg-query -W -f='${Status}' gimblet 2>/dev/null | grep -q "install ok installed" && fail "gimblet is still installed"
[ -e /usr/bin/gimblet ] && fail "/usr/bin/gimblet is left after removal"
[ -e /usr/bin/gimblet-tool ] && fail "/usr/bin/gimblet-tool is left after removal"
[ -e /usr/share/gimblet ] && fail "/usr/share/gimblet is left after removal"
[ -e /usr/share/thumbnailers/gimblet.thumbnailer ] && fail "the thumbnailer entry is left after removal"
echo "install_check: passed"
