#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
swirly_install_deps "${SWIRLY_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev clang clang-format \
  libclang-rt-14-dev

jobs=$(nproc)

# Every C++ source of the checkout keeps the project's format.
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
fi

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSWIRLY_SANITIZE=ON -DSWIRLY_WERROR=ON
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The fuzz targets need clang's libFuzzer; each runs briefly from its kept corpus.
if command -v clang++ >/dev/null 2>&1; then
  . tools/fuzzers.sh
  swirly_run_fuzzers 20
fi
