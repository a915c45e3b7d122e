#!/usr/bin/env bash
# Installs what a job needs on a Debian machine, when it is missing, and
# configures the build folder and builds that job's targets there. The jobs, one
# a start command:
#   player   the player and its manual page (run.sh)
#   web      the web page and its preview picture (run-web.sh)
#   dos      the DOS release (release-dos.sh)
#   dosbox   the DOS release and DOSBox to run it in (run-dos.sh)
#   (none)   everything, the tests and benchmarks too (test.sh, CI)
# It says in a line what it builds, and in one more what it installs first; a
# terminal also gets the build's own progress, elsewhere the build's report shows
# only when the build fails.
set -euo pipefail
# What the player needs, a package a line; the build folder needs it for any job.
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
  # The DOS programs, which the player carries to write a made intro's program
  # from: clang, lld and LLVM's binary tools build them.
  clang-14
  lld-14
  llvm-14
  # The web page, which the player carries to write a made intro's page from:
  # emscripten builds it, libdeflate packs its WebAssembly.
  emscripten
  libdeflate-dev
)
# The DOS release.
dos_packages=(zip)
# What the tests and the benchmarks need besides.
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
  chromium
  unzip
  groff-base
  # To send a signal at a given system call (dotwave make interrupted at each step).
  strace
)
# Programs a job runs that may come from another package source than Debian's
# (Node and npm): any will do; Debian's package is the one installed otherwise.
declare -A command_package=([node]=nodejs [npm]=npm)
commands=()
case "${1:-}" in
  player) packages=("${player_packages[@]}") target=(--target dotwave man_page)
          needs="the player" builds="the player" ;;
  web) packages=("${player_packages[@]}") commands=(node) target=(--target web_page web_preview)
       needs="the web page" builds="the web page" ;;
  dos) packages=("${player_packages[@]}" "${dos_packages[@]}") target=(--target dos_release)
       needs="the DOS release" builds="the DOS release" ;;
  dosbox) packages=("${player_packages[@]}" "${dos_packages[@]}" dosbox) target=(--target dos_release)
          needs="the DOS release in DOSBox" builds="the DOS release" ;;
  "") packages=("${player_packages[@]}" "${dos_packages[@]}" "${test_packages[@]}")
      commands=(node npm) target=() needs="everything" builds="everything" ;;
  *) echo "usage: setup.sh [player|web|dos|dosbox]" >&2; exit 2 ;;
esac
say() { echo "dotwave: $*" >&2; }
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
for c in "${commands[@]}"; do
  command -v "$c" >/dev/null || missing+=("${command_package[$c]}")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing the ${#missing[@]} Debian packages that $needs needs: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$root/build/CMakeCache.txt" ]; then
  say "building $builds in build/"
else
  say "configuring the build folder, build/, and building $builds in it"
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ -t 2 ]; then
  # The steps that did something; a target that was up to date says nothing.
  cmake --build "$root/build" "${target[@]}" -j"$(nproc)" | { grep -v '^\[ *[0-9]*%\] Built target' || true; } >&2
else
  # What the build says (a recording step's line among it) only when it fails.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  cmake --build "$root/build" "${target[@]}" -j"$(nproc)" >"$log" 2>&1 || {
    code=$?
    cat "$log" >&2
    exit $code
  }
fi
