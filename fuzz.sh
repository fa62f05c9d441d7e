#!/usr/bin/env bash
# Runs every fuzz target for longer than ./test.sh does: SECONDS each
# (default 600), from a copy of its kept corpus.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
. tools/fuzzers.sh
swirly_install_deps "${SWIRLY_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
swirly_run_fuzzers "${1:-600}"
