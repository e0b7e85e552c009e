#!/usr/bin/env bash
# Builds the benchmarks in Release, runs each against its floor (the same work
# done by the bare libraries, alternating, medians quoted) and prints one table.
# Usage: scripts/bench.sh [repetitions]   (default 7; start-up uses 2n+1)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/rel"
repetitions=${1:-7}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target rirezav-ivuzov tamarin_bench platformchange_bench searchfilter_bench startup_bench startup_floor >/dev/null

bench="$build/bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

{
  "$bench/startup_bench" "$build/app/rirezav-ivuzov" "$bench/startup_floor" --repetitions $((2 * repetitions + 1))
  "$bench/tamarin_bench" --repetitions "$repetitions"
  "$bench/platformchange_bench" --repetitions "$repetitions"
  "$bench/searchfilter_bench" --repetitions "$repetitions"
  "$bench/tamarin_bench" --peak-all
  "$bench/tamarin_bench" --write-profile "$work/large-profile.xml"
  "$bench/tamarin_bench" --peak-profile "$work/large-profile.xml"
} 2>/dev/null >"$work/lines"

echo "| benchmark | ours (ms) | floor (ms) | ratio | target |"
echo "|---|---:|---:|---:|---|"
awk -F'\t' '$1 == "ROW" { printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }' "$work/lines"
echo
echo "| scaling (ours) | 1x (ms) | 4x (ms) | 4x / 1x | target |"
echo "|---|---:|---:|---:|---|"
awk -F'\t' '$1 == "SCALE" { printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }' "$work/lines"
echo
echo "| memory | peak RSS (MiB) |"
echo "|---|---:|"
awk -F'\t' '$1 == "MEM" { printf "| %s | %s |\n", $2, $3 }' "$work/lines"
echo
echo "Measured on: $(uname -srm), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u '+%Y-%m-%d %H:%M UTC')"
