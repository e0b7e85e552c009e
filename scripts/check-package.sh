#!/usr/bin/env bash
# Checks a package made by scripts/package.sh: the files it lays down and its
# metadata (name, architecture, dependencies). Prints what is wrong and exits
# non-zero on any finding.
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
deb=${1:?usage: $0 PACKAGE.deb}
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
findings=0
finding() { echo "check-package: $*" >&2; findings=$((findings + 1)); }

expected=(
  ./usr/bin/rirezav-ivuzov
  ./usr/bin/rirezav-profile
  ./usr/share/applications/rirezav-ivuzov.desktop
  ./usr/share/icons/hicolor/scalable/apps/rirezav-ivuzov.svg
  ./usr/share/mime/packages/rirezav-ivuzov.xml
  ./usr/share/man/man1/rirezav-ivuzov.1.gz
  ./usr/share/man/man1/rirezav-profile.1.gz
  ./usr/share/bash-completion/completions/rirezav-profile
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/rirezav-ivuzov.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || finding "missing $path"
done
# Nothing outside /usr, and no build tree's paths.
if grep -vE '^\./(usr(/.*)?)?$' <<<"$contents" | grep -q .; then
  finding "files outside /usr: $(grep -vE '^\./(usr(/.*)?)?$' <<<"$contents" | tr '\n' ' ')"
fi

[[ $(dpkg-deb -f "$deb" Package) == rirezav-ivuzov ]] || finding "the package is not named rirezav-ivuzov"
[[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] || finding "wrong architecture"
[[ -n $(dpkg-deb -f "$deb" Version) ]] || finding "no version"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || finding "no maintainer"
# The libraries' packages come from the programs (dpkg-shlibdeps).
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libxml2 zlib1g qt6-translations-l10n; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || finding "Depends lacks $package: $depends"
done

if [[ $findings -gt 0 ]]; then
  echo "$info" >&2
  exit 1
fi
echo "check-package: $(basename "$deb"): ${#expected[@]} files and the dependencies are in order"
