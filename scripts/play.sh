#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts the game. Extra arguments go to the
# game (see ./build/app/chimeralab --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

chimera_install_packages
chimera_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

game=build/app/chimeralab
usage="$("$game" --help)"
if grep -q "^Window: built in" <<< "$usage"; then
    exec "$game" "$@"
fi
echo "This build has no window yet: running the game headless on scripts/demo.chs."
exec "$game" --headless --trace --script scripts/demo.chs "$@"
