#!/usr/bin/env bash
# Builds optimised and runs the benchmarks; each reports its ratio against
# a reference measured in the same run.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
# Xvfb: the window benchmarks measure a real X server of their own too.
swirly_install_deps "${SWIRLY_BUILD_PACKAGES[@]}" libbenchmark-dev libpixman-1-dev xvfb
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWIRLY_TESTS=OFF -DSWIRLY_BENCH=ON >/dev/null
cmake --build build/bench
for b in build/bench/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
