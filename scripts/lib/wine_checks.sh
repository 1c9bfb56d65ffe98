# The checks of gimblet.exe under Wine that act as a Windows user would;
# sourced by scripts/test.d/windows.sh, which defines fail, wait_window,
# $top, $out, $work, WINEPREFIX and a display, and kills $editor_pid on exit.
# Keys go to the focused window as the X server delivers them (xdotool), so
# they meet Windows' own focus handling. Every wait is bounded.

# The Greek word "Ακτίνα" in UTF-8, spelt in bytes so no locale is needed.
wine_greek=$'\xce\x91\xce\xba\xcf\x84\xce\xaf\xce\xbd\xce\xb1'

# wait_shown NAME STATE: waits up to 10 s until a window titled exactly NAME
# is visible (STATE 1) or none is (STATE 0).
wait_shown() {
  local n
  for _ in $(seq 50); do
    n=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)
    { [ "$2" = 1 ] && [ "$n" -gt 0 ]; } || { [ "$2" = 0 ] && [ "$n" -eq 0 ]; } && return 0
    sleep 0.2
  done
  return 1
}

# menu_item MENU_X ITEM_Y: opens the main window's menu whose title is at
# MENU_X and picks the item at ITEM_Y (pixels in the window; Wine's own
# fonts make them fixed).
menu_item() {
  xdotool mousemove --window "$window" "$1" 33 click 1
  sleep 0.5
  xdotool mousemove --window "$window" $(($1 + 15)) "$2" click 1
}

# check_crlf FILE: every line of FILE ends in CR LF.
check_crlf() {
  local lines crlf
  lines=$(wc -l <"$1")
  crlf=$(grep -c $'\r$' "$1")
  [ "$lines" -gt 0 ] && [ "$lines" -eq "$crlf" ] || fail "$1 has $crlf CR LF line ends in $lines lines"
}

# quit_editor: "q" in the main window; the editor ends with exit code 0.
quit_editor() {
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key q
  for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$editor_pid" 2>/dev/null && fail "gimblet.exe did not end within 10 s of 'q'"
  wait "$editor_pid" || fail "gimblet.exe ended with exit code $?"
  editor_pid=""
}

# A file named and holding an object named in Greek, read by the tool and
# given on the editor's command line; a globe made with the keyboard in its requester (Escape cancels,
# Tab moves on, Space presses Create); the console closed and brought back;
# the object saved, from the File menu opened with Alt+F, with CR LF line
# ends. (xdotool cannot type Greek into
# Wine, so the saved file's name is ASCII; saving under Greek names is the
# Win32 test program's.)
keyboard_session() {
  local file="$work/run/$wine_greek.nff" saved="$work/run/globe.nff"
  sed "s/^triangle\$/$wine_greek/" "$work/run/triangle.nff" >"$file"
  local info
  info=$(timeout 60 wine "$out/gimblet-tool.exe" info "Z:$(echo "$file" | tr / '\\')" 2>&1) ||
    fail "gimblet-tool.exe cannot read a file named in Greek: $info"
  (cd "$work/run" && exec wine "$out/gimblet.exe" "Z:$(echo "$file" | tr / '\\')") >"$work/editor.log" 2>&1 &
  editor_pid=$!
  window=$(wait_window "Gimblet V1\\.94 - $wine_greek") || exit 1
  sleep 1
  import -window root "$work/greek.png"

  menu_item 125 181  # Create > Globe...
  wait_shown 'Create Globe' 1 || fail "no Create Globe requester"
  sleep 0.5
  xdotool type --delay 30 150
  xdotool key Tab
  xdotool type --delay 30 3
  xdotool key Escape
  wait_shown 'Create Globe' 0 || fail "Escape in a field did not close the Create Globe requester"
  menu_item 125 181
  wait_shown 'Create Globe' 1 || fail "no Create Globe requester the second time"
  sleep 0.5
  # Radius, Rings, Segments, then the Create button.
  xdotool type --delay 30 150
  xdotool key Tab
  xdotool type --delay 30 3
  xdotool key Tab
  xdotool type --delay 30 4
  xdotool key Tab space
  wait_shown 'Create Globe' 0 || fail "Space on Create did not close the Create Globe requester"
  import -window root "$work/globe.png"

  local console X Y WIDTH HEIGHT SCREEN
  console=$(xdotool search --name '^Console$' | head -1)
  [ -n "$console" ] || fail "no console window"
  eval "$(xdotool getwindowgeometry --shell "$console")"
  xdotool mousemove $((X + WIDTH - 15)) $((Y + 10)) click 1  # its close box
  wait_shown Console 0 || fail "the console's close box did not hide it"
  menu_item 213 258  # Display > Console
  wait_shown Console 1 || fail "Display > Console did not bring the console back"

  # File > Save NFF... from the keyboard: Alt+F opens the menu, its item's
  # letter S chooses it. The console shown again is Windows' active window:
  # a click on the main window's caption makes that active (the X focus
  # alone does not).
  xdotool mousemove --window "$window" 400 10 click 1
  sleep 0.3
  xdotool key alt+f
  sleep 0.5
  import -window root "$work/file_menu.png"
  xdotool key s
  wait_window 'Save 3D file.*' >/dev/null
  sleep 0.5
  xdotool type --delay 10 "Z:$(echo "$saved" | tr / '\\')"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.2; done
  sleep 0.5
  [ -s "$saved" ] || fail "nothing saved: $(ls "$work/run")"
  check_crlf "$saved"
  tr -d '\r' <"$saved" | grep -qx "$wine_greek" || fail "the saved file lacks the Greek object name"
  # The triangle's 3 vertices and the globe's 2 + 2 * 4, radius 150 (not 1503).
  [ "$(tr -d '\r' <"$saved" | grep -x -A1 "$wine_greek" | tail -1)" = 13 ] || fail "not 13 vertices: $(head -6 "$saved")"
  tr -d '\r' <"$saved" | grep -qE '(^| )150(\.0*)?( |$)' || fail "no vertex at radius 150: $(cat "$saved")"
  quit_editor
}

