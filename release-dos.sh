#!/usr/bin/env bash
# Makes the DOS release, build/release/dotwave-dos.zip: DOTWAVE.EXE, CP865.EXE,
# FILE_ID.DIZ, README.TXT, DOTWAVE.CONF (DOSBox) and LICENSE.TXT. Installs what the
# build needs first.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
cmake --build "$root/build" --target dos_release >/dev/null
echo "$root/build/release/dotwave-dos.zip"
