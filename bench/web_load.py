# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web edition in real browsers, side by side in one run: Chromium
(headless) and WebKitGTK (on the X display given). For each, the cold load
to the first calculated result (a fresh profile each run: nothing cached, no
service worker) against a blank page from the same server, and the longest
flexible and rigid "Calcular" through the page (the click's whole handler:
copying the controls in, the calculation, the redraw). Prints medians, in
milliseconds.
    /usr/bin/python3 bench/web_load.py SITE_FOLDER [runs]"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
os.environ.setdefault("VIANDOR_TEST_DATA", f"node {here}/../build/web/tests/test_data_json.js")
import page  # noqa: E402
import browser  # noqa: E402  (tests/browser, on the path page puts it)

# An example typed straight into the fields and calculated as the button's
# click does, the moment the page is ready; returns when, after the page's
# start, the result was shown, and the result.
FIRST_RESULT = """
const [example, done] = [arguments[0], arguments[arguments.length - 1]];
const go = () => {
  const start = performance.now();
  const result = (%s)(example);
  const calculate = performance.now() - start;
  done([performance.getEntriesByName('viandor-ready')[0].startTime + calculate, result]);
};
if (document.documentElement.dataset.ready) go();
else new PerformanceObserver(go).observe({ entryTypes: ['mark'] });
""" % page.CALCULATE_IN_PAGE

LOADED = """
const done = arguments[arguments.length - 1];
const report = () => done(performance.getEntriesByType('navigation')[0].loadEventEnd);
if (document.readyState === 'complete') setTimeout(report, 0); else addEventListener('load', () => setTimeout(report, 0));
"""

CLICKS = """
const button = document.getElementById('Command1'), times = [];
for (let i = 0; i < arguments[0]; ++i) {
  const start = performance.now();
  button.click();
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
return [times[times.length >> 1], document.getElementById('Text6').value];
"""


def measure(engine, url, runs, first, longest):
    page.ENGINE = engine
    loads, blanks = [], []
    for _ in range(runs):
        with browser.start(engine) as driver:
            driver.get(url)
            took, result = driver.execute_async_script(FIRST_RESULT, first)
            assert result == first["result"], result
            loads.append(took)
        with browser.start(engine) as driver:
            driver.get(url + "blank.html")
            blanks.append(driver.execute_async_script(LOADED))
    searches = {}
    with page.opened(url=url) as form:
        for example in longest:
            form.open(url)
            form.run_example(example)
            median, result = form.js(CLICKS, 50)
            assert result == example["result"], result
            searches[example["name"]] = median
    load, blank = statistics.median(loads), statistics.median(blanks)
    print(f"{engine:10} cold load to the first result {load:6.0f} ms (blank page {blank:4.0f} ms);"
          f" longest Calcular: flexible {searches['flexible']:.2f} ms, rigid {searches['rigid']:.2f} ms")


def main():
    site, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10
    root = tempfile.mkdtemp(prefix="viandor-bench-")
    shutil.copytree(site, os.path.join(root, "site"))
    with open(os.path.join(root, "site", "blank.html"), "w") as f:
        f.write("<!DOCTYPE html><title>blank</title>")
    server = subprocess.Popen([os.path.join(here, "..", "scripts", "serve-web"), os.path.join(root, "site")],
                              stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().strip()
        first = next(e for e in page.test_data("manual") if e["options"][0] == "Option1_0")
        longest = page.test_data("longest")
        for engine in browser.ENGINES:
            if browser.missing(engine):
                print(f"{engine:10} skipped: {browser.missing(engine)}")
                continue
            measure(engine, url, runs, first, longest)
    finally:
        server.terminate()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
