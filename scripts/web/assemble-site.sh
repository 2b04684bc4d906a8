#!/usr/bin/env bash
# Assembles the web edition's site: the page from web/ and the engine built by
# scripts/web/build.sh, in one folder that any static host serves as it is.
#   scripts/web/assemble-site.sh ENGINE-FOLDER [SITE-FOLDER]
# ENGINE-FOLDER holds zelmor-engine.mjs and zelmor-engine.wasm; the site goes
# to SITE-FOLDER (build-web/site by default), emptied first.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
engine="${1:?usage: assemble-site.sh ENGINE-FOLDER [SITE-FOLDER]}"
site="${2:-$here/build-web/site}"

for f in zelmor-engine.mjs zelmor-engine.wasm; do
    [ -f "$engine/$f" ] || { echo "assemble-site.sh: $engine/$f is missing" >&2; exit 1; }
done

rm -rf "$site"
mkdir -p "$site"
cp -R "$here/web/." "$site/"
cp "$engine/zelmor-engine.mjs" "$engine/zelmor-engine.wasm" "$site/"

version="$(sed -n 's/^project(Zelmor VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
sed -i "s/@ZELMOR_VERSION@/$version/" "$site/index.html"

# The service worker caches every file of the site under a name that changes
# with any of them, so a new site replaces the old one in the cache.
cd "$site"
files=$(find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
stamp=$(cat $files sw.js | sha256sum | cut -c1-16)
list="'./'"
for f in $files; do list="$list, '$f'"; done
sed -i "s|@SITE_VERSION@|$stamp|; s|@SITE_FILES@|$list|" sw.js
echo "$site"
