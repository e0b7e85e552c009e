#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60),
# one after the other, one process each. Findings land in $FUZZ_WORK
# (default build/fuzz-work): crash-*, timeout-*, leak-* and oom-* files,
# a log per target, and the grown corpora, seeded from fuzz/corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: defaults profile xarlight
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(defaults profile xarlight)

"$root/scripts/install-deps.sh"
missing=()
for pkg in clang libclang-rt-14-dev; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build/fuzz"
work=${FUZZ_WORK:-$root/build/fuzz-work}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTAMARIN_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  # An input that takes over a second is a hang. Fork mode keeps fuzzing
  # after a finding, so one run collects them all.
  "$build/fuzz/${target}_fuzzer" "$work/$target/corpus" "$root/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$work/$target/artifacts/" 2>&1 | tee "$work/$target/fuzz.log" \
    | grep -E '^#|ERROR|SUMMARY|Done|stat::' || true
done
