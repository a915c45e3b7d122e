#!/usr/bin/env bash
# Runs RUN.BAT of a folder in DOSBox, the folder mounted as C:.
#   run.sh DIR               with no display (SDL's dummy driver): no captures, no xdotool
#   run.sh DIR CAPTURES GAP  under a private Xvfb, taking CAPTURES frames with Ctrl+F5,
#                            GAP seconds apart, once the intro has had time to start
#   run.sh DIR 0 1 MACHINE   on another of DOSBox's machine types (default vgaonly)
#   DOSBOX_CYCLES=N run.sh ...  at cycles=fixed N instead of the PC's own speed
# DOSBox leaves when RUN.BAT is done; the caller's batch ends the intro with KEYAT.
set -u
dir=$1
captures=${2:-0}
gap=${3:-1}
machine=${4:-}
# The PC itself is in machine.conf, shared with the DOSBox-X runs; this file adds
# what only DOSBox 0.74 has, and another machine type when one is asked for.
machine_conf=$(dirname "$0")/machine.conf
cat > "$dir/dosbox.conf" <<CONF
[sdl]
output=surface
[dosbox]
${machine:+machine=$machine}
captures=$dir/cap
[cpu]
${DOSBOX_CYCLES:+cycles=fixed $DOSBOX_CYCLES}
[render]
frameskip=0
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c $dir
c:
CALL RUN.BAT
exit
CONF
mkdir -p "$dir/cap"
if [ "$captures" -eq 0 ]; then
  SDL_VIDEODRIVER=dummy timeout 120 dosbox -conf "$machine_conf" -conf "$dir/dosbox.conf" >"$dir/dosbox.log" 2>&1
  exit 0
fi
# Starts a private Xvfb (it picks a free display and writes its number once it
# accepts clients) and DOSBox on it, and waits for DOSBox's window. SDL is held to
# X11: should it fail to reach the display, DOSBox ends before running anything,
# instead of falling back to a text-mode driver, and the attempt can be made again.
xvfb="" dosbox=""
trap 'kill $xvfb $dosbox 2>/dev/null' EXIT
start() {
  : > "$dir/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 3>"$dir/display" >>"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 120); do
    [ -s "$dir/display" ] && break
    sleep 0.25
  done
  display=$(tr -dc 0-9 < "$dir/display")
  [ -n "$display" ] || { echo "Xvfb did not start" >> "$dir/dosbox.log"; return 1; }
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 timeout 120 dosbox -conf "$machine_conf" -conf "$dir/dosbox.conf" >>"$dir/dosbox.log" 2>&1 &
  dosbox=$!
  for _ in $(seq 1 120); do
    window=$(DISPLAY=":$display" xdotool search --class dosbox 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    kill -0 $dosbox 2>/dev/null || break
    sleep 0.25
  done
  kill $xvfb $dosbox 2>/dev/null
  wait $xvfb $dosbox 2>/dev/null
  return 1
}
: > "$dir/dosbox.log"
window=""
# A busy machine now and then leaves DOSBox unable to reach a fresh display; a
# pause before the next attempt lets it settle.
: > "$dir/xvfb.log"
for attempt in 1 2 3 4 5; do
  start && break
  echo "attempt $attempt: no DOSBox window" >> "$dir/dosbox.log"
  sleep 2
done
if [ -z "$window" ]; then
  echo "no DOSBox window; DOSBox said:" >&2
  cat "$dir/dosbox.log" >&2
  echo "and Xvfb said:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
# No window manager: keys go to the window under the pointer.
DISPLAY=":$display" xdotool mousemove --window "$window" 40 40
sleep 3
for _ in $(seq 1 "$captures"); do
  DISPLAY=":$display" xdotool key --window "$window" ctrl+F5 2>/dev/null
  sleep "$gap"
done
wait $dosbox
