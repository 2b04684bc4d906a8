#!/usr/bin/env bash
# The web edition's benchmark: builds the site, serves a copy of it with a
# bare page beside it on a free port of 127.0.0.1, and prints the start-up,
# gesture and size figures (bench/web/bench_page.py) and Lighthouse 12.2.3's
# scores (from tests/web/package-lock.json) for performance, accessibility
# and best practices.
#   scripts/web/bench-page.sh [runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
scripts/install-deps.sh --tests
scripts/web/build.sh
[ -x tests/web/node_modules/.bin/lighthouse ] || (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -R build-web/site "$work/site"
cp bench/web/bare.html bench/web/bare.mjs "$work/site/"
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server=$!
sleep 1

echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2); $(chromium --version)"
/usr/bin/python3 bench/web/bench_page.py "http://127.0.0.1:$port/" "$work/site" "${1:-15}"

CHROME_PATH=/usr/bin/chromium tests/web/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" --quiet \
    --chrome-flags="--headless=new --no-sandbox" --only-categories=performance,accessibility,best-practices \
    --output=json --output-path="$work/lighthouse.json" >/dev/null
node -e '
const r = require(process.argv[1]);
for (const c of Object.values(r.categories)) console.log(`Lighthouse ${r.lighthouseVersion}, ${c.title}: ${Math.round(c.score * 100)} (goal: >= 95)`);
' "$work/lighthouse.json"
