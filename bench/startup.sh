#!/usr/bin/env bash
# Measures the game window's start-up against a bare Qt window of the same shape: instructions
# under callgrind, median wall time over repeated runs, and peak heap under massif.
# Needs valgrind (Debian package valgrind). Usage: bench/startup.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
runs=${1:-30}
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF \
    -DNUMORA_BENCH=ON >/dev/null
cmake --build "$build" --target startup_numora startup_bare >/dev/null
numora="$build/bench/startup_numora"
bare="$build/bench/startup_bare"

instructions() {
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$out"
    rm -f "$out"
}

median_ms() {
    local times=()
    "$1" >/dev/null 2>&1 # warm the file cache
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$1" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

peak_heap() {
    local out
    out=$(mktemp)
    valgrind --tool=massif --massif-out-file="$out" "$1" >/dev/null 2>&1
    awk -F= '/^mem_heap_B=/ {if ($2 > max) max = $2} END {print max}' "$out"
    rm -f "$out"
}

ni=$(instructions "$numora")
bi=$(instructions "$bare")
nt=$(median_ms "$numora")
bt=$(median_ms "$bare")
nh=$(peak_heap "$numora")
bh=$(peak_heap "$bare")

printf '%-22s %16s %16s %8s\n' "" "numora" "bare window" "ratio"
printf '%-22s %16s %16s %8.3f\n' "instructions" "$ni" "$bi" "$(echo "$ni / $bi" | bc -l)"
printf '%-22s %16s %16s %8.3f\n' "median wall time (ms)" "$nt" "$bt" "$(echo "$nt / $bt" | bc -l)"
printf '%-22s %16s %16s %8.3f\n' "peak heap (bytes)" "$nh" "$bh" "$(echo "$nh / $bh" | bc -l)"
printf 'heap of its own: %d bytes (%.2f MiB)\n' "$((nh - bh))" "$(echo "($nh - $bh) / 1048576" | bc -l)"
