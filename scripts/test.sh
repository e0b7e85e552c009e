#!/usr/bin/env bash
# Builds everything and runs the whole suite; GUI tests use the offscreen platform.
#   scripts/test.sh              the plain Debug build, in build/test
#   scripts/test.sh --sanitize   the same suite under AddressSanitizer and
#                                UndefinedBehaviorSanitizer, in build/sanitize
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/test"
options=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$root/build/sanitize"
  options=(-DTAMARIN_SANITIZE=ON)
  # Any report fails the test that caused it; leaks inside Qt's and the
  # system's own libraries are not ours to fix.
  export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--sanitize]" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
