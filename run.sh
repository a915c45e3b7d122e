#!/usr/bin/env bash
# Installs and builds what the player needs, when it is missing or out of date,
# and runs it; arguments go to dotwave (see dotwave --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" player
exec "$root/build/dotwave" "$@"
