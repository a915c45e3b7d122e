#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, when it is missing, and
# configures the build folder. Used by run.sh, test.sh and CI.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libbenchmark-dev libpng-dev libgif-dev libsdl2-dev libx11-dev libxfixes-dev libavcodec-dev libavformat-dev libswscale-dev pkg-config clang-14 lld-14 llvm-14 dosbox xvfb xdotool x11-apps x11-utils evilwm emscripten chromium zip unzip groff-base console-setup-linux)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# Node and npm may come from another package source than Debian's; any will do.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$(nproc)" >/dev/null
