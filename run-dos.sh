#!/usr/bin/env bash
# Builds DOTWAVE.EXE and runs it in DOSBox in a window, as a VGA PC would show it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/build/dos/DOTWAVE.EXE" "$work/"
cat > "$work/dosbox.conf" <<CONF
[sdl]
windowresolution=1280x960
output=opengl
[dosbox]
machine=vgaonly
[cpu]
cycles=fixed 15000
[render]
aspect=true
scaler=normal3x
[autoexec]
mount c $work
c:
DOTWAVE.EXE
CONF
dosbox -conf "$work/dosbox.conf"
