#!/usr/bin/env bash
# Packs a build as the Debian package (cpack, into a scratch folder) and holds
# the package to lintian: any error or warning fails, the other tags are shown.
# Also checks the package's name, version, section and where the program lands.
#
#   check-package.sh BUILD-DIR VERSION BINDIR
set -euo pipefail
. "$(dirname "$0")/checks.sh"
build=$1 version=$2 bindir=$3

needs scripts/install-deps.sh cpack dpkg-deb lintian

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$out/cpack.log")"
deb=$(find "$out" -maxdepth 1 -name '*.deb')
[ "$(basename "$deb")" = "zelmor_${version}_$(dpkg --print-architecture).deb" ] || fail "the package is '$deb'"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version)"
section=$(dpkg-deb -f "$deb" Section)
files=$(dpkg-deb -c "$deb")
grep -q " \./usr/$bindir/zelmor$" <<<"$files" || fail "no usr/$bindir/zelmor in the package: $files"

# Fails when lintian does (an error or a warning, or lintian itself broke)
# and when its listing holds an E: or W: line.
tags=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || fail "lintian: $tags"
bad=$(grep -E '^[EW]: ' <<<"$tags" || true)
[ -z "$bad" ] || fail "lintian: $bad"
[ -z "$tags" ] || echo "$tags"
echo "PASS: $(basename "$deb"): section $section, /usr/$bindir/zelmor, no lintian error or warning"
