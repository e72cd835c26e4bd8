#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs the whole suite, then builds
# build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there.
# Any sanitizer report, in a test or in a process a test starts, fails the run.
# First it checks the format of the C++ files changed since the last commit (scripts/format.sh).
# In between it builds the browser page and tests it in headless Chromium (scripts/web-test.sh)
# and fuzzes the parsers for a short while when clang is installed (scripts/fuzz.sh).
# CHIMERA_BUILD_DIR, CHIMERA_ASAN_DIR and CHIMERA_FUZZ_DIR pick other folders (a developer's own).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

chimera_install_packages
jobs="$(nproc)"

echo "== Format of the changed C++ files"
# CHIMERA_FORMAT_BASE widens the check to every commit since that one (a branch: main).
scripts/format.sh --check "${CHIMERA_FORMAT_BASE:-HEAD}"
build="${CHIMERA_BUILD_DIR:-build}"
asan="${CHIMERA_ASAN_DIR:-build-asan}"

echo "== Build and test ($build/)"
chimera_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$build" && ctest --output-on-failure -j"$jobs")

echo "== The browser build and its test (build-web/, when emscripten and chromium are there)"
# A failure here fails the run, after the rest has run.
web_status=0
scripts/web-test.sh "$build" || web_status=$?

echo "== Fuzz the parsers (build-fuzz/, when clang is there)"
# CHIMERA_FUZZ_SECONDS sets how long each target runs (they run at the same time).
scripts/fuzz.sh "${CHIMERA_FUZZ_SECONDS:-45}" "${CHIMERA_FUZZ_DIR:-build-fuzz}"

echo "== Build and test with the sanitizers ($asan/)"
# The build runs the project's generators, so they are checked from here on too.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
chimera_build "$asan" -DCMAKE_BUILD_TYPE=Debug -DCHIMERA_SANITIZE=ON -DCHIMERA_BENCH=OFF
reports="$(realpath -m "$asan")/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
status=0
(cd "$asan" && ctest --output-on-failure -j"$jobs") || status=$?
if compgen -G "$reports/*" > /dev/null; then
    echo "== Sanitizer reports:"
    for f in "$reports"/*; do
        echo "-- $f"
        cat "$f"
    done
    exit 1
fi
if [ "$web_status" -ne 0 ]; then
    echo "== The browser build or its test failed (status $web_status)"
    exit "$web_status"
fi
exit "$status"
