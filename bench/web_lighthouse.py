# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web edition as Lighthouse measures it: its mobile preset (a mid-range
phone on a slow 4G network, the processor slowed four times, all simulated)
on a plain static server, Python's http.server on 127.0.0.1, each run a cold
load in headless Chromium. Per run: the largest contentful paint and its
element, the cumulative layout shift, the total blocking time, the first
contentful paint and the performance score; then the medians. The aims:
LCP at most 1.2 s, CLS at most 0.01 in every run, TBT at most 100 ms,
performance 100. Lighthouse comes from scripts/install-deps
(.cache/node-tools).
    /usr/bin/python3 bench/web_lighthouse.py SITE_FOLDER [runs]   (default 3)"""

import json
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "browser"))
import browser  # noqa: E402

LIGHTHOUSE = os.path.join(here, "..", ".cache", "node-tools", "node_modules", "lighthouse", "cli", "index.js")
CHROMIUM = "/usr/bin/chromium"
AIMS = "aims: median LCP <= 1.2 s, CLS <= 0.01 in every run, median TBT <= 100 ms, performance 100"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def serve(site):
    """Python's own static server on the site, and its address once it answers."""
    port = free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", site],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    url = f"http://127.0.0.1:{port}/"
    for _ in range(100):
        try:
            urllib.request.urlopen(url).close()
            return server, url
        except OSError:
            time.sleep(0.1)
    server.terminate()
    raise RuntimeError("http.server did not start")


# The element of the page's largest contentful paint, as the browser
# reports it, once the page has started.
LARGEST = """
const done = arguments[arguments.length - 1];
const name = (e) => `${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''}${[...e.classList].map((c) => '.' + c).join('')}`;
const report = () => new PerformanceObserver((list) => {
  const e = list.getEntries().at(-1).element;
  done(e ? `${name(e)} "${e.textContent.trim().slice(0, 40)}"` : '(removed)');
}).observe({ type: 'largest-contentful-paint', buffered: true });
const ready = () => document.documentElement.dataset.ready === 'true' ? report() : setTimeout(ready, 50);
ready();
"""


def largest_element(url):
    """The largest contentful paint's element on the screen Lighthouse's
    mobile preset emulates (412 x 823 CSS px, 1.75 device pixels each, touch).
    Lighthouse 12.2.3 names it itself, but not from this Chromium's traces
    (its TraceElements gatherer fails on them), so the browser is asked."""
    with browser.start("chromium") as driver:
        browser.emulate_screen(driver, 412, 823, scale=1.75)
        driver.get(url)
        return driver.execute_async_script(LARGEST)


def run(url, folder, element):
    report = os.path.join(folder, "report.json")
    subprocess.run(["node", LIGHTHOUSE, url, "--quiet", "--only-categories=performance",
                    "--output=json", f"--output-path={report}",
                    "--chrome-flags=--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage"],
                   env={**os.environ, "CHROME_PATH": CHROMIUM}, check=True)
    with open(report) as f:
        result = json.load(f)
    audits = result["audits"]
    return {
        "lcp": audits["largest-contentful-paint"]["numericValue"] / 1000,
        "element": element,
        "cls": audits["cumulative-layout-shift"]["numericValue"],
        "tbt": audits["total-blocking-time"]["numericValue"],
        "fcp": audits["first-contentful-paint"]["numericValue"] / 1000,
        "score": round(result["categories"]["performance"]["score"] * 100),
    }


def main():
    site, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 3
    if not os.path.exists(LIGHTHOUSE):
        print("Lighthouse skipped: not installed (scripts/install-deps)")
        return
    server, url = serve(site)
    results = []
    try:
        element = largest_element(url)
        with tempfile.TemporaryDirectory(prefix="viandor-lighthouse-") as folder:
            for i in range(runs):
                r = run(url, folder, element)
                results.append(r)
                print(f"  run {i + 1}: LCP {r['lcp']:.2f} s ({r['element']}), CLS {r['cls']:.3f},"
                      f" TBT {r['tbt']:.0f} ms, FCP {r['fcp']:.2f} s, performance {r['score']}", flush=True)
    finally:
        server.terminate()
        server.wait()
    median = lambda key: statistics.median(r[key] for r in results)  # noqa: E731
    print(f"Lighthouse, mobile, median of {runs}: LCP {median('lcp'):.2f} s, CLS {max(r['cls'] for r in results):.3f}"
          f" at most, TBT {median('tbt'):.0f} ms, FCP {median('fcp'):.2f} s, performance {median('score'):.0f}"
          f" ({AIMS}; load average {os.getloadavg()[0]:.1f})")


if __name__ == "__main__":
    main()
