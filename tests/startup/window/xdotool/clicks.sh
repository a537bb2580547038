#!/bin/sh
# Run inside xvfb-run: starts the program given after "--" in a window, waits for the window,
# then clicks real X buttons at window pixels, each once the program's frame count, read from
# its trace, has passed the frames the click waits for (from the start for the first, from the
# click before for the others). Ends the program with SIGTERM, as a person closing it from
# outside would, or, with CLICKS_CLOSE_KEYS set (say "alt+F4"), by pressing those keys in the
# window; exits with its status.
#   clicks.sh TRACE X Y WAIT [X Y WAIT ...] -- PROGRAM ARGS...
set -u
trace=$1
shift
clicks=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  clicks="$clicks $1"
  shift
done
shift
"$@" &
pid=$!

# The trace is written in blocks, so its last whole line is only a lower bound of the frame drawn.
frame() {
  f=$(tail -n 2 "$trace" 2>/dev/null | head -n 1 | cut -d' ' -f1)
  echo "${f:-0}"
}
wait_for_frame() {
  tries=0
  while [ "$(frame)" -lt "$1" ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    tries=$((tries + 1))
    [ "$tries" -gt 1200 ] && return 1
    sleep 0.1
  done
}
give_up() {
  echo "clicks.sh: $1" >&2
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  exit 3
}

wid=$(timeout 60 xdotool search --sync --name '^Dunefront$' | head -n 1)
[ -n "$wid" ] || give_up "no window"
set -- $clicks
since=0
# The block the trace holds back hides a few hundred frames at most; each wait adds that much.
while [ "$#" -ge 3 ]; do
  wait_for_frame "$((since + $3 + 300))" || give_up "the program never reached the click at $1,$2"
  xdotool mousemove --window "$wid" "$1" "$2" sleep 0.2 click 1
  since=$(frame)
  shift 3
done
wait_for_frame "$((since + 300))" || give_up "the program stopped after the last click"
if [ -n "${CLICKS_CLOSE_KEYS:-}" ]; then
  xdotool mousemove --window "$wid" 5 5 key "$CLICKS_CLOSE_KEYS"
  # An ended program stays a zombie until waited for; its state says it has ended.
  tries=0
  while [ -e "/proc/$pid" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 300 ] && give_up "$CLICKS_CLOSE_KEYS did not close the program"
    sleep 0.1
  done
else
  kill -TERM "$pid"
fi
wait "$pid"
