#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets in build-fuzz/ (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS_PER_TARGET seconds (60 unless given),
# one after the other, starting from its seed corpus in fuzz/corpus/<target>/.
# Prints the executions of each; stops with the input saved in build-fuzz/crashes/<target>/
# at the first crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${JOBS:-4}"
build="${FUZZ_BUILD:-build-fuzz}"
bash scripts/setup.sh

targets=(preference_file sound_bank animator_controller animation_clip picture_header
         input_script dialog shop_item player_name catalogue)

cmake -S . -B "$build" -G Ninja -DLL_FUZZ=ON -DLL_BUILD_TESTS=OFF -DLL_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++-14}" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for t in "${targets[@]}"; do
  # The seeds stay as written; what the fuzzer learns goes into the build folder.
  work="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$work" "$crashes"
  log="$build/fuzz-$t.log"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
      -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz: $t: ${runs:-?} executions in ${seconds} s, no crash"
  else
    echo "fuzz: $t FAILED; its log is $log and the input is in $crashes/" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
