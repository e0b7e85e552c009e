#!/usr/bin/env bash
# Builds the editor in Release and starts it, passing on every argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target rirezav-ivuzov
exec "$build/app/rirezav-ivuzov" "$@"
