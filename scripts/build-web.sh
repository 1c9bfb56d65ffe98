#!/usr/bin/env bash
# Builds the editor for web browsers: build-web/ then holds index.html,
# web_page.js, gimblet.js and gimblet.wasm, static files any web server can
# serve (python3 -m http.server -d build-web).
#   bash scripts/build-web.sh            the page
#   bash scripts/build-web.sh --tests    the page, and the test programs built
#                                        for WebAssembly (run under Node)
# Uses Debian's emscripten; the build tree is build-wasm/ (kept between runs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=$top/build-wasm
tests=OFF
[ "${1:-}" = --tests ] && tests=ON
# Debian's em++ finds its Node modules only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top} CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIMBLET_TESTS=$tests \
  "${launcher[@]}" >/dev/null
if [ $tests = ON ]; then
  cmake --build "$tree" -j "$(nproc)"
else
  cmake --build "$tree" --target gimblet -j "$(nproc)"
fi
mkdir -p "$top/build-web"
for f in index.html web_page.js gimblet.js gimblet.wasm; do cp "$tree/$f" "$top/build-web/$f"; done
echo "build-web/ is ready: python3 -m http.server -d build-web, then open http://localhost:8000/"
