#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Gimblet
# needs, skipping those already present. Run as root (or through sudo).
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  assimp-utils povray
  clang libclang-rt-14-dev
  dpkg-dev lintian desktop-file-utils shared-mime-info
  g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
  nsis zip groff-base fonts-droid-fallback
  nlohmann-json3-dev
  libstb-dev f3d file
  emscripten libdragonbox-dev libfast-float-dev chromium
)

# Node.js and npm (the glTF validator, the browser test's driver) from Debian
# unless the machine has them already from elsewhere: another source's nodejs
# carries its own npm and conflicts with Debian's.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Khronos glTF validator (npm, pinned by tests/gltf/package-lock.json)
# for the glTF checks; installed again only when the lock file changes.
gltf_checks=$(cd "$(dirname "$0")/.." && pwd)/tests/gltf
if [ ! -e "$gltf_checks/node_modules/.package-lock.json" ] ||
   [ "$gltf_checks/package-lock.json" -nt "$gltf_checks/node_modules/.package-lock.json" ]; then
  (cd "$gltf_checks" && npm ci --no-audit --no-fund)
fi

# The browser test's driver (tests/web/package.json: puppeteer-core, which
# drives the system's Chromium and downloads no browser), as its lock file
# pins it.
web_test=$(cd "$(dirname "$0")/.." && pwd)/tests/web
if [ ! -d "$web_test/node_modules/puppeteer-core" ]; then
  (cd "$web_test" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
fi
