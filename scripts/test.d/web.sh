#!/usr/bin/env bash
# The editor in a web browser: builds the WebAssembly tree (build-wasm, kept
# between runs) with the page and the test programs, runs the test programs
# under Node (ctest -L wasm), then drives the page in headless Chromium
# (tests/web/page_test.js) against the headless layer's pixels and the
# Linux build's files. Screenshots and measurements land in build-logs/web/.
# Usage: web.sh TOP   (TOP = the project's top folder; the normal build in
# TOP/build must exist, for its gimblet-tool)
set -euo pipefail
top=$(cd "${1:?usage: web.sh TOP}" && pwd)
tool="$top/build/gimblet-tool"
[ -x "$tool" ] || { echo "web: $tool not built" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs
bash "$top/scripts/build-web.sh" --tests
(cd "$top/build-wasm" && ctest -L wasm --output-on-failure --timeout 900)
out="$top/build-logs/web"
mkdir -p "$out"
NODE_PATH="$top/tests/web/node_modules" timeout 600 \
  node "$top/tests/web/page_test.js" "$top/build-web" "$top/build-wasm" "$tool" "$out"
