#!/usr/bin/env bash
# Makes the user guide's pictures, docs/guide/*.png, from the real editor on
# the offscreen platform: tools/screenshots drives the editor's window
# (1280 x 800, light style, the fixture profile of tools/screenshots/fixtures)
# through each task of docs/guide.md. Run it after any change of the pages'
# look, then read the pictures and the guide together.
#   scripts/screenshots.sh            with the test build, in build/test
#   scripts/screenshots.sh --release  with a Release build, in build/release
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The same fonts everywhere; the clock held at one date, which the profiles
# written carry; optipng and pngquant keep the pictures small.
"$root/scripts/install-deps.sh" fonts-dejavu-core faketime optipng pngquant

build="$root/build/test"
type=Debug
if [[ "${1:-}" == "--release" ]]; then
  build="$root/build/release"
  type=Release
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--release]" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$build" --target guide-screenshots rirezav-profile rirezav-ivuzov

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
FAKETIME_DONT_FAKE_MONOTONIC=1 faketime '2026-01-05 09:00:00' \
  "$build/tools/screenshots/guide-screenshots" --out "$shots" \
  --fixtures "$root/tools/screenshots/fixtures" --profile-tool "$build/cli/rirezav-profile" \
  --editor "$build/app/rirezav-ivuzov"

for png in "$shots"/*.png; do
  # Screens are made of few colours: a palette of 256 is rarely seen.
  pngquant --quality 80-100 --speed 1 --strip --force --output "$png" "$png" || [[ $? -eq 99 ]]
  optipng -quiet -o2 "$png"
done

guide="$root/docs/guide"
mkdir -p "$guide"
rm -f "$guide"/*.png
cp "$shots"/*.png "$guide"/
du -ch "$guide"/*.png | tail -1
