#!/usr/bin/env bash
# Installs the Debian packages that building and running Numora needs; with "test", also those
# that the test suite needs. Run as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core fonts-liberation2)
# Wanted without their recommendations, which would bring in far more than the tests use.
lean=()
if [ "${1:-}" = test ]; then
    # clang for the fuzz targets; MinGW and Wine to test the Windows build against a real registry;
    # an X server, a window manager and real input for the tests of the windows on a desktop.
    packages+=(clang libclang-rt-14-dev)
    lean+=(g++-mingw-w64-x86-64 wine wine64 xvfb xauth openbox xdotool)
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=120 update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=120 install -y "${packages[@]}"
if [ ${#lean[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=120 install -y --no-install-recommends "${lean[@]}"
fi
