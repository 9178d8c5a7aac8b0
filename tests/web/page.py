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
import subprocess
import sys
import time
import unittest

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


def manual_example(pavement, analysis):
    """The manual's worked example with those options ("Option1_1", "Option2_0")."""
    return next(e for e in test_data("manual") if e["options"] == [pavement, analysis])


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
            self.driver.switch_to.default_content()
            self.driver.get("about:blank")
            self.driver.switch_to.frame(self.js(
                "const [url, width, height] = arguments, f = document.createElement('iframe');"
                "f.src = url; f.style.cssText = `border: 0; width: ${width}px; height: ${height}px`;"
                "document.body.style.margin = '0'; document.body.append(f); return f;",
                url or site_url(), *self.frame))
        else:
            self.driver.get(url or site_url())
        self.wait_for(lambda: self.js("return document.documentElement.dataset.ready === 'true'"),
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
        self.box("Combo1").find_element(By.CLASS_NAME, "arrow").click()
        for item in self.box("Combo1").find_elements(By.CSS_SELECTOR, "[role=option]"):
            if self.js("return arguments[0].textContent", item) == label:
                # As a finger scrolls the list to the entry first: WebKitGTK's
                # WebDriver does not scroll inside the list by itself.
                self.js("arguments[0].scrollIntoView({ block: 'nearest' })", item)
                item.click()
                return
        raise AssertionError(f"no entry {label!r} in the reliability list")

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
def opened(lang=None, width=1200, height=900, performance_log=False, url=None, zoom=1, minimum_font_size=None,
           touch=False):
    """The page in a fresh browser whose viewport is `width` x `height` CSS
    pixels: a phone's below the narrowest window the browser opens. `zoom`
    is the browser's zoom, as the viewport it leaves: a window of `width`
    pixels zoomed to 200 % shows the page `width / 2` CSS pixels wide, each
    of two device pixels (in Chromium; WebKitGTK shows it in a frame of that
    size, its pixels unchanged). `touch`: a touch screen of that size, its
    pointer coarse (Chromium only)."""
    css = (round(width / zoom), round(height / zoom))
    narrow = css[0] < browser.NARROWEST[ENGINE]
    frame = css if ENGINE == "webkitgtk" and (narrow or zoom != 1) else None
    window = (1200, 900) if frame else (width, height)
    with browser.start(ENGINE, lang=lang, width=window[0], height=window[1], performance_log=performance_log,
                       **({"minimum_font_size": minimum_font_size} if minimum_font_size else {})) as driver:
        if ENGINE == "chromium" and zoom != 1:
            browser.emulate_screen(driver, *css, scale=zoom, mobile=False)
        if touch:
            browser.emulate_screen(driver, *css)
        yield Page(driver, frame).open(url)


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


class PageTest(unittest.TestCase):
    """Tests on one browser for the whole class, each on a freshly opened page."""

    @classmethod
    def setUpClass(cls):
        cls.browser = opened()
        cls.form = cls.browser.__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)

    def setUp(self):
        self.form.open()


def main():
    """Runs the calling test module, or skips it where there is no browser."""
    why = browser.missing(ENGINE)
    if why:
        print(f"skipped: {why}")
        sys.exit(SKIP)
    unittest.main(module="__main__", verbosity=2)
