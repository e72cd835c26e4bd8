#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages the project needs that are
# missing, then configures and builds a folder. Sourced, not run.

CHIMERA_PACKAGES=(
    cmake g++ pkg-config python3 clang-format
    libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libspng-dev libcairo2-dev libnotify-dev
    fonts-noto-color-emoji fonts-dejavu-core
    xvfb xauth
)
# clang only recommends its runtime libraries, and libFuzzer is one of them.
if command -v clang++-14 > /dev/null 2>&1; then
    CHIMERA_PACKAGES+=(libclang-rt-14-dev)
fi

# chimera_install_packages [PACKAGE...]: the ones named, or CHIMERA_PACKAGES.
chimera_install_packages() {
    local wanted=("$@")
    if [ ${#wanted[@]} -eq 0 ]; then
        wanted=("${CHIMERA_PACKAGES[@]}")
    fi
    local missing=()
    local p
    for p in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# chimera_build DIR [cmake options...]
chimera_build() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# The browser build (scripts/web.sh): Debian's emscripten and Chromium. Node comes with the
# machine; puppeteer-core comes from npm into the build folder.
CHIMERA_WEB_PACKAGES=(emscripten chromium nodejs)

chimera_install_web_packages() {
    chimera_install_packages "${CHIMERA_WEB_PACKAGES[@]}"
}

# Parallel jobs for a build: CHIMERA_JOBS, or one per core.
chimera_jobs() {
    echo "${CHIMERA_JOBS:-$(nproc)}"
}

# chimera_web_env DIR: points emscripten at a writable cache and configuration under DIR, and
# at the port sources of CHIMERA_WEB_PORTS when that names a folder (seeded once into DIR).
chimera_web_env() {
    local dir="$1"
    export EM_CACHE="$dir/em-cache"
    if [ ! -d "$EM_CACHE/sysroot" ]; then
        # Debian's own cache is read-only: the ports built into it stay in the build folder.
        rm -rf "$EM_CACHE.part"
        cp -a /usr/share/emscripten/cache "$EM_CACHE.part"
        rm -rf "$EM_CACHE"
        mv "$EM_CACHE.part" "$EM_CACHE"
    fi
    # Debian's emscripten finds its JavaScript parser among Debian's Node modules, which a Node
    # that did not come from Debian does not search.
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    export EM_CONFIG="$dir/emscripten-config"
    sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten > "$EM_CONFIG"
    if [ -n "${CHIMERA_WEB_PORTS:-}" ]; then
        if [ ! -f "$CHIMERA_WEB_PORTS/seed-ports.sh" ]; then
            echo "CHIMERA_WEB_PORTS=$CHIMERA_WEB_PORTS holds no seed-ports.sh" >&2
            return 1
        fi
        export EM_PORTS="$dir/em-ports"
        sh "$CHIMERA_WEB_PORTS/seed-ports.sh" "$EM_PORTS"
    fi
}
