#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lindora needs.
# As root it installs them with apt-get, otherwise through sudo. When it cannot
# (not root and no sudo, or sudo refused), it names the missing packages and the
# one command to run as root, and stops with status 2.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    librsvg2-bin
    fonts-comic-neue fonts-urw-base35 fonts-vollkorn fonts-liberation2 fonts-dejavu-core
    libgtest-dev
    xvfb xdotool x11-utils x11-apps x11-xserver-utils
    weston qt6-wayland
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() { # the reason
    {
        echo "setup: $1; these packages are missing:"
        printf '    %s\n' "${missing[@]}"
        echo "Run this as root, then run the setup again:"
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 2
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || cannot_install "not root, and sudo is not installed"
    sudo -v || cannot_install "sudo refused"
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq || cannot_install "apt-get update failed"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || cannot_install "apt-get install failed"
