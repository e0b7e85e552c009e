#!/usr/bin/env bash
# Builds a Debian package of the editor and rirezav-profile (CPack) and prints
# its path last.
#   scripts/package.sh [OUTDIR]                   a Release build of the programs
#                                                 alone, in build/package
#   scripts/package.sh --from-build DIR [OUTDIR]  packages a build tree that is
#                                                 built already (CI packages
#                                                 the test build: no third build)
# OUTDIR defaults to build/packages. The package's dependencies come from the
# programs (dpkg-shlibdeps) plus Qt's translations and SVG plug-ins.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" >&2

build="$root/build/package"
prebuilt=false
if [[ "${1:-}" == --from-build ]]; then
  [[ $# -ge 2 ]] || { echo "usage: $0 [--from-build DIR] [OUTDIR]" >&2; exit 2; }
  build=$(cd "$2" && pwd)
  prebuilt=true
  shift 2
fi
[[ $# -le 1 ]] || { echo "usage: $0 [--from-build DIR] [OUTDIR]" >&2; exit 2; }
out=${1:-$root/build/packages}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if ! $prebuilt; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIREZAV_BUILD_TESTS=OFF >&2
  cmake --build "$build" -j"$(nproc)" >&2
fi

staging=$(mktemp -d "$out/.cpack.XXXXXX")
trap 'rm -rf "$staging"' EXIT
(cd "$build" && cpack -G DEB -B "$staging") >&2
debs=("$staging"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "cpack made no package" >&2; exit 1; }
deb="$out/$(basename "${debs[0]}")"
mv -f "${debs[0]}" "$deb"
echo "$deb"
