#!/usr/bin/env bash
# Runs the built program on a virtual X server and ends it as a user does: once by the
# File menu's quit shortcut, once by the window's close button; each of these runs must
# end with status 0. Last, the server itself is ended under a running program, which Qt
# then ends with status 1. Every wait is bounded, and the server goes on every way out.
#   desktop_run.sh TAVOLIN X11CLOSE XVFB XDOTOOL
set -euo pipefail
tavolin=$1 x11close=$2 xvfb_bin=$3 xdotool=$4
title='Database of Tavolin'

work=$(mktemp -d)
xvfb=
app=
cleanup() {
    # $app is timeout(1), which hands the signal on to the program.
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; } >&2
    done
    exit 1
}

# The server picks a free display itself and writes its number once it takes clients. It
# must not reset when a run's program leaves: while it resets, the next run cannot connect.
"$xvfb_bin" -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb took no clients within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"

# Under AddressSanitizer, the X11 libraries' reports that are no faults.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$(dirname "$0")/../asan.supp"

# run NAME END STATUS: starts the program, waits for its window, ends it by END WINDOW-ID
# and checks that it ends with STATUS.
run() {
    local name=$1 end=$2 expected=$3 id= status=0
    # The suite runs offscreen; this run uses the X server.
    env -u QT_QPA_PLATFORM timeout -k 5 15 "$tavolin" >"$work/$name.log" 2>&1 &
    app=$!
    for _ in $(seq 150); do
        id=$("$xdotool" search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && break
        if ! kill -0 "$app" 2>/dev/null; then
            wait "$app" || status=$?
            app=
            fail "$name: the program ended with status $status before its window showed"
        fi
        sleep 0.1
    done
    [ -n "$id" ] || fail "$name: no window \"$title\" within 15 s"
    "$end" "$id" || fail "$name: could not end the program"
    wait "$app" || status=$?
    app=
    [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected"
    echo "ok: $name"
}

quit_shortcut() {
    timeout 5 "$xdotool" windowfocus --sync "$1" &&
        timeout 5 "$xdotool" key --clearmodifiers ctrl+q
}

close_button() {
    "$x11close" "$1"
}

end_server() {
    kill "$xvfb" || return
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

run "File menu's quit shortcut" quit_shortcut 0
run "window's close button" close_button 0
run "X server ended" end_server 1
