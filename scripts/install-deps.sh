#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those still missing,
# so that a second run costs a few dpkg queries and nothing more. Packages
# given as arguments are wanted too (scripts/screenshots.sh names its tools).
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own translations (standard buttons, file dialogs) for the editor's
  # languages; the package depends on them too.
  qt6-translations-l10n
  libxml2-dev zlib1g-dev libgl-dev
  python3
  # Desktop integration and the Debian package: the validators the install
  # test runs, and what CPack needs to find the libraries' packages.
  desktop-file-utils shared-mime-info libxml2-utils dpkg-dev file
)
packages+=("$@")

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
