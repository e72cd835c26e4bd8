#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages the project needs that are
# missing, then configures and builds a folder. Sourced, not run.

CHIMERA_PACKAGES=(
    cmake g++ pkg-config python3 clang-format
    libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcairo2-dev libnotify-dev
    fonts-noto-color-emoji fonts-dejavu-core
    xvfb xauth
)
# clang only recommends its runtime libraries, and libFuzzer is one of them.
if command -v clang++-14 > /dev/null 2>&1; then
    CHIMERA_PACKAGES+=(libclang-rt-14-dev)
fi

chimera_install_packages() {
    local missing=()
    local p
    for p in "${CHIMERA_PACKAGES[@]}"; do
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
