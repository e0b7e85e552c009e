#!/usr/bin/env bash
# For developers, not CI: installs a package made by scripts/package.sh into a
# clean Debian 12 root made with debootstrap, with apt resolving its
# dependencies from Debian's mirror as apt is set up here, and starts both
# programs there: rirezav-profile --help and the editor on the offscreen
# platform, quitting once its window is shown.
#   scripts/try-package.sh PACKAGE.deb [ROOT]
# ROOT (default build/debian12-root) is made once and kept for later runs.
# Needs root (or sudo), debootstrap and the network to Debian's mirror.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "${1:?usage: $0 PACKAGE.deb [ROOT]}")
chroot_dir=${2:-$root/build/debian12-root}
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

if ! command -v debootstrap >/dev/null; then
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends debootstrap
fi

# The mirror apt already uses here.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 2>/dev/null | grep -v security | sort -u | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian/}

if [[ ! -x $chroot_dir/usr/bin/apt-get ]]; then
  echo "Making a Debian 12 root in $chroot_dir from $mirror" >&2
  "${sudo[@]}" debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror"
fi

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    "${sudo[@]}" umount "${mounted[i]}" || true
  done
}
trap cleanup EXIT
for fs in proc sys dev; do
  "${sudo[@]}" mount --bind "/$fs" "$chroot_dir/$fs"
  mounted+=("$chroot_dir/$fs")
done
"${sudo[@]}" cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
"${sudo[@]}" cp "$deb" "$chroot_dir/tmp/"
in_root() { "${sudo[@]}" chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "/tmp/$(basename "$deb")"

echo "--- rirezav-profile --help" >&2
in_root rirezav-profile --help
echo "--- rirezav-profile new, then validate" >&2
in_root sh -c 'rirezav-profile new --version 5.0.0 -o /tmp/site.xml && rirezav-profile validate /tmp/site.xml'
echo "--- rirezav-ivuzov on the offscreen platform" >&2
in_root sh -c 'export XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=offscreen RIREZAV_QUIT_WHEN_SHOWN=1; rirezav-ivuzov' 
echo "--- the file type and the desktop entry" >&2
in_root sh -c 'test -f /usr/share/mime/application/x-rirezav-profile+xml.xml || echo "(shared-mime-info is not installed: no file type database)"'
in_root sh -c 'man -w rirezav-profile 2>/dev/null || ls /usr/share/man/man1/rirezav-*'
echo "try-package: both programs started in a clean Debian 12 root" >&2
