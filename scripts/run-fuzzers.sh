#!/usr/bin/env bash
# Gives every fuzz target in the build folder a short bounded run from its seeds.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
passed=0
failed=0
for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    corpus=$(mktemp -d)
    [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    if "$fuzzer" -runs=20000 -max_len=4096 -seed=1 "$corpus" >"$corpus.log" 2>&1; then
        echo "fuzz $name: ok"
        passed=$((passed + 1))
    else
        echo "fuzz $name: FAILED"
        tail -n 40 "$corpus.log"
        failed=$((failed + 1))
    fi
    rm -rf "$corpus" "$corpus.log"
done
# Every target has seeds, so a seed folder with no target means a target went missing.
for seeds in "$root"/fuzz/seeds/*/; do
    name=fuzz_$(basename "$seeds")
    if [ ! -x "$build/fuzz/$name" ]; then
        echo "fuzz $name: not built"
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
