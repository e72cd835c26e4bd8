#!/usr/bin/env bash
# Plays the monkey (tests/game/monkey) over many seeds, spread over the cores: the seeds are
# split into one range per job, each played by the built test program. A failing seed prints
# its shrunk script and the variables that replay it.
#   scripts/monkey.sh [--seeds N|FIRST-LAST] [--steps N] [--jobs N] [--build DIR]
#   (defaults: seeds 1-1000, 5000 steps, as many jobs as cores up to 6, build/)
set -euo pipefail
cd "$(dirname "$0")/.."
first=1
last=1000
steps=5000
cores="$(nproc)"
jobs=$(( cores < 6 ? cores : 6 ))
build=build
while [ $# -gt 0 ]; do
    case "$1" in
        --seeds)
            if [[ "$2" == *-* ]]; then first="${2%-*}"; last="${2#*-}"; else first=1; last="$2"; fi
            shift 2 ;;
        --steps) steps="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        *) echo "usage: $0 [--seeds N|FIRST-LAST] [--steps N] [--jobs N] [--build DIR]" >&2; exit 2 ;;
    esac
done
program="$build/tests/test_game_monkey"
[ -x "$program" ] || { echo "monkey: build $program first" >&2; exit 2; }
count=$(( last - first + 1 ))
per=$(( (count + jobs - 1) / jobs ))
logs="$(mktemp -d)"
pids=()
for (( from = first; from <= last; from += per )); do
    to=$(( from + per - 1 < last ? from + per - 1 : last ))
    CHIMERA_MONKEY_SEEDS="$from-$to" CHIMERA_MONKEY_STEPS="$steps" "$program" \
        --gtest_filter=Monkey.AFewSeedsHoldEveryInvariant > "$logs/$from.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for log in "$logs"/*.log; do
    if grep -q "FAILED" "$log"; then sed -n '/Failure/,/^\[  FAILED/p' "$log"; fi
done
echo "monkey: seeds $first-$last at $steps steps: $(grep -h "every invariant held" "$logs"/*.log | wc -l) held, $(grep -h ", FAILED" "$logs"/*.log | wc -l) failed"
rm -rf "$logs"
exit "$status"
