#!/usr/bin/env bash
# Installs the Debian packages the Windows build, its installer and its tests
# under Wine need, only those that are missing. The installer starts from a
# 32-bit stub, so Wine needs its 32-bit half (the i386 architecture).
set -euo pipefail

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build cmake dpkg-dev patch
    googletest nsis zip unzip
    # the host Qt: its moc, rcc and uic build the Windows Qt and the program
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    wine wine64 wine32:i386 fonts-wine
    xvfb xauth openbox xdotool imagemagick poppler-utils
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
updated=""
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    $sudo apt-get update -qq
    updated=1
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
[ -n "$updated" ] || $sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
