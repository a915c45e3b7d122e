#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, when it is missing, and
# configures and builds the build folder. "setup.sh player" (run.sh) installs and
# builds only what the player needs; with no argument (test.sh, the other scripts,
# CI) it installs and builds everything. It says in a line what it is doing; a
# terminal also gets the build's own progress.
set -euo pipefail
# What the player needs, a package a line.
player_packages=(
  cmake
  g++
  make
  pkg-config
  libpng-dev
  libgif-dev
  libsdl2-dev
  libx11-dev
  libavcodec-dev
  libavformat-dev
  libswscale-dev
  console-setup-linux
  clang-14
  lld-14
  llvm-14
)
# What the tests, the DOS emulators, the web page and the benchmarks need besides.
test_packages=(
  libgtest-dev
  libbenchmark-dev
  libxfixes-dev
  dosbox
  xvfb
  xdotool
  x11-apps
  x11-utils
  evilwm
  emscripten
  chromium
  zip
  unzip
  groff-base
)
case "${1:-}" in
  player) packages=("${player_packages[@]}") target=(--target dotwave man_page) what="the player" ;;
  "") packages=("${player_packages[@]}" "${test_packages[@]}") target=() what="everything" ;;
  *) echo "usage: setup.sh [player]" >&2; exit 2 ;;
esac
say() { echo "dotwave: $*" >&2; }
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# Node and npm may come from another package source than Debian's; any will do.
if [ ${#target[@]} -eq 0 ]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  say "installing the ${#missing[@]} Debian packages that $what needs: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$root/build/CMakeCache.txt" ] || say "configuring the build folder, build/"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
say "building $what in build/"
if [ -t 2 ]; then
  # The steps that did something; a target that was up to date says nothing.
  cmake --build "$root/build" "${target[@]}" -j"$(nproc)" | { grep -v '^\[ *[0-9]*%\] Built target' || true; } >&2
else
  cmake --build "$root/build" "${target[@]}" -j"$(nproc)" >/dev/null
fi
