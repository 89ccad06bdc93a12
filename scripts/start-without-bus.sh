#!/usr/bin/env bash
# Starts the program COUNT times under Xvfb with openbox and no session bus, as the window tests
# run, and counts the starts that show no first frame within TIMEOUT seconds. Without a bus the
# bus library forks a helper at start-up; a thread running across that fork can leave the child
# waiting for ever on a lock, and the window never comes. Each start reports its first frame on a
# descriptor (EL_FIRST_FRAME_FD, app/first_frame.h) and is then ended.
# Usage: scripts/start-without-bus.sh PROGRAM [COUNT [TIMEOUT]]   (defaults 300 and 120)
set -u
program=$(realpath "$1")
count=${2:-300}
timeout=${3:-120}

for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb="" wm="" app=""
cleanup() {
    [ -n "$app" ] && kill -KILL -- "-$app" 2>/dev/null
    for pid in $wm $xvfb; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself (-displayfd).
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

# No session bus: no address, no runtime folder holding one.
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
export QT_QPA_PLATFORM=xcb EL_SETTINGS_DIR="$work" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
mkfifo "$work/frame"
# Held open for reading and writing, so that the program's end opens at once and a read waits.
exec 4<>"$work/frame"

hangs=0
for i in $(seq "$count"); do
    # A group of its own, so that a helper it forked ends with it.
    EL_FIRST_FRAME_FD=3 setsid "$program" 3>"$work/frame" >"$work/program.log" 2>&1 &
    app=$!
    if read -r -t "$timeout" -N 1 -u 4 _; then
        kill -- "-$app" 2>/dev/null
    else
        hangs=$((hangs + 1))
        echo "start $i: no first frame within $timeout s; its output:"
        cat "$work/program.log"
        kill -KILL -- "-$app" 2>/dev/null
    fi
    wait "$app" 2>/dev/null
    app=""
done
echo "$count starts without a session bus, $hangs without a first frame"
[ "$hangs" -eq 0 ]
