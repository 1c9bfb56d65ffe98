# Sourced by the whole-process Qt benches: builds the editor and the bare Qt
# window in $build, starts a private Xvfb without a window manager (each
# top-level window maps once) and enters a scratch directory holding the
# resource file, with a fresh home (an options file of the user's could open
# a message box first). Expects $top and $build; sets $work and DISPLAY.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIMBLET_BENCH=ON -DGIMBLET_QT=ON \
  -DGIMBLET_TESTS=OFF >/dev/null
cmake --build "$build" --target gimblet bare_qt_window >/dev/null
work=$(mktemp -d)
cp "$top/resources/gim_194.prf" "$work/"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
cd "$work"
