# Sourced by test.sh and fuzz.sh. swirly_run_fuzzers SECONDS builds the
# libFuzzer targets (clang only) in build/fuzz and runs each for SECONDS
# from a copy of its kept corpus; on a crash it shows the end of the log
# (the input is left in the current folder) and fails.
swirly_run_fuzzers() {
  local seconds=$1 fuzzer name work
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSWIRLY_FUZZ=ON \
    -DSWIRLY_TESTS=OFF >/dev/null
  cmake --build build/fuzz -j "$(nproc)" --target fuzzers
  for fuzzer in build/fuzz/tests/fuzz/*_fuzzer; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer" _fuzzer)
    work=$(mktemp -d)
    cp tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
    echo "Fuzzing $name for $seconds s"
    "$fuzzer" -max_total_time="$seconds" -max_len=8192 "$work" >"$work.log" 2>&1 || {
      tail -40 "$work.log"
      return 1
    }
    tail -1 "$work.log"
    rm -rf "$work" "$work.log"
  done
}
