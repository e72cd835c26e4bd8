#!/usr/bin/env bash
# Builds the game for the browser in build-web/ and prints how to open it.
#   ./scripts/web.sh                 install what is missing, build build-web/site/
#   ./scripts/web.sh --serve [PORT]  the same, then serve the page on 127.0.0.1 (default 8000)
# The SDL2 ports come from emscripten's ports; where CHIMERA_WEB_PORTS=DIR names a folder of
# their sources (../shared/web-ports), they are seeded from it and nothing is downloaded.
# CHIMERA_WEB_DIR picks another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

serve=""
port=8000
if [ "${1:-}" = "--serve" ]; then
    serve=1
    port="${2:-8000}"
    if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "web.sh: --serve takes a port number, not '$port'" >&2
        exit 2
    fi
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--serve [PORT]]" >&2
    exit 2
fi

chimera_install_packages
chimera_install_web_packages

out="$(realpath -m "${CHIMERA_WEB_DIR:-build-web}")"
mkdir -p "$out"
chimera_web_env "$out"

echo "== Host tools: the game's art and sound ($out/host/)"
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DCHIMERA_BENCH=OFF > "$out/host-configure.log"
cmake --build "$out/host" -j"$(chimera_jobs)" --target game_art game_sounds

echo "== The page ($out/site/)"
emcmake cmake -S web -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCHIMERA_WEB_GENERATED="$out/host/generated" -DCHIMERA_WEB_SITE="$out/site" > "$out/web-configure.log"
cmake --build "$out/cmake" -j"$(chimera_jobs)"

# The browser test's driver; puppeteer-core drives the machine's Chromium and downloads no browser.
if [ ! -d "$out/node/node_modules/puppeteer-core" ]; then
    mkdir -p "$out/node"
    (cd "$out/node" && npm install --no-audit --no-fund --silent puppeteer-core@24 > /dev/null)
fi

echo "The page is in $out/site/. Serve it and open it in a browser:"
echo "    ./scripts/web.sh --serve $port    then open http://127.0.0.1:$port/"
if [ -n "$serve" ]; then
    echo "Serving $out/site/ on http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/site"
fi
