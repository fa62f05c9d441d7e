# Sourced by test.sh and fuzz.sh. swirly_run_fuzzers SECONDS builds the
# libFuzzer targets (clang only) in build/fuzz and runs each for SECONDS
# from a copy of its kept corpus; on a crash it shows the end of the log
# (the input is left in the current folder) and fails. Each target has a
# corpus folder of its name, so a target left over in build/fuzz from an
# older checkout is not run.
swirly_run_fuzzers() {
  local seconds=$1 corpus fuzzer name work
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSWIRLY_FUZZ=ON \
    -DSWIRLY_TESTS=OFF >/dev/null
  cmake --build build/fuzz -j "$(nproc)" --target fuzzers
  for corpus in tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    fuzzer=build/fuzz/tests/fuzz/${name}_fuzzer
    [ -x "$fuzzer" ] || {
      echo "No fuzz target for the corpus $corpus"
      return 1
    }
    work=$(mktemp -d)
    cp "$corpus"* "$work"/
    echo "Fuzzing $name for $seconds s"
    "$fuzzer" -max_total_time="$seconds" -max_len=8192 "$work" >"$work.log" 2>&1 || {
      tail -40 "$work.log"
      return 1
    }
    tail -1 "$work.log"
    rm -rf "$work" "$work.log"
  done
}
