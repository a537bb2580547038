#!/bin/sh
# Run inside xvfb-run: starts the program given after "--" in a window, waits for its window and
# its first frames, then does the steps in order, and ends it with SIGTERM as a person closing it
# from outside would; exits with the program's status.
#   steps.sh GEOMETRY STEP [STEP ...] -- PROGRAM ARGS...
# Steps: "key:NAME" (an xdotool key name, F11 or alt+Return), "size:WxH", "move:X,Y", "wait:S" and
# "geometry", which appends the window's "WIDTHxHEIGHT+X+Y" as X sees it to the file GEOMETRY.
set -u
geometry=$1
shift
steps=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  steps="$steps $1"
  shift
done
shift
"$@" &
pid=$!
give_up() {
  echo "steps.sh: $1" >&2
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  exit 3
}
wid=$(timeout 60 xdotool search --sync --name '^Dunefront$' | head -n 1)
[ -n "$wid" ] || give_up "no window"
# The first frames: the splash is up and the window settled.
sleep 3
for step in $steps; do
  kill -0 "$pid" 2>/dev/null || give_up "the program ended before $step"
  case "$step" in
    # Real key presses (XTEST) to the window under the pointer: without a window manager the
    # keyboard follows the pointer, and SDL takes no key events sent to a window directly.
    key:*)
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      xdotool mousemove $((X + 5)) $((Y + 5)) sleep 0.2 key "${step#key:}" ;;
    size:*) xdotool windowsize "$wid" "$(echo "${step#size:}" | cut -dx -f1)" "$(echo "${step#size:}" | cut -dx -f2)" ;;
    move:*) xdotool windowmove "$wid" "$(echo "${step#move:}" | cut -d, -f1)" "$(echo "${step#move:}" | cut -d, -f2)" ;;
    wait:*) sleep "${step#wait:}" ;;
    geometry)
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      echo "${WIDTH}x${HEIGHT}+${X}+${Y}" >> "$geometry" ;;
    *) give_up "unknown step $step" ;;
  esac
  sleep 0.5
done
kill -TERM "$pid"
wait "$pid"
