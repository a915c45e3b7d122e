#!/usr/bin/env bash
# Builds everything from nothing, again and again, to show that a parallel build
# never races: each round removes the folder, configures and builds with -jJOBS.
#   tools/clean-builds.sh [ROUNDS] [JOBS]      (default 10 rounds, -j15)
# The folder is build-clean/ beside build/; a failing round's log stays in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10}
jobs=${2:-15}
dir=$root/build-clean
log=$root/build-clean.log
for round in $(seq 1 "$rounds"); do
  rm -rf "$dir"
  start=$(date +%s)
  if ! { cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release && cmake --build "$dir" -j"$jobs"; } >"$log" 2>&1; then
    echo "round $round of $rounds failed; the end of $log:"
    tail -n 20 "$log"
    exit 1
  fi
  echo "round $round of $rounds: built in $(( $(date +%s) - start )) s"
done
rm -rf "$dir" "$log"
echo "$rounds clean builds with -j$jobs passed"
