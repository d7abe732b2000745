#!/usr/bin/env bash
# Measures the game window's start-up and clock tick against a bare Qt window of the same shape
# (bench/startup_bare.cpp), both shown, painted once and ended from the event loop the same way:
#   instructions   to the first painted frame and the end, under callgrind
#   wall time      median and spread (lowest to highest session median) over interleaved
#                  sessions of runs, numora and bare in turn; the ratio is the median of the
#                  pairs' ratios, so that a drift of the machine's speed touches both alike
#   own heap       peak heap under massif, less the bare window's
#   RSS            peak resident size (GNU time)
#   tick           instructions of one clock tick with its repaint, after the first tick (which
#                  keeps the pictures it repaints): (I(1 + ticks) - I(1)) / ticks
# Needs valgrind and GNU time (Debian packages valgrind, time).
# Usage: bench/startup.sh [sessions] [runs per session] [ticks]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${NUMORA_BENCH_BUILD:-$root/build/bench}"
sessions=${1:-3}
runs=${2:-11}
ticks=${3:-50}
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF \
    -DNUMORA_BENCH=ON >/dev/null
cmake --build "$build" --target startup_numora startup_bare >/dev/null
numora="$build/bench/startup_numora"
bare="$build/bench/startup_bare"

instructions() { # program [ticks]
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$out"
    rm -f "$out"
}

peak_heap() {
    local out
    out=$(mktemp)
    valgrind --tool=massif --massif-out-file="$out" "$1" >/dev/null 2>&1
    awk -F= '/^mem_heap_B=/ {if ($2 > max) max = $2} END {print max}' "$out"
    rm -f "$out"
}

peak_rss_kib() {
    local best=0 rss out
    out=$(mktemp)
    for _ in 1 2 3; do
        /usr/bin/time -o "$out" -f '%M' "$1" >/dev/null 2>&1
        rss=$(tail -n 1 "$out")
        ((rss > best)) && best=$rss
    done
    rm -f "$out"
    echo "$best"
}

run_us() {
    local start end
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Wall time: numora and bare in turn, so a drift of the machine's speed touches both alike.
"$numora" >/dev/null 2>&1
"$bare" >/dev/null 2>&1
all_n=() all_b=() session_n=() session_b=() pairs=()
for _ in $(seq "$sessions"); do
    sn=() sb=()
    for _ in $(seq "$runs"); do
        sn+=("$(run_us "$numora")")
        sb+=("$(run_us "$bare")")
        pairs+=("$(echo "${sn[-1]} / ${sb[-1]}" | bc -l)")
    done
    all_n+=("${sn[@]}")
    all_b+=("${sb[@]}")
    session_n+=("$(printf '%s\n' "${sn[@]}" | median)")
    session_b+=("$(printf '%s\n' "${sb[@]}" | median)")
done
spread() { printf '%s\n' "$@" | sort -n | awk 'NR==1 {lo=$1} {hi=$1} END {printf "%.1f-%.1f", lo/1000, hi/1000}'; }
nt=$(printf '%s\n' "${all_n[@]}" | median)
bt=$(printf '%s\n' "${all_b[@]}" | median)
wall_ratio=$(printf '%s\n' "${pairs[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')

ni=$(instructions "$numora")
bi=$(instructions "$bare")
n1=$(instructions "$numora" 1)
b1=$(instructions "$bare" 1)
nti=$(instructions "$numora" $((ticks + 1)))
bti=$(instructions "$bare" $((ticks + 1)))
ntick=$(((nti - n1) / ticks))
btick=$(((bti - b1) / ticks))
nh=$(peak_heap "$numora")
bh=$(peak_heap "$bare")
nr=$(peak_rss_kib "$numora")
br=$(peak_rss_kib "$bare")

ratio() { echo "$1 / $2" | bc -l; }
row='%-30s %16s %16s %8.3f\n'
printf '%-30s %16s %16s %8s\n' "" "numora" "bare window" "ratio"
printf "$row" "instructions to first frame" "$ni" "$bi" "$(ratio "$ni" "$bi")"
printf "$row" "median wall time (ms)" "$(echo "$nt / 1000" | bc -l | xargs printf '%.1f')" \
    "$(echo "$bt / 1000" | bc -l | xargs printf '%.1f')" "$wall_ratio"
printf '%-30s %16s %16s\n' "  session medians, low-high" "$(spread "${session_n[@]}")" \
    "$(spread "${session_b[@]}")"
printf "$row" "peak heap (bytes)" "$nh" "$bh" "$(ratio "$nh" "$bh")"
printf "$row" "peak RSS (KiB)" "$nr" "$br" "$(ratio "$nr" "$br")"
printf "$row" "instructions per clock tick" "$ntick" "$btick" "$(ratio "$ntick" "$btick")"
printf 'own heap: %d bytes (%.2f MiB); RSS above the bare window: %.2f MiB\n' "$((nh - bh))" \
    "$(echo "($nh - $bh) / 1048576" | bc -l)" "$(echo "($nr - $br) / 1024" | bc -l)"
printf 'wall time: %s sessions of %s runs each, interleaved; instructions under callgrind, ' \
    "$sessions" "$runs"
printf 'tick over %s ticks\n' "$ticks"
printf 'targets: instructions <= 1.15, wall <= 1.10, own heap <= 1 MiB, RSS <= bare + 3 MiB, '
printf 'tick <= 1.2\n'
