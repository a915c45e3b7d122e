#!/usr/bin/env bash
# Builds the DOS release and runs it in DOSBox as its users do, with its own
# DOTWAVE.CONF (the emulated PC of the tests, the intro started, CP865 giving the
# credits' Nordic letters a font, which DOSBox lacks), in a 4:3 window as large as
# the display it opens on allows. The credits stay until a key is pressed; then
# DOSBox closes. Installs and builds only what that needs (tools/setup.sh dosbox);
# DOSBox's own report goes to the terminal only when it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" dosbox
size=$("$root/tools/dosbox-window-size")
# DOSBox's scaler in whole steps up to the window's height (a picture of 200 rows,
# normal3x its largest), and OpenGL for the rest of the way.
picture_rows=200 largest_scaler=3
scale=$(( ${size#*x} / picture_rows ))
(( scale > largest_scaler )) && scale=$largest_scaler
scaler=none
(( scale > 1 )) && scaler=normal${scale}x
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/window.conf" <<CONF
[sdl]
windowresolution=$size
output=opengl
[render]
scaler=$scaler
CONF
cd "$root/build/release"
dosbox -conf DOTWAVE.CONF -conf "$work/window.conf" >"$work/dosbox.log" 2>&1 || {
  code=$?
  cat "$work/dosbox.log" >&2
  exit $code
}
