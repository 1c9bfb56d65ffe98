#!/usr/bin/env bash
# Packs the Windows build for users: gimblet-1.94-setup.exe (the NSIS
# installer, packaging/windows/gimblet.nsi) and gimblet-1.94-windows.zip
# (the same files for those who do not install), both in the build tree.
# Usage: package-windows.sh [BUILD]   (BUILD = build-win by default; it must
# hold gimblet.exe and gimblet-tool.exe from the Windows cross build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$top/build-win}" && pwd)
version=1.94
for exe in gimblet.exe gimblet-tool.exe; do
  [ -f "$out/$exe" ] || { echo "package-windows: no $out/$exe (run the Windows build first)" >&2; exit 1; }
done

work=$out/windows-package
rm -rf "$work"
stage=$work/gimblet-$version
mkdir -p "$stage"
trap 'rm -rf "$work"' EXIT
cp "$out/gimblet.exe" "$out/gimblet-tool.exe" "$top/resources/gim_194.prf" "$stage/"
# Users get the programs without the build's debugging information.
x86_64-w64-mingw32-strip "$stage/gimblet.exe" "$stage/gimblet-tool.exe"
# The manuals as plain text; they, the read-me and the licence with Windows
# line ends.
for page in gimblet gimblet-tool; do
  groff -mandoc -Tutf8 -P-cbou "$top/packaging/$page.1" | sed 's/$/\r/' >"$stage/$page.txt"
done
sed 's/$/\r/' "$top/README.md" >"$stage/README.txt"
sed 's/$/\r/' "$top/LICENSE" >"$stage/LICENSE.txt"

makensis -V2 -DSTAGE="$stage" -DICON="$top/packaging/windows/gimblet.ico" -DOUT="$out/gimblet-$version-setup.exe" "$top/packaging/windows/gimblet.nsi"

rm -f "$out/gimblet-$version-windows.zip"
(cd "$work" && zip -qrX "$out/gimblet-$version-windows.zip" "gimblet-$version")
echo "package-windows: $out/gimblet-$version-setup.exe and $out/gimblet-$version-windows.zip"
