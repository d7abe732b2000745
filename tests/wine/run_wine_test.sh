#!/bin/sh
# Runs the Windows test program under Wine in a fresh prefix with no display, waits for every
# Wine process to end and passes on the program's result.
# Usage: run_wine_test.sh PROGRAM.exe WINE WINESERVER
set -u
program=$1 wine=$2 wineserver=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

"$wine" "$program" > "$prefix/output" 2> "$prefix/wine.log"
status=$?
"$wineserver" -w
# Wine's own notes on making the prefix matter only when something went wrong.
[ "$status" -eq 0 ] || cat "$prefix/wine.log" >&2
# A console program's lines end in CR LF under Wine.
tr -d '\r' < "$prefix/output"
exit $status
