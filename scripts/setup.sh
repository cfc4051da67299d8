#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lindora needs.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    librsvg2-bin
    fonts-comic-neue fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
    libgtest-dev
    xvfb xdotool x11-utils x11-apps x11-xserver-utils
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
