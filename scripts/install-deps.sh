#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and
# any further packages named as arguments, only those that are missing; runs
# apt-get update once when something is.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
    xvfb xauth openbox x11-utils xdotool x11-apps imagemagick
    fonts-liberation2 poppler-utils
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca
    clang libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream libxml2-utils shared-mime-info lintian man-db
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
