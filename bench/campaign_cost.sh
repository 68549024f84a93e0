#!/usr/bin/env bash
# The cost of a whole campaign against the idle main menu: instructions per frame of each
# under callgrind (only the stepped frames are counted, not the start-up), and the campaign's
# wall time from bench_campaign. Usage: bench/campaign_cost.sh [BUILD_DIR] (default: the one
# ./test builds, which has the benchmarks)
set -euo pipefail
build="${1:-build-test}"
prog="$build/bench/frame_cost"
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)"; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Instructions per frame of one run of frame_cost with the given arguments.
per_frame() {
  local out="$tmp/cg.$1"
  local frames
  frames=$(valgrind --tool=callgrind --collect-atstart=no --toggle-collect=measuredRun \
             --callgrind-out-file="$out" "$prog" "$@" 2>/dev/null | awk '/^frames/ {print $2}')
  local ir
  ir=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  echo "$ir $frames"
}

read -r menu_ir menu_frames < <(per_frame menu 3000)
read -r camp_ir camp_frames < <(per_frame campaign)
menu_pf=$((menu_ir / menu_frames))
camp_pf=$((camp_ir / camp_frames))
echo "idle main menu: $menu_pf instructions per frame ($menu_frames frames)"
echo "campaign:       $camp_pf instructions per frame ($camp_frames frames)"
awk -v c="$camp_pf" -v m="$menu_pf" 'BEGIN { printf "ratio:          %.2f x the menu\n", c / m }'
"$build/bench/bench_campaign" --benchmark_format=console 2>/dev/null | grep -E "BM_|^-|Benchmark"
