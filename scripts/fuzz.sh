#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang in their own folder and runs each for
# a while, all at once. Any finding (a crash, a sanitizer report, a leak, a broken round trip)
# fails the run and leaves the input that caused it in DIR/findings/.
#   scripts/fuzz.sh [SECONDS] [DIR]     (defaults: 45 s each, build-fuzz/)
# The seed corpora under tests/fuzz/corpus/ are only read; what a run learns stays in
# DIR/corpus/, so a later run starts from there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
dir="${2:-build-fuzz}"
targets=(catalog_csv prefs_file user_record script save_import asset_file notification_schedule discovery_record statistics_record)

cxx=""
for c in clang++-14 clang++-16 clang++; do
    if command -v "$c" > /dev/null 2>&1; then
        cxx="$c"
        break
    fi
done
if [ -z "$cxx" ]; then
    echo "fuzz: no clang++ found; skipped"
    exit 0
fi

mkdir -p "$dir"
cmake -S tests/fuzz -B "$dir" -DCMAKE_CXX_COMPILER="$cxx" > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
cmake --build "$dir" -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))"

mkdir -p "$dir/findings"
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    "$dir/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/findings/$t-" "$dir/corpus/$t" "tests/fuzz/corpus/$t" \
        > "$dir/$t.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    t="${targets[$i]}"
    rc=0
    wait "${pids[$i]}" || rc=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/$t.log" | tail -1)"
    if [ "$rc" -ne 0 ]; then
        status=1
        echo "fuzz: $t FOUND A FAULT (exit $rc) after ${runs:-?} runs; the log is $dir/$t.log:"
        grep -E 'ERROR|SUMMARY|Test unit written|runtime error|what\(\)' "$dir/$t.log" | head -20
    else
        echo "fuzz: $t ran ${runs:-?} inputs in ${seconds} s with no finding"
    fi
done
exit "$status"