# The installer built from this tree installs silently; the program it
# installs starts from another folder and finds its resource file; an NFF
# file opens through its association; the uninstaller leaves nothing.
installer_session() {
  bash "$top/scripts/package-windows.sh" "$out" >"$work/package.log" 2>&1 ||
    fail "packaging failed: $(tail -5 "$work/package.log")"
  local dir="$WINEPREFIX/drive_c/Program Files/Gimblet"
  local lnk="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gimblet.lnk"
  local classes='HKLM\Software\Classes' f
  timeout 120 wine "$out/gimblet-1.94-setup.exe" /S || fail "the installer failed"
  timeout 60 wineserver -w
  for f in gimblet.exe gimblet-tool.exe gim_194.prf gimblet.txt gimblet-tool.txt README.txt LICENSE.txt uninstall.exe; do
    [ -f "$dir/$f" ] || fail "the installer left out $f"
  done
  [ -f "$lnk" ] || fail "no Start-menu entry"
  local text
  text=$(strings -a "$lnk")
  grep -qiF 'C:\Program Files\Gimblet\gimblet.exe' <<<"$text" ||
    fail "the Start-menu entry does not start gimblet.exe: $text"
  text=$(timeout 30 wine reg query "$classes\\.nff" /ve 2>/dev/null)
  grep -q 'Gimblet\.Mesh' <<<"$text" || fail ".nff is not Gimblet's: $text"

  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && exec wine 'C:\Program Files\Gimblet\gimblet.exe') >"$work/editor.log" 2>&1 &
  editor_pid=$!
  window=$(wait_window 'Gimblet V1\.94 - newobject') || exit 1
  sleep 1
  quit_editor

  cp "$work/run/triangle.nff" "$work/elsewhere/double-click.nff"
  timeout 30 wine start /unix "$work/elsewhere/double-click.nff" || fail "wine start failed"
  window=$(wait_window 'Gimblet V1\.94 - triangle') || exit 1
  sleep 1
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key q
  wait_shown 'Gimblet V1\.94 - triangle' 0 || fail "the editor opened by association did not quit"
  timeout 60 wineserver -w

  timeout 120 wine 'C:\Program Files\Gimblet\uninstall.exe' /S || fail "the uninstaller failed"
  timeout 60 wineserver -w  # it finishes from a copy of itself
  [ -e "$dir" ] && fail "the uninstaller left $dir: $(ls -A "$dir")"
  [ -e "$lnk" ] && fail "the uninstaller left the Start-menu entry"
  for f in "$classes\\Gimblet.Mesh" "$classes\\Applications\\gimblet.exe" \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gimblet'; do
    timeout 30 wine reg query "$f" >/dev/null 2>&1 && fail "the uninstaller left the key $f"
  done
  text=$(timeout 30 wine reg query "$classes\\.nff" /ve 2>/dev/null)
  grep -q 'Gimblet' <<<"$text" && fail ".nff still names Gimblet: $text"
  return 0
}

# view_in_blocks IMAGE: whether the part of the main window's view in IMAGE
# is made of exact 2 x 2 blocks (for one of the four ways blocks can align).
view_in_blocks() {
  local dx dy diff
  for dx in 0 1; do
    for dy in 0 1; do
      convert "$1" -crop 400x300+$((320 + dx))+$((160 + dy)) +repage "$work/view.png" 2>/dev/null
      convert "$work/view.png" -sample 50% -sample 200% "$work/blocks.png" 2>/dev/null
      diff=$(compare -metric AE "$work/view.png" "$work/blocks.png" null: 2>&1)
      [ "$diff" = 0 ] && return 0
    done
  done
  return 1
}

# scale_session: gimblet.exe at --scale 2, then at Wine's DPI set to 192
# with the scale left to the screen: the view shows every pixel as a 2 x 2
# block (a pattern of grid dots one pixel apart at 1x would not be). Wine's
# DPI goes back to 96 afterwards.
scale_session() {
  local dpi args
  for dpi in 96 192; do
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "cannot set Wine's DPI"
    timeout 30 wineserver -k 2>/dev/null
    args=(); [ "$dpi" = 96 ] && args=(--scale 2)
    (cd "$work/run" && exec wine "$out/gimblet.exe" "${args[@]}") >"$work/editor.log" 2>&1 &
    editor_pid=$!
    window=$(wait_window 'Gimblet V1\.94 - newobject') || exit 1
    sleep 2
    import -window "$window" "$work/scaled.png" 2>/dev/null || fail "no screenshot at DPI $dpi"
    view_in_blocks "$work/scaled.png" || fail "at DPI $dpi ${args[*]} the view is not in 2 x 2 blocks"
    quit_editor
  done
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
  timeout 30 wineserver -k 2>/dev/null
}
