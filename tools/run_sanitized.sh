#!/usr/bin/env bash
# Builds the game and its tests with the address and undefined-behaviour sanitizers into
# build-asan/, runs every test there and then a few whole autoplay campaigns with the
# sanitized program. Any finding stops the script (the sanitizers halt on the first one).
# JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
campaigns=(1 2 3)  # the seeds played

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAKECAFE_TESTS=ON \
  -DCAKECAFE_BENCH=OFF -DCAKECAFE_SANITIZE=ON "$@" >/dev/null
cmake --build build-asan -j"${JOBS:-$(nproc)}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leak checks are off: the system libraries keep memory to the end of the process
# (fontconfig's loaded configuration, SDL's per-thread error text) that LeakSanitizer reports.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"${JOBS:-$(nproc)}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for seed in "${campaigns[@]}"; do
  build-asan/app/cakecafe --headless --autoplay --seed "$seed" --data-dir "$scratch/$seed" \
    >"$scratch/$seed.out" 2>"$scratch/$seed.err" || {
    cat "$scratch/$seed.err"
    echo "sanitized campaign (seed $seed) failed"
    exit 1
  }
  echo "sanitized campaign (seed $seed): $(tail -1 "$scratch/$seed.out")"
done
