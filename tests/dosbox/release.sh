#!/usr/bin/env bash
# Runs the DOS release as its users do: DOSBox started in the unzipped release
# RELEASE with its own DOTWAVE.CONF, under a private Xvfb. WORK gets only what
# capturing needs beside it (the captures' folder, the surface output, every
# frame drawn, no sound) and the logs.
#   release.sh RELEASE WORK CAPTURES GAP
# Takes CAPTURES frames (Ctrl+F5) of the running intro, GAP seconds apart, ends it
# with a key, takes two of the screen once the intro has returned to DOS (the
# first may be of a frame begun before CP865 had run), and closes DOSBox with a
# second key. Each step waits for the state that DOSBox's title and the captures'
# folder show.
set -u
release=$1
work=$2
captures=$3
gap=$4
cap=$work/cap
mkdir -p "$cap"
cat > "$work/capture.conf" <<CONF
[sdl]
output=surface
[dosbox]
captures=$cap
[render]
frameskip=0
[mixer]
nosound=true
[speaker]
pcspeaker=false
CONF
. "$(dirname "$0")/window.sh"
cd "$release"
open_window "$work" dosbox -conf DOTWAVE.CONF -conf "$work/capture.conf"
# DOSBox's title ends with the name of the program it runs; the shell's is DOSBOX.
program() { DISPLAY=":$display" xdotool getwindowname "$window" 2>/dev/null | sed -n 's/.*Program: *//p'; }
wait_for_program() {
  while [ "$(program)" != "$1" ]; do
    kill -0 $dosbox 2>/dev/null || { echo "DOSBox ended before $1 ran" >&2; exit 1; }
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
wait_for_program DOTWAVE
for _ in $(seq 1 "$captures"); do
  capture
  sleep "$gap"
done
key space
wait_for_program DOSBOX
capture
capture
key space
wait $dosbox
