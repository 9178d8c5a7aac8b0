# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser tests' fixture: the web edition served by the CTest fixture
(site-server), opened in a real browser, and driven as a user drives it, by
control name. What the page is held to (the layout table, the manual's worked
examples) comes from the sources the desktop uses, through test_data_json."""

import contextlib
import json
import os
import signal
import subprocess
import sys
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "browser"))
import axe  # noqa: E402
import browser  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from test_data import spoken_names, test_data  # noqa: E402,F401  (the tests take them from here)

try:
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:  # main() says so and skips
    By = Keys = None

STATE = os.environ.get("VIANDOR_WEB_STATE", "")
SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
ENGINE = os.environ.get("VIANDOR_BROWSER", "chromium")  # one of browser.ENGINES
SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests


def lacks(engine, limitation):
    """Skips a test, or a part of one, in `engine` alone, naming why."""
    return unittest.skipIf(ENGINE == engine, f"{engine}: {limitation}")


def site_url():
    with open(os.path.join(STATE, "url")) as f:
        return f.read().strip()


def site_folder():
    with open(os.path.join(STATE, "site")) as f:
        return f.read().strip()


def intranet_url(name):
    """The site at the host name `name` (as browsing's `intranet` maps it):
    plain HTTP from a host that is not this machine's loopback, as on an
    intranet, which makes no secure context."""
    return site_url().replace("127.0.0.1", name, 1)


def manual_example(pavement, analysis):
    """The manual's worked example with those options ("Option1_1", "Option2_0")."""
    return next(e for e in test_data("manual") if e["options"] == [pavement, analysis])


def worked_example(name, mark="."):
    """The design run of the worked example `name` of tests/worked_examples.h
    ("RigidExample"), shaped as the manual's, every number typed and the
    result shown with the decimal mark `mark`."""
    example = test_data("examples")[name]
    texts = dict(example["texts"])
    return {"options": ["Option1_1" if example["rigid"] else "Option1_0", "Option2_0"],
            "reliability": texts.pop("Combo1"),
            "texts": {control: text.replace(".", mark) for control, text in texts.items()},
            "result": example["design"].replace(".", mark)}


class Server:
    """A test's own server for `folder` (scripts/serve-web with `options`),
    which it stops and starts again on the same address (the same origin,
    whose service worker stays registered)."""

    def __init__(self, folder, *options):
        self.folder, self.options, self.port, self.process = folder, list(options), 0, None

    def start(self):
        self.process = subprocess.Popen([SERVE, self.folder, "--port", str(self.port)] + self.options,
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        self.port = int(self.url.rsplit(":", 1)[1].strip("/"))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()


class Page:
    """Form1 in the browser. With a `frame` (width, height), for a viewport
    narrower than the browser's window can be, the page is opened in a frame
    of that size in CSS pixels, and driven there."""

    def __init__(self, driver, frame=None):
        self.driver = driver
        self.frame = frame

    def open(self, url=None):
        if self.frame:
            # On a page of the site's origin, the server's answer for a file
            # it lacks: on about:blank, once the site has run unframed,
            # WebKitGTK's WebDriver leaves the frame unloaded.
            url = url or site_url()
            self.driver.switch_to.default_content()
            self.driver.get(urllib.parse.urljoin(url, "no-such-file"))
            self.driver.switch_to.frame(self.js(
                "const [url, width, height] = arguments, f = document.createElement('iframe');"
                "f.src = url; f.style.cssText = `border: 0; width: ${width}px; height: ${height}px`;"
                "document.body.style.margin = '0'; document.body.replaceChildren(f); return f;",
                url, *self.frame))
        else:
            self.driver.get(url or site_url())
        # While a page is replaced, Firefox may answer between documents, with none.
        self.wait_for(lambda: self.js("return document.documentElement?.dataset.ready === 'true'"),
                      "the page to start")
        return self

    def resize(self, width, height):
        """Makes the viewport `width` x `height` CSS pixels, as a user resizing
        the window or turning the phone does; the page stays as it is."""
        if self.frame:
            self.driver.switch_to.parent_frame()
            self.js("const f = document.querySelector('iframe');"
                    "f.style.width = `${arguments[0]}px`; f.style.height = `${arguments[1]}px`;", width, height)
            self.driver.switch_to.frame(self.driver.find_element(By.TAG_NAME, "iframe"))
        elif ENGINE == "chromium" and width < browser.NARROWEST["chromium"]:
            browser.emulate_screen(self.driver, width, height)
        else:
            if ENGINE == "chromium":
                browser.end_emulation(self.driver)
            self.driver.set_window_size(width, height)
        # A window is not made narrower than its browser allows.
        narrowest = width if self.frame else max(width, browser.NARROWEST[ENGINE])
        self.wait_for(lambda: self.js("return document.documentElement.clientWidth") <= narrowest, "the resize")

    def arrangement(self):
        """"desktop" or "column"."""
        return self.js("return document.documentElement.dataset.arrangement")

    def axe_violations(self, context=None, disabled=None, exempt=None):
        """What axe-core finds wrong in the page (see tests/browser/axe.py)."""
        return axe.violations(self.driver, context, disabled, exempt)

    def wait_for(self, condition, what, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def box(self, name):
        return self.driver.find_element(By.ID, name)

    def focus_element(self, name):
        """What takes the focus for a control: the box itself, or the radio
        or text field inside it."""
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.matches('input, button') ? e : e.querySelector('input');", name)

    def focused(self):
        """The name of the control that has the focus, or the id of what has it."""
        return self.js("const e = document.activeElement;"
                       "const c = e && e.closest('.control'); return c ? c.id : (e && e.id);")

    def click(self, name):
        self.focus_element(name).click()

    def type(self, name, text):
        field = self.focus_element(name)
        field.click()
        field.clear()
        field.send_keys(text)

    def press(self, *keys):
        # WebKitGTK's WebDriver hands out a stale active element inside a frame.
        focused = self.js("return document.activeElement") if self.frame else self.driver.switch_to.active_element
        focused.send_keys(*keys)

    def choose_reliability(self, label):
        """Opens the list with its arrow and clicks the entry with that exact text."""
        self.driver.find_element(By.CSS_SELECTOR, "#Combo1 .arrow").click()
        # Scrolled to first, as a finger scrolls the list to the entry:
        # WebKitGTK's WebDriver does not scroll inside the list by itself.
        item = self.js("const item = [...document.querySelectorAll('#Combo1 [role=option]')]"
                       ".find((o) => o.textContent === arguments[0]);"
                       "if (item) item.scrollIntoView({ block: 'nearest' }); return item;", label)
        if item is None:
            raise AssertionError(f"no entry {label!r} in the reliability list")
        item.click()

    def shown(self, name):
        """The text a control shows: a field's value, a caption's text."""
        return self.js("const e = document.getElementById(arguments[0]);"
                       "if (e.matches('input')) return e.value;"
                       "if (e.matches('.combo')) return e.querySelector('input').value;"
                       "const c = e.querySelector(':scope > .legend, :scope > span'); return (c || e).textContent;", name)

    def wait_shown(self, name, text):
        """Waits for a control to show `text`: a step of the closed list
        empties the field first and sets the entry a moment later."""
        self.wait_for(lambda: self.shown(name) == text, f"{name} to show {text!r}", 2)

    def warning_box(self):
        """The open warning box as (title, message, button), or None."""
        return self.js("const d = document.getElementById('warning-box'); if (!d.open) return null;"
                       "return [document.getElementById('warning-title').textContent,"
                       "document.getElementById('warning-message').textContent,"
                       "document.getElementById('warning-ok').textContent];")

    def said_by_commands(self):
        """What each command that needs the engine ("Calcular", "Imprimir
        registro", "Copiar registro") says when pressed before the engine has
        started, by its text: on the loading line, and in the live region."""
        said = {}
        for command in self.driver.find_elements(By.CSS_SELECTOR, "[data-needs-engine]"):
            command.click()
            line = lambda: self.js("return [document.getElementById('loading').innerText,"  # noqa: E731
                                   " document.getElementById('announcement').textContent.trim()]")
            self.wait_for(lambda: line()[0] and line()[0] == line()[1], f"{command.text} to say why", 5)
            said[command.text] = line()[0]
        return said

    def run_example(self, example):
        for option in example["options"]:
            self.click(option)
        self.choose_reliability(example["reliability"])
        for name, text in example["texts"].items():
            self.type(name, text)
        self.click("Command1")


@contextlib.contextmanager
def browsing(lang=None, width=1200, height=900, performance_log=False, zoom=1, minimum_font_size=None,
             touch=False, intranet=None):
    """A browser whose viewport is `width` x `height` CSS pixels, as a Page
    not yet opened: a phone's below the narrowest window the browser opens.
    `zoom` is the browser's zoom, as the viewport it leaves: a window of
    `width` pixels zoomed to 200 % shows the page `width / 2` CSS pixels
    wide, each of two device pixels (in Chromium and Firefox; WebKitGTK
    shows it in a frame of that size, its pixels unchanged). `touch`: a
    touch screen of that size, its pointer coarse (Chromium only).
    `intranet`: a host name the browser takes for 127.0.0.1 (see
    intranet_url). The browser is the process's (browser.shared)."""
    if touch and ENGINE != "chromium":
        raise ValueError(f"{ENGINE}: no touch screen is emulated")
    css = (round(width / zoom), round(height / zoom))
    narrow = css[0] < browser.NARROWEST[ENGINE]
    frame = css if ENGINE == "webkitgtk" and (narrow or zoom != 1) else None
    window = (1200, 900) if frame else (width, height)
    settings = {"lang": lang, "performance_log": performance_log}
    if minimum_font_size:
        settings["minimum_font_size"] = minimum_font_size
    if intranet:
        settings["intranet"] = intranet
    with browser.shared(ENGINE, **settings) as driver:
        if ENGINE == "firefox":  # its viewport itself, in CSS pixels of `zoom` device pixels
            driver.set_window_size(*css, scale=zoom if zoom != 1 else None)
        else:
            driver.set_window_size(*window)
        if ENGINE == "chromium" and (window[0] < browser.NARROWEST["chromium"] or touch):
            browser.emulate_screen(driver, *css)
        elif ENGINE == "chromium" and zoom != 1:
            browser.emulate_screen(driver, *css, scale=zoom, mobile=False)
        yield Page(driver, frame)


@contextlib.contextmanager
def opened(url=None, **settings):
    """The page opened at `url` (the site) in a browser with `settings` (see browsing)."""
    with browsing(**settings) as form:
        yield form.open(url)


# A worked example put straight into the controls' elements and calculated
# as a click on "Calcular" does, as one function of the page's own: for
# timings inside the page, and for a browser driven without WebDriver.
CALCULATE_IN_PAGE = """(example) => {
  const set = (id, v) => { (document.querySelector(`#${id} input`) || document.getElementById(id)).value = v; };
  for (const option of example.options) document.querySelector(`#${option} input`).click();
  set('Combo1', example.reliability);
  for (const [name, text] of Object.entries(example.texts)) set(name, text);
  document.getElementById('Command1').click();
  return document.getElementById('Text6').value;
}"""


def calculate_in_page(example):
    """A script that calculates `example` in the page and gives its result."""
    return f"({CALCULATE_IN_PAGE})({json.dumps(example)})"


# What the column is held to wherever it shows.
LEGIBLE = 16  # CSS px: iOS zooms into a field with smaller text
FINGER = 44  # CSS px a side, as phone platforms ask

# Every visible piece of text: [where, font size in px].
SHOWN_TEXTS = """
const out = [], walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
while (walk.nextNode()) {
  const e = walk.currentNode.parentElement;
  if (!walk.currentNode.textContent.trim() || e.closest('[hidden], .visually-hidden, dialog:not([open])')) continue;
  const r = e.getBoundingClientRect();
  if (r.width < 2 || r.height < 2 || getComputedStyle(e).visibility !== 'visible') continue;
  out.push([(e.closest('[id]') || e).id + ' ' + e.textContent.trim().slice(0, 20), parseFloat(getComputedStyle(e).fontSize)]);
}
return out;"""

# What a finger taps, shown now: [where, width, height].
TAP_TARGETS = """
const taps = '#Form1 .option, #Form1 .text, .combo input, .combo .arrow, #Form1 .button, ' +
             '[role=option], #window-close, a[href], #warning-ok';
return [...document.querySelectorAll(taps)].filter((e) => e.getClientRects().length && !e.closest('[hidden]'))
  .map((e) => { const r = e.getBoundingClientRect();
                return [(e.closest('[id]') || e).id + ' ' + e.className, r.width, r.height]; });"""

# Captions cut off in their boxes, and controls drawn over another of the
# same frame (in the column every control has a place of its own).
CLIPPED = """
const out = [];
for (const e of document.querySelectorAll('#Form1 .label, #Form1 .option span, #Form1 .button, #Form1 .legend'))
  if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1) out.push(e.closest('.control').id);
for (const l of document.querySelectorAll('#Form1 .legend')) {
  const r = l.getBoundingClientRect(), f = l.parentElement.getBoundingClientRect();
  if (r.left < f.left || r.right > f.right + 1) out.push(l.parentElement.id);
}
return out;"""
OVERLAPS = """
const out = [], controls = [...document.querySelectorAll('#Form1 .control')];
const holder = (e) => e.parentElement.closest('.frame, #Form1');
for (const a of controls) for (const b of controls) {
  if (a === b || a.id > b.id || holder(a) !== holder(b)) continue;
  const r = a.getBoundingClientRect(), s = b.getBoundingClientRect();
  const w = Math.min(r.right, s.right) - Math.max(r.left, s.left), h = Math.min(r.bottom, s.bottom) - Math.max(r.top, s.top);
  if (w > 1 && h > 1) out.push([a.id, b.id]);
}
return out;"""


def too_small(sizes, least):
    return [entry for entry in sizes if min(entry[1:]) < least - 0.01]


class ColumnChecks:
    """What holds wherever the page shows the column."""

    def assert_column_fits_reads_and_taps(self, form):
        self.assertEqual(form.arrangement(), "column")
        self.assertLessEqual(form.js("return document.documentElement.scrollWidth"),
                             form.js("return document.documentElement.clientWidth"))
        self.assertEqual(too_small(form.js(SHOWN_TEXTS), LEGIBLE), [])
        self.assertEqual(too_small(form.js(TAP_TARGETS), FINGER), [])
        self.assertEqual(form.js(CLIPPED), [])
        self.assertEqual(form.js(OVERLAPS), [])

    def state(self, form):
        """What a change of arrangement must keep."""
        names = [row["name"] for row in test_data("layout")["controls"]]
        return {
            "shown": [form.shown(name) for name in names],
            "options": [form.focus_element(n).is_selected() for n in ("Option1_0", "Option1_1", "Option2_0", "Option2_1")],
            "list open": form.focus_element("Combo1").get_attribute("aria-expanded"),
            "focus": form.focused(),
        }


class PageTest(unittest.TestCase):
    """Tests on one browser for the whole class, with the class's SETTINGS
    (see browsing), each on a freshly opened page."""

    SETTINGS = {}

    @classmethod
    def setUpClass(cls):
        cls.browser = browsing(**cls.SETTINGS)
        cls.form = cls.browser.__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)

    def setUp(self):
        self.form.open()


class TimedResult(unittest.TextTestResult):
    """Says how long each test took, to see where a run's time goes."""

    def startTest(self, test):
        self.started = time.monotonic()
        super().startTest(test)

    def stopTest(self, test):
        super().stopTest(test)
        self.stream.writeln(f"  {time.monotonic() - self.started:.1f} s: {test.id()}")


def main():
    """Runs the calling test module, or skips it where there is no browser."""
    why = browser.missing(ENGINE)
    if why:
        print(f"skipped: {why}")
        sys.exit(SKIP)
    # CTest's timeout stops the test by SIGTERM: an exit, so that its
    # browsers are quit on the way out.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit("terminated"))
    unittest.main(module="__main__", verbosity=2,
                  testRunner=unittest.TextTestRunner(resultclass=TimedResult, verbosity=2))
