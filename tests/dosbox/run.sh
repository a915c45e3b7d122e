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
# The PC itself is in machine.conf, shared with the DOSBox-X runs, and what
# capturing needs in capture.conf; this file adds the run's own: its captures'
# folder, another machine type or speed when one is asked for, and what it runs.
machine_conf=$(dirname "$0")/machine.conf
capture_conf=$(dirname "$0")/capture.conf
cat > "$dir/dosbox.conf" <<CONF
[dosbox]
${machine:+machine=$machine}
captures=$dir/cap
[cpu]
${DOSBOX_CYCLES:+cycles=fixed $DOSBOX_CYCLES}
[autoexec]
mount c $dir
c:
CALL RUN.BAT
exit
CONF
mkdir -p "$dir/cap"
if [ "$captures" -eq 0 ]; then
  SDL_VIDEODRIVER=dummy timeout 120 dosbox -conf "$machine_conf" -conf "$capture_conf" -conf "$dir/dosbox.conf" >"$dir/dosbox.log" 2>&1
  exit 0
fi
. "$(dirname "$0")/window.sh"
open_window "$dir" dosbox -conf "$machine_conf" -conf "$capture_conf" -conf "$dir/dosbox.conf"
sleep 3
for _ in $(seq 1 "$captures"); do
  DISPLAY=":$display" xdotool key --window "$window" ctrl+F5 2>/dev/null
  sleep "$gap"
done
wait $dosbox
