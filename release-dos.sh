#!/usr/bin/env bash
# Makes the DOS release, build/release/dotwave-dos.zip: DOTWAVE.EXE, CP865.EXE,
# WAITKEY.EXE, FILE_ID.DIZ, README.TXT, DOTWAVE.CONF (DOSBox) and LICENSE.TXT, and
# prints where it is. Installs and builds only what the release needs (tools/setup.sh dos).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" dos
echo "$root/build/release/dotwave-dos.zip"
