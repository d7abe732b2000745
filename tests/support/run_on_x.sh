#!/bin/sh
# Runs one test program on a private X server with a window manager, as a player's desktop has:
# Xvfb on a display of its own choosing (so tests may run side by side), guarded by a cookie,
# and openbox. Where no X server can start here it prints "SKIP: no X server" and exits 0.
# Usage: run_on_x.sh PROGRAM [ARGUMENT...]
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENT...]" >&2
    exit 2
fi

skip() {
    echo "$1" >&2
    echo "SKIP: no X server"
    exit 0
}

command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
command -v xauth >/dev/null 2>&1 || skip "xauth is not installed"

dir=$(mktemp -d "${TMPDIR:-/tmp}/numora-x.XXXXXX") || exit 1
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# One cookie for whatever display the server picks: family "wild", no address, no number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
    xauth -q -f "$dir/auth" nmerge - 2>/dev/null || skip "xauth could not write a cookie"

# With -displayfd the server takes the first free display and writes its number when ready.
Xvfb -displayfd 3 -auth "$dir/auth" -nolisten tcp -screen 0 1280x1024x24 \
    3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
tries=0
while [ ! -s "$dir/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $tries -ge 100 ]; then
        cat "$dir/xvfb.log" >&2
        xvfb_pid=
        skip "Xvfb did not start"
    fi
    tries=$((tries + 1))
    sleep 0.05
done

DISPLAY=:$(head -n 1 "$dir/display")
XAUTHORITY="$dir/auth"
export DISPLAY XAUTHORITY
# openbox and Qt keep their caches, settings and sockets here, not in the user's home.
XDG_CACHE_HOME="$dir/cache" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR

if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is not installed; the test packages bring it (scripts/install-packages.sh test)" >&2
    exit 1
fi
openbox --sm-disable --startup "touch $dir/wm-ready" >"$dir/openbox.log" 2>&1 &
wm_pid=$!
tries=0
while [ ! -e "$dir/wm-ready" ]; do
    if ! kill -0 "$wm_pid" 2>/dev/null || [ $tries -ge 100 ]; then
        cat "$dir/openbox.log" >&2
        echo "openbox did not start" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done

QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
# On X, Qt talks to D-Bus, whose library keeps a buffer to the end; in a sanitizer build that is
# not the program's leak.
echo "leak:libdbus-1.so" >"$dir/lsan.supp"
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$dir/lsan.supp"
export LSAN_OPTIONS
"$@"
status=$?
exit $status
