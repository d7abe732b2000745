#!/usr/bin/env bash
# Installs what Numora needs, builds a Release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF
cmake --build build/release
exec build/release/src/numora "$@"
