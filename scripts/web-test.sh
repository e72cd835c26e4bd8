#!/usr/bin/env bash
# web-test.sh [DESKTOP_BUILD]: builds the browser page (scripts/web.sh) and runs the browser
# test on it in headless Chromium, beside the desktop build's headless screenshot
# (DESKTOP_BUILD/app/chimeralab, build/ by default). Where emscripten or Chromium cannot be
# installed it says so in one line and succeeds; a build or a test that fails fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
desktop="$(realpath -m "${1:-build}")/app/chimeralab"

(chimera_install_web_packages) > /dev/null 2>&1 || true
if ! command -v emcc > /dev/null 2>&1 || ! command -v chromium > /dev/null 2>&1 || ! command -v node > /dev/null 2>&1; then
    echo "== Browser build skipped: emscripten, chromium or node is not installed"
    exit 0
fi
if [ -z "${CHIMERA_WEB_PORTS:-}" ] && [ -d ../shared/web-ports ]; then
    CHIMERA_WEB_PORTS="$(cd ../shared/web-ports && pwd)"
    export CHIMERA_WEB_PORTS
fi
out="$(realpath -m "${CHIMERA_WEB_DIR:-build-web}")"

TIMEFORMAT="web build: %R s wall, %U s user + %S s system CPU"
time ./scripts/web.sh
TIMEFORMAT="browser test: %R s wall, %U s user + %S s system CPU"
time node web/test/browser_test.mjs --site "$out/site" --modules "$out/node/node_modules" \
    --desktop "$desktop" --out "$out/test" --timeout 600
