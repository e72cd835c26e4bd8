#!/usr/bin/env bash
# Starts the game's window under a virtual X display for a number of seconds and prints what
# it cost: processor time as a share of one core (over the whole run and over the part after
# the warm-up, when the home screen sits idle), peak and final memory, and the frame-time
# percentiles the game itself prints with --stats.
#
#   scripts/measure.sh [SECONDS [WARMUP]] [-- GAME ARGUMENTS...]
#   scripts/measure.sh --first-frame [RUNS]
#   scripts/measure.sh --road
#
# --road: plays the whole road in the window, scripted, and prints the frame work (p50, p99,
# max) of every screen and popup on the way and the memory once back home, beside a fresh
# launch's idle home in the same run: first launch through the tutorial, two creations, team
# setup, a fight, the win popup and its log, a replay and home (tests/scripts/battle_road.chs),
# then a launch with 1,000 saved creatures through the collection and team setup and home;
# then launch to the first frame as --first-frame does, and each goal of the smooth road beside
# its comparison, with whether it is met: the pick screen's worst frame from its second visit on,
# the worst frame after the first and the p99 of both legs, the memory back home beside the
# fresh idle home and the peak, and launch time and memory beside the empty SDL2 window.
#
# --first-frame: launch to the first drawn frame and the memory then, the game beside an empty
# SDL2 window in the same run (build/bench/first_frame, medians of RUNS launches each).
#
# Defaults: 60 s, of which the first 15 s (loading and the home screen's entrance) are left
# out of the idle figure. Uses build/app/chimeralab (or $CHIMERA_GAME) and a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

