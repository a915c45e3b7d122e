#!/usr/bin/env bash
# Runs the DOS release as its users do: DOSBox started in the unzipped release
# RELEASE with its own DOTWAVE.CONF, under a private Xvfb, with only what
# capturing needs beside it (capture.conf, and the captures' folder in WORK,
# which also gets the logs).
#   release.sh RELEASE WORK CAPTURES GAP
# Takes CAPTURES frames (Ctrl+F5) of the running intro, GAP seconds apart, ends it
# with a key, takes two of the screen once the credits are up and WAITKEY (after
# CP865) waits for the key that closes DOSBox, and closes it with a second key. Each step waits for the state that DOSBox's title, its window and
# the captures' folder show.
# DOSBox resizes its window when the video mode changes, and a Ctrl+F5 whose keys
# straddle that resize loses its Ctrl: F5 then reaches the PC as a key, which
# ends the intro early or the PAUSE after it (DOSBox closes), or the capture is
# lost. So each capture waits until the window has the size of the mode wanted:
# DOTWAVE.CONF's aspect=true gives the intro's picture a 4:3 window, and the text
# screen's is wider.
set -u
release=$1
work=$2
captures=$3
gap=$4
cap=$work/cap
mkdir -p "$cap"
capture_conf=$(cd "$(dirname "$0")" && pwd)/capture.conf
cat > "$work/captures.conf" <<CONF
[dosbox]
captures=$cap
CONF
. "$(dirname "$0")/window.sh"
cd "$release"
open_window "$work" dosbox -conf DOTWAVE.CONF -conf "$capture_conf" -conf "$work/captures.conf"
# DOSBox's title ends with the name of the program it runs.
program() { DISPLAY=":$display" xdotool getwindowname "$window" 2>/dev/null | sed -n 's/.*Program: *//p'; }
# The window's shape: "picture" when 4:3, "text" otherwise.
shape() {
  local size
  size=($(DISPLAY=":$display" xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^\(WIDTH\|HEIGHT\)=//p'))
  if [ ${#size[@]} -eq 2 ] && [ $((size[0] * 3)) -eq $((size[1] * 4)) ]; then echo picture; else echo text; fi
}
# wait_for PROGRAM SHAPE: until the title names PROGRAM and the window has SHAPE.
wait_for() {
  until [ "$(program) $(shape)" = "$1 $2" ]; do
    kill -0 $dosbox 2>/dev/null || { echo "DOSBox ended before $1 showed its $2" >&2; exit 1; }
    sleep 0.1
  done
}
key() { DISPLAY=":$display" xdotool key --window "$window" "$1" 2>/dev/null; }
capture() {
  local before
  before=$(ls "$cap" | wc -l)
  key ctrl+F5
  while [ "$(ls "$cap" | wc -l)" -le "$before" ]; do
    kill -0 $dosbox 2>/dev/null || { echo "DOSBox ended before a capture" >&2; exit 1; }
    sleep 0.05
  done
}
wait_for DOTWAVE picture
# The first capture comes a gap after the picture, as the others do: the
# letters scroll in from the right a moment after the mode change.
for _ in $(seq 1 "$captures"); do
  sleep "$gap"
  capture
done
key space
wait_for WAITKEY text
capture
capture
key space
wait $dosbox
