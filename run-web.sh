#!/usr/bin/env bash
# Builds dotwave.html, the intro in one offline web page (and beside it the
# picture its link preview shows, dotwave-preview.png), prints where it is and
# opens it when there is a desktop with a browser. Installs and builds only what
# the page needs (tools/setup.sh web).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" web
page="$root/build/web/dotwave.html"
echo "$page"
if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && command -v xdg-open >/dev/null; then
  xdg-open "$page" >/dev/null 2>&1 &
fi
