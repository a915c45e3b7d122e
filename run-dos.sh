#!/usr/bin/env bash
# Builds DOTWAVE.EXE and runs it in DOSBox in a window, as a VGA PC would show it,
# on the emulated PC the tests use. The credits stay until a key is pressed; then
# DOSBox closes. CP865 gives their Nordic letters a font, which DOSBox lacks.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/build/dos/DOTWAVE.EXE" "$root/build/dos/CP865.EXE" "$work/"
cat > "$work/dosbox.conf" <<CONF
[sdl]
windowresolution=1280x960
output=opengl
[render]
aspect=true
scaler=normal3x
[autoexec]
@ECHO OFF
mount c $work > NUL
c:
DOTWAVE.EXE
CP865.EXE
PAUSE > NUL
EXIT
CONF
dosbox -conf "$root/tests/dosbox/machine.conf" -conf "$work/dosbox.conf"
