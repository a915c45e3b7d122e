#!/usr/bin/env bash
# Builds everything and runs every test; then the host tests again, built with
# AddressSanitizer and UBSan in build-sanitize/ (the DOS programs' DOSBox
# runs and the web page are left to the first build).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
cd "$root/build" && ctest --output-on-failure -j"$(nproc)"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTWAVE_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$(nproc)" >/dev/null
cd "$root/build-sanitize" &&
  LSAN_OPTIONS=suppressions=$root/tools/sanitizer/leaks.supp UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)" -E '^(DosBox|DosExecutable)\.|DosEmulator'
