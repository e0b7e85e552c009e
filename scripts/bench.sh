#!/usr/bin/env bash
# Builds the benchmarks in Release, runs each row against its floor (the same
# work done by the fastest bare library, in alternating pairs) and prints the
# tables: the ratio is ours / floor of the minimum times, the median of the
# pairs' ratios beside it.
# Usage: scripts/bench.sh [pairs]   (default 7; the start-up uses twice as many + 1)
#
# A row is a line "ROW<TAB>name<TAB>ours-ms<TAB>floor-ms<TAB>ratio<TAB>median<TAB>target"
# printed by BenchHarness::compare (bench/benchharness.h); SCALE and MEM lines
# fill the other two tables. To add rows, add the benchmark's target to
# `targets` and its command line to `run_benchmarks` below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/rel"
pairs=${1:-7}
bench="$build/bench"

targets=(rirezav-ivuzov tamarin_bench platformchange_bench changelist_bench searchfilter_bench editgrowth_bench startup_bench startup_floor)

run_benchmarks() {
  "$bench/startup_bench" "$build/app/rirezav-ivuzov" "$bench/startup_floor" --pairs $((2 * pairs + 1))
  "$bench/tamarin_bench" --pairs "$pairs"
  "$bench/platformchange_bench" --pairs "$pairs"
  "$bench/changelist_bench" --pairs "$pairs"
  "$bench/searchfilter_bench" --pairs "$pairs"
  "$bench/editgrowth_bench" --pairs "$pairs"
  "$bench/tamarin_bench" --peak-all
  "$bench/tamarin_bench" --peak-all --description-languages de_DE,fr_FR
  "$bench/tamarin_bench" --peak-growth
  "$bench/tamarin_bench" --peak-attachment
}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
load_before=$(cut -d' ' -f1 /proc/loadavg)
run_benchmarks 2>/dev/null >"$work/lines"
load_after=$(cut -d' ' -f1 /proc/loadavg)

# A mark for each row: within its target or not.
met='function mark(value, target) { return target == "" ? "" : (value + 0 <= target + 0 ? "yes" : "**no**") }'

echo "| benchmark | ours (ms) | floor (ms) | ratio | median ratio | target | met |"
echo "|---|---:|---:|---:|---:|---:|---|"
awk -F'\t' "$met"' $1 == "ROW" { printf "| %s | %s | %s | %s | %s | <= %s | %s |\n", $2, $3, $4, $5, $6, $7, mark($5, $7) }' "$work/lines"
echo
echo "| scaling (ours) | 1x (ms) | 4x (ms) | 4x / 1x | target | met |"
echo "|---|---:|---:|---:|---:|---|"
awk -F'\t' "$met"' $1 == "SCALE" { printf "| %s | %s | %s | %s | <= %s | %s |\n", $2, $3, $4, $5, $6, mark($5, $6) }' "$work/lines"
echo
echo "| memory | value | target | met |"
echo "|---|---:|---:|---|"
awk -F'\t' "$met"' $1 == "MEM" { printf "| %s | %s %s | %s | %s |\n", $2, $3, $4, ($5 == "" ? "" : "<= " $5), mark($3, $5) }' "$work/lines"
echo
echo "Measured on: $(uname -srm), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before, $load_after after; $pairs pairs a row, the start-up $((2 * pairs + 1))"
