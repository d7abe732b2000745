#!/usr/bin/env bash
# Installs what the tests need, then builds and runs the whole suite twice (a normal build and a
# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer), then the Windows build of the
# Qt-free libraries with its tests under Wine, then short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
[ "${NUMORA_SKIP_INSTALL:-}" = 1 ] || scripts/install-packages.sh test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== normal build"
# The Windows tests run in their own build below rather than from this one.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_WINE_TESTS=OFF
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    -DNUMORA_WINE_TESTS=OFF
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== Windows build under Wine"
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    --toolchain cmake/mingw-w64-x86_64.cmake -DNUMORA_WINDOWS_CORE_ONLY=ON
cmake --build build/windows -j "$jobs"
ctest --test-dir build/windows --output-on-failure -j "$jobs"

echo "== fuzz runs"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMORA_FUZZ=ON -DNUMORA_TESTS=OFF
cmake --build build/fuzz -j "$jobs" --target fuzzers
scripts/run-fuzzers.sh build/fuzz
