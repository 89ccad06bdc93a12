#!/usr/bin/env bash
# Starts the real program under Xvfb with a sample experiment and checks from a screenshot that
# the main window is drawn. Exits 77 (skipped) when Xvfb or the screenshot tools are missing.
set -u
program=$1
make_sample=$2
work=$3

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/settings"
export EL_SETTINGS_DIR="$work/settings"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Xvfb picks a free display itself (-displayfd): a number that merely looks free in /tmp may
# still be taken through the abstract socket namespace, which chroots and containers share.
app=""
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "skipped: Xvfb did not start"; cat "$work/xvfb.log"; kill "$xvfb" 2>/dev/null; exit 77; }
display=":$(head -n 1 "$work/display")"
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "skipped: Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }

sample="$work/串联电路.aie"
"$make_sample" "$sample" || { echo "FAIL: the sample experiment could not be written"; exit 1; }

"$program" "$sample" >"$work/program.log" 2>&1 &
app=$!

# The title names the opened file once the experiment is read.
window=""
# A loaded machine may need a while to start the program.
for _ in $(seq 600); do
    window=$(xdotool search --name "串联电路.aie" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAIL: no main window showing the sample file"
    cat "$work/program.log"
    exit 1
fi
# The first frames may still be drawing on a loaded machine: look again for a few seconds.
shot="$work/screen.png"
# Pixels of a colour, counted by ImageMagick.
count() { convert "$shot" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:; }
for attempt in $(seq 10); do
    sleep 1
    kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/program.log"; exit 1; }
    import -window root "$shot" || { echo "FAIL: no screenshot"; exit 1; }
    colours=$(convert "$shot" -format '%k' info:)
    box_head=$(count '#6F9582')
    white=$(count '#FFFFFF')
    # The experiment area is the largest white surface of the window.
    [ "$colours" -ge 40 ] && [ "$box_head" -ge 1500 ] && [ "$white" -ge 200000 ] && break
done
echo "screenshot $shot: $colours colours, $box_head box-head pixels, $white white pixels"

fail=0
[ "$colours" -ge 40 ] || { echo "FAIL: the screen is nearly uniform"; fail=1; }
[ "$box_head" -ge 1500 ] || { echo "FAIL: the tool box and component box heads are not drawn"; fail=1; }
[ "$white" -ge 200000 ] || { echo "FAIL: no experiment area"; fail=1; }
exit $fail
