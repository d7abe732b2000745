#!/bin/sh
# Runs a Windows program under Wine in a fresh prefix with no display, waits for every Wine
# process to end and passes on the program's result. The toolchain file makes this the emulator
# that CTest runs the Windows build's tests with.
# Usage: run-under-wine.sh PROGRAM.exe [ARGUMENT...]
# WINE and WINESERVER name other Wine programs than the ones found on PATH.
set -u
wine=${WINE:-$(command -v wine)}
wineserver=${WINESERVER:-$(command -v wineserver || command -v wineserver64 ||
    ls /usr/lib/wine/wineserver /usr/lib/x86_64-linux-gnu/wine/wineserver 2>/dev/null | head -n 1)}
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
    echo "run-under-wine.sh: wine or wineserver not found" >&2
    exit 127
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

"$wine" "$@" > "$prefix/output" 2> "$prefix/wine.log"
status=$?
"$wineserver" -w
# Wine's own notes on making the prefix matter only when something went wrong.
[ "$status" -eq 0 ] || cat "$prefix/wine.log" >&2
# A console program's lines end in CR LF under Wine.
tr -d '\r' < "$prefix/output"
exit $status
