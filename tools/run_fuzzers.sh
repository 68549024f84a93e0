#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each one from its
# seeds in fuzz/corpus/ for FUZZ_SECONDS seconds (default 5). What a run finds new stays in a
# scratch folder; a crash stops the script with the fuzzer's report, the input kept in
# build-fuzz/crashes/. Extra arguments go to every fuzzer (e.g. -runs=10000000). JOBS sets the
# parallel build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-5}"
targets=(save_records script_line command_line)

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAKECAFE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" "${targets[@]/#/--target=fuzz_}" >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/crashes
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t"
  if ! build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build-fuzz/crashes/"$t"- "$@" "$scratch/$t" fuzz/corpus/"$t" \
      >"$scratch/$t.log" 2>&1; then
    cat "$scratch/$t.log"
    echo "fuzz_$t found a fault"
    exit 1
  fi
  runs="$(grep -ho 'stat::number_of_executed_units: [0-9]*' "$scratch/$t.log" |
          awk '{ n += $2 } END { print n + 0 }')"
  echo "fuzz_$t: $runs runs, no fault"
done
