#!/usr/bin/env bash
# The monkey soak: the offscreen editor driven by random user actions from
# fixed seeds (tests/monkey), built under AddressSanitizer and
# UndefinedBehaviorSanitizer as scripts/test.sh --sanitize builds it, in
# build/sanitize. Any sanitizer report, leak or broken undo history fails it.
#   scripts/monkey.sh                    the long soak: seeds 1 to 8, 5000 actions each
#   scripts/monkey.sh --seconds 100      the same, stopped after 100 seconds (CI)
#   scripts/monkey.sh --seeds 7 --actions 200
# Options given replace the defaults; see tests/monkey/main.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMARIN_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target monkey

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LUMO_AUTO_UPDATE_PATH=
# Settings, data and runtime files of the run's own, never the user's.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home
"$build/tests/monkey/monkey" --seeds 1,2,3,4,5,6,7,8 --actions 5000 "$@"
