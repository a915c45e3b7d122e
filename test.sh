#!/usr/bin/env bash
# Builds everything and runs every test; then the host tests again, built with
# AddressSanitizer and UBSan in build-sanitize/: every group but the DOS programs'
# runs in the emulators and the web page's, which are left to the first build.
# (Each build's tests carry what they need to run: ctest in either folder alone
# runs them as here. The groups are CTest labels, in CMakeLists.txt.)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
cd "$root/build" && ctest --output-on-failure -j"$(nproc)"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTWAVE_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$(nproc)" >/dev/null
cd "$root/build-sanitize" && ctest --output-on-failure -j"$(nproc)" -LE 'dos-emulator|web'
