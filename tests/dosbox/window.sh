# Sourced by the DOSBox runners. open_window LOG_DIR COMMAND... starts a private
# Xvfb (it picks a free display and writes its number once it accepts clients)
# and the DOSBox COMMAND on it, and waits for DOSBox's window; it sets display,
# window and dosbox (DOSBox's process), and puts the pointer over the window, for
# with no window manager keys go to the window under it. SDL is held to X11:
# should it fail to reach the display, DOSBox ends before running anything,
# instead of falling back to a text-mode driver, and the attempt can be made again.
xvfb="" dosbox="" display="" window=""
trap 'kill $xvfb $dosbox 2>/dev/null' EXIT
start_window() {
  local log=$1
  shift
  : > "$log/display"
  # Without -noreset the server resets when its last client leaves, and hangs up
  # on one that connects meanwhile: DOSBox, just after a probe for its window.
  Xvfb -noreset -displayfd 3 -screen 0 800x600x24 3>"$log/display" >>"$log/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 120); do
    [ -s "$log/display" ] && break
    sleep 0.25
  done
  display=$(tr -dc 0-9 < "$log/display")
  [ -n "$display" ] || { echo "Xvfb did not start" >> "$log/dosbox.log"; return 1; }
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 timeout 120 "$@" >>"$log/dosbox.log" 2>&1 &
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
open_window() {
  local log=$1
  : > "$log/dosbox.log"
  : > "$log/xvfb.log"
  # A busy machine now and then leaves DOSBox unable to reach a fresh display; a
  # pause before the next attempt lets it settle.
  for attempt in 1 2 3 4 5; do
    start_window "$@" && break
    echo "attempt $attempt: no DOSBox window" >> "$log/dosbox.log"
    sleep 2
  done
  if [ -z "$window" ]; then
    echo "no DOSBox window; DOSBox said:" >&2
    cat "$log/dosbox.log" >&2
    echo "and Xvfb said:" >&2
    cat "$log/xvfb.log" >&2
    exit 1
  fi
  DISPLAY=":$display" xdotool mousemove --window "$window" 40 40
}
