# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Cold load of the web edition to its first calculated result in headless
Chromium (a fresh profile each run: nothing cached, no service worker),
against a blank page from the same server; prints the medians in ms.
    /usr/bin/python3 bench/web_load.py SITE_FOLDER [runs]"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "browser"))
import browser  # noqa: E402

# The flexible worked example, typed straight into the fields and calculated
# as the button's click does, the moment the page is ready.
FIRST_RESULT = """
const done = arguments[arguments.length - 1];
const go = () => {
  const start = performance.now();
  const set = (id, v) => { (document.querySelector(`#${id} input`) || document.getElementById(id)).value = v; };
  document.querySelector('#Option1_0 input').click();
  set('Combo1', '95 %  Zr=-1.645'); set('Text2', '0.35'); set('Text3', '4.2'); set('Text4', '2.3');
  set('Text5', '5000'); set('Text7', '5000000');
  document.getElementById('Command1').click();
  const calculate = performance.now() - start;
  done([performance.getEntriesByName('viandor-ready')[0].startTime + calculate,
        document.getElementById('Text6').value]);
};
if (document.documentElement.dataset.ready) go();
else new PerformanceObserver(go).observe({ entryTypes: ['mark'] });
"""

LOADED = """
const done = arguments[arguments.length - 1];
const report = () => done(performance.getEntriesByType('navigation')[0].loadEventEnd);
if (document.readyState === 'complete') setTimeout(report, 0); else addEventListener('load', () => setTimeout(report, 0));
"""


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
        viandor, blank = [], []
        for _ in range(runs):
            with browser.chromium() as driver:
                driver.get(url)
                took, result = driver.execute_async_script(FIRST_RESULT)
                assert result == "4.98", result
                viandor.append(took)
            with browser.chromium() as driver:
                driver.get(url + "blank.html")
                blank.append(driver.execute_async_script(LOADED))
        v, b = statistics.median(viandor), statistics.median(blank)
        print(f"cold load to the first result: {v:.0f} ms; blank page loaded: {b:.0f} ms; difference {v - b:.0f} ms")
    finally:
        server.terminate()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
