"""The web edition's figures, in one run of headless Chromium on localhost:
navigation to a sheet that answers against a bare page that fetches the same
bytes, a gesture's work to the laid-out sheet, and the site's gzipped size."""

import gzip
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser  # noqa: E402

url, site, runs = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 15

browser = Browser()
try:
    browser.cdp("Network.enable")
    browser.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    browser.cdp("Network.setBypassServiceWorker", {"bypass": True})

    def ready_ms(page):
        browser.open(url + page)
        return browser.js("return performance.getEntriesByName('sheet-ready')[0].startTime")

    sheet, bare = [], []
    ready_ms("")  # the first load compiles nothing that the others do not
    for _ in range(runs):  # taking turns, so that the machine's load falls on both
        sheet.append(ready_ms(""))
        bare.append(ready_ms("bare.html"))
    s, b = statistics.median(sheet), statistics.median(bare)
    print(f"Navigation to a sheet that answers: {s:.0f} ms (median of {runs}); bare page with the same bytes: "
          f"{b:.0f} ms; ratio {s / b:.2f} (goal: <= 300 ms and <= 1.5x)")

    browser.open(url)
    gestures = browser.js("""
        const out = [];
        const names = ['SSila', 'SKondycja', 'SWalkabronia', 'SPlywanie'];
        for (let i = 0; i < 200; i++) {
          const b = document.getElementById(names[i % 4] + (i % 8 < 4 ? '-more' : '-less'));
          const t0 = performance.now();
          b.click();
          document.getElementById('sheet').getBoundingClientRect();
          document.body.offsetHeight;
          out.push(performance.now() - t0);
        }
        out.sort((a, b) => a - b);
        return [out[100], out[189]];""")
    print(f"A gesture to the laid-out sheet (script, style, layout): median {gestures[0]:.2f} ms, "
          f"95th percentile {gestures[1]:.2f} ms (goal: <= 8 ms)")
finally:
    browser.close()

total = sum(len(gzip.compress(f.read_bytes(), 9)) for f in site.rglob("*") if f.is_file()
            and f.name not in ("bare.html", "bare.mjs"))
print(f"The site gzipped, file by file: {total / 1024:.0f} KB (goal: <= 250 KB)")
