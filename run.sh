#!/usr/bin/env bash
# Builds the intro and runs it; arguments go to dotwave (see dotwave --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
exec "$root/build/dotwave" "$@"