first_frame=0
first_runs=7
road=0
if [[ $# -gt 0 && $1 == "--road" ]]; then
    road=1
    shift
fi
if [[ $# -gt 0 && $1 == "--first-frame" ]]; then
    first_frame=1
    shift
    if [[ $# -gt 0 ]]; then first_runs=$1; shift; fi
fi
seconds=60
warmup=15
if [[ $# -gt 0 && $1 != "--" ]]; then seconds=$1; shift; fi
if [[ $# -gt 0 && $1 != "--" ]]; then warmup=$1; shift; fi
if [[ $# -gt 0 && $1 == "--" ]]; then shift; fi
if (( warmup >= seconds )); then
    echo "measure.sh: the warm-up ($warmup s) must be shorter than the run ($seconds s)" >&2
    exit 2
fi

game=${CHIMERA_GAME:-build/app/chimeralab}
if [[ ! -x $game ]]; then
    echo "measure.sh: no game at $game; build it first (cmake --build build)" >&2
    exit 2
fi
command -v Xvfb > /dev/null || { echo "measure.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, told by the server itself.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp > "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"
[[ $display != ":" ]] || { echo "measure.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The road: each leg a script run in the window with --stats (and --no-ads: the house
# advertisements would wait on their countdowns); the figures are the game's own.
if (( road )); then
    command -v python3 > /dev/null || { echo "measure.sh: python3 is missing" >&2; exit 2; }
    # A fresh launch left idle on the home screen: the memory to come back to.
    cat > "$work/idle.chs" <<'CHS'
wait-until 15 shown ScreenHome
wait 10
CHS
    # 1,000 saved creatures, the catalogue's creatures over and over, then the screens that
    # show them all.
    python3 - "$work/thousand.chs" <<'PY'
import json, sys
mix2 = [c["Index"] for c in json.load(open("assets/data/mix2.json"))["dataList"]]
mix3 = [c["Index"] for c in json.load(open("assets/data/mix3.json"))["dataList"]]
every = [(i, 0) for i in mix2] + [(i, 1) for i in mix3]
saved = [{"creatureIndex": every[n % len(every)][0], "type": every[n % len(every)][1]}
         for n in range(1000)]
user = {"startTimeString": "1/1/2026 9:00:00 AM", "isVibrationOn": True, "isMusicOn": True,
        "isSoundOn": True, "savedCreatureList": saved, "savedFavoriteList": [],
        "unlockedAnimal": [12, 13, 14, 15], "TutorialStep": 6}
with open(sys.argv[1], "w") as f:
    f.write("pref set-int frist_open 0\npref set-int FirstTimeMix3 1\n")
    f.write("pref set-user '%s'\n" % json.dumps(user, separators=(",", ":")))
    f.write("""wait-until 15 shown ScreenHome
wait 2
click ScreenHome/btnCollection
wait-until 3 shown ScreenCollection
wait 2
click ScreenCollection/btnHome
wait-until 3 shown ScreenHome
wait 1
click ScreenHome/btnBattle
wait-until 3 shown ScreenHomeBattle
wait 2
drag ScreenHomeBattle/cellItem#0 ScreenHomeBattle/creatureSlotList#0
wait 1
click ScreenHomeBattle/btnHome
wait-until 3 shown ScreenHome
wait 5
""")
PY
    leg() {  # NAME SCRIPT
        DISPLAY=$display "$game" --data-dir "$work/data-$1" --no-ads --stats --script "$2" \
            > "$work/$1.stats" 2> "$work/$1.log" || {
            echo "measure.sh: the $1 leg failed:" >&2
            grep -E "line [0-9]+:" "$work/$1.log" >&2 || tail -n 5 "$work/$1.log" >&2
            exit 1
        }
    }
    leg idle "$work/idle.chs"
    leg road tests/scripts/battle_road.chs
    leg thousand "$work/thousand.chs"
    now_mib() { awk '/^memory:/ {gsub(",", ""); print $6}' "$1"; }
    peak_mib() { awk '/^memory:/ {gsub(",", ""); print $3}' "$1"; }
    fresh=$(now_mib "$work/idle.stats")
    echo "fresh idle home: $fresh MiB (peak $(peak_mib "$work/idle.stats") MiB)"
    for l in road thousand; do
        back=$(now_mib "$work/$l.stats")
        awk -v l="$l" -v b="$back" -v f="$fresh" -v p="$(peak_mib "$work/$l.stats")" 'BEGIN {
            printf "%s: back home %.1f MiB (%+.0f %% of the fresh idle home), peak %.1f MiB\n",
                l, b, 100 * (b - f) / f, p }'
        echo "  frame work per screen (ms):"
        grep "^section" "$work/$l.stats" | sed 's/^section /    /'
        grep "^frame work" "$work/$l.stats" | sed 's/^/    all: /'
    done
    # Launch to the first frame in the same run, beside the empty SDL2 window on the software
    # renderer (the one the game takes here).
    bench=${CHIMERA_FIRST_FRAME:-build/bench/first_frame}
    launch=""
    if [[ -x $bench ]]; then
        DISPLAY=$display "$bench" "$game" "$first_runs" > "$work/first.txt" 2> /dev/null || true
        sed 's/^/  /' "$work/first.txt"
        launch=$(grep "^game / empty software" "$work/first.txt" || true)
    fi

    # Each goal beside what it is measured against, and whether it is met.
    echo "goals:"
    goal() {  # TEXT MEASURED LIMIT (met when MEASURED <= LIMIT)
        awk -v t="$1" -v m="$2" -v g="$3" 'BEGIN {
            printf "  %-86s %s\n", t, (m + 0 <= 0 ? "not measured" : (m + 0 <= g + 0 ? "met" : "NOT met")) }'
    }
    # A section's figure from one leg: the word after LABEL on its line ("max", "visits"; the
    # first "max" is every visit's, "later max" the later visits').
    section_figure() {  # LEG SECTION LABEL
        awk -v n="$2" -v k="$3" '$1 == "section" && $2 == n {
            for (i = 3; i < NF; ++i) {
                if (k == "later" && $i == "later") { print $(i + 2); exit }
                if (k != "later" && $i == k) { print $(i + 1); exit }
            } }' "$work/$1.stats"
    }
    pick_first=$(section_figure road ScreenInGame max)
    pick_later=$(section_figure road ScreenInGame later)
    pick_visits=$(section_figure road ScreenInGame visits)
    goal "$(printf "pick screen, visits 2 to %s: worst frame %s ms (every visit %s ms; goal <= 16.7)" \
        "${pick_visits:-?}" "${pick_later:-?}" "${pick_first:-?}")" "$pick_later" 16.7
    worst=0
    p99=0
    per_leg=""
    for l in road thousand; do
        w=$(awk '/^frame work past frame 1:/ {print $NF}' "$work/$l.stats")
        q=$(awk '/^frame work ms:/ {for (i = 1; i < NF; ++i) if ($i == "p99") print $(i + 1)}' \
            "$work/$l.stats")
        # The screen that frame was on: the section whose maximum it is (the first frame's own
        # section may hold a larger one).
        where=$(awk -v w="${w:-0}" '$1 == "section" { for (i = 3; i < NF; ++i)
            if ($i == "max" && $(i + 1) + 0 == w + 0) { print $2; exit } }' "$work/$l.stats")
        per_leg="$per_leg${per_leg:+, }$l ${w:-?} ms${where:+ on $where}"
        worst=$(awk -v a="$worst" -v b="${w:-0}" 'BEGIN { print (b + 0 > a + 0 ? b : a) }')
        p99=$(awk -v a="$p99" -v b="${q:-0}" 'BEGIN { print (b + 0 > a + 0 ? b : a) }')
    done
    goal "$(printf "both legs, worst frame after the first: %s ms (%s; goal <= 33)" "$worst" "$per_leg")" \
        "$worst" 33
    goal "$(printf "both legs, frame work p99: %s ms (goal <= 16.7)" "$p99")" "$p99" 16.7
    for l in road thousand; do
        back=$(now_mib "$work/$l.stats")
        ratio=$(awk -v b="$back" -v f="$fresh" 'BEGIN { printf "%.3f", b / f }')
        goal "$(printf "%s, back home %s MiB beside the fresh idle home %s MiB: %sx (goal <= 1.10x)" \
            "$l" "$back" "$fresh" "$ratio")" "$ratio" 1.10
        peak=$(peak_mib "$work/$l.stats")
        goal "$(printf "%s, peak %s MiB (goal <= 80)" "$l" "$peak")" "$peak" 80
    done
    if [[ -n $launch ]]; then
        t=$(sed -E 's/.*: ([0-9.]+)x time.*/\1/' <<< "$launch")
        m=$(sed -E 's/.*time, ([0-9.]+)x memory.*/\1/' <<< "$launch")
        goal "launch to the first frame beside the empty SDL2 window: ${t}x time (goal <= 1.6x)" "$t" 1.6
        goal "memory at the first frame beside the empty SDL2 window: ${m}x (goal <= 1.6x)" "$m" 1.6
    else
        goal "launch to the first frame (no $bench: build it)" "" 0
    fi
    exit 0
fi

if (( first_frame )); then
    bench=${CHIMERA_FIRST_FRAME:-build/bench/first_frame}
    [[ -x $bench ]] || { echo "measure.sh: no $bench; build it first (cmake --build build)" >&2; exit 2; }
    DISPLAY=$display "$bench" "$game" "$first_runs"
    exit 0
fi

clk=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2> /dev/null || echo 0; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2> /dev/null || echo 0; }
hwm_kib() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2> /dev/null || echo 0; }

# An older build without --stats is still measured from outside.
stats=(--stats)
"$game" --help 2> /dev/null | grep -q -- "--stats" || stats=()
DISPLAY=$display \
    "$game" --data-dir "$work/data" "${stats[@]}" "$@" > "$work/stats" 2> "$work/log" &
game_pid=$!
start=$(date +%s.%N)

sleep "$warmup"
warm_rss=$(rss_kib "$game_pid")
idle_cpu0=$(cpu_ticks "$game_pid")
idle_t0=$(date +%s.%N)
peak=0
final=0
while :; do
    now=$(date +%s.%N)
    awk -v a="$now" -v b="$start" -v s="$seconds" 'BEGIN { exit !(a - b < s) }' || break
    kill -0 "$game_pid" 2> /dev/null || break
    final=$(rss_kib "$game_pid")
    hwm=$(hwm_kib "$game_pid")
    (( hwm > peak )) && peak=$hwm
    sleep 1
done
idle_cpu1=$(cpu_ticks "$game_pid")
total_cpu=$idle_cpu1
idle_t1=$(date +%s.%N)
threads=$(awk '/^Threads/ {print $2}' "/proc/$game_pid/status" 2> /dev/null || echo "?")
kill -TERM "$game_pid" 2> /dev/null || true
wait "$game_pid" || true
game_pid=""
end=$(date +%s.%N)

renderer=$(grep -o "Window renderer: .*" "$work/log" | head -n1 || true)
awk -v c0="$idle_cpu0" -v c1="$idle_cpu1" -v t0="$idle_t0" -v t1="$idle_t1" -v all="$total_cpu" \
    -v start="$start" -v clk="$clk" -v peak="$peak" -v final="$final" -v thr="$threads" \
    -v secs="$seconds" -v warm="$warmup" -v r="$renderer" -v wrss="$warm_rss" 'BEGIN {
    printf "run: %d s in the window (%s), idle from %d s\n", secs, r, warm
    printf "cpu, idle part: %.1f %% of a core\n", 100 * (c1 - c0) / clk / (t1 - t0)
    printf "cpu, whole run: %.1f %% of a core\n", 100 * all / clk / (t1 - start)
    printf "memory: peak %.1f MiB, final %.1f MiB (%.1f MiB at %d s)\n", peak / 1024, final / 1024, wrss / 1024, warm
    printf "threads: %s\n", thr
}'
echo "the game's --stats:"
sed 's/^/  /' "$work/stats"
