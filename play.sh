#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and starts it.
# Options after the script's name go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
swirly_install_deps "${SWIRLY_BUILD_PACKAGES[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWIRLY_TESTS=OFF >/dev/null
cmake --build build/release --target swirlywoo2
exec build/release/swirlywoo2 "$@"
