# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Firefox driven through WebDriver BiDi, the protocol it speaks itself
(Debian ships no geckodriver), behind the few calls of Selenium's WebDriver
that the page tests and the screenshots make: the same test bodies drive it
as they drive Chromium and WebKitGTK. Python's standard library alone (the
session: bidi_session.py), with Selenium's own exceptions where it is
installed, so that a test expecting one catches it here too."""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from bidi_session import Session
from bidi_session import error as _error

FIREFOX = next((path for path in ("/usr/bin/firefox-esr", "/usr/bin/firefox") if os.path.exists(path)), None)

# Keys held, as WebDriver's key strings name them: typed with another key
# until typed again, or until the string ends.
_MODIFIERS = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}
_NULL = "\ue000"

# Firefox's BiDi keys reach the page (keydown, keypress, keyup, trusted) but
# do not run a control's activation: Enter and Space on a focused button, or
# Space on a check box or radio, click nothing. Around such a key the page is
# watched, and where the key reached such a control uncancelled and no click
# followed, the control is clicked, as the browser does for a real key.
_ACTIVATION_KEYS = {"\ue006": "Enter", "\ue007": "Enter", " ": " ", "\ue00d": " "}
_WATCH_ACTIVATION = """
const [key] = arguments, state = {target: null, clicked: false};
const buttons = 'button, input[type=button], input[type=submit], input[type=reset]';
const activates = (e) => e.key === key && e.target.matches && (key === 'Enter'
  ? e.type === 'keypress' && e.target.matches(buttons)
  : e.type === 'keyup' && e.target.matches(`${buttons}, input[type=checkbox], input[type=radio]`));
const seen = (e) => { if (!e.defaultPrevented && activates(e)) state.target = e.target; };
const clicked = () => { state.clicked = true; };
addEventListener('keypress', seen); addEventListener('keyup', seen); addEventListener('click', clicked, true);
window.__viandorActivate = () => {
  removeEventListener('keypress', seen); removeEventListener('keyup', seen);
  removeEventListener('click', clicked, true); delete window.__viandorActivate;
  if (state.target && !state.clicked && state.target.isConnected && !state.target.disabled) state.target.click();
};"""


class Element:
    """An element of the page, as Selenium's WebElement answers for it."""

    def __init__(self, driver, shared_id):
        self.driver, self.id = driver, shared_id

    def _js(self, body, *args):
        return self.driver.execute_script(f"const e = arguments[0]; {body}", self, *args)

    def __eq__(self, other):
        return isinstance(other, Element) and other.id == self.id

    def __hash__(self):
        return hash(self.id)

    @property
    def tag_name(self):
        return self._js("return e.localName")

    @property
    def text(self):
        return self._js("return e.innerText.trim()")

    @property
    def rect(self):
        """The box in the document, as WebDriver's Get Element Rect gives it."""
        return self._js("const r = e.getBoundingClientRect();"
                        "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height}")

    def get_attribute(self, name):
        return self._js("return e.getAttribute(arguments[1])", name)

    def is_displayed(self):
        return self._js("return e.checkVisibility({visibilityProperty: true, opacityProperty: true})"
                        " && e.getClientRects().length > 0")

    def is_enabled(self):
        return self._js("return !e.matches(':disabled')")

    def is_selected(self):
        return self._js("return !!(e.checked || e.selected)")

    def find_element(self, by, value):
        return self.driver._find(by, value, self, True)

    def find_elements(self, by, value):
        return self.driver._find(by, value, self, False)

    def click(self):
        """WebDriver's Element Click: scrolled into view, refused where
        something else would take the click, then pressed at its centre with
        the mouse."""
        point = self._js(
            "if (!e.checkVisibility() || !e.getClientRects().length) return 'hidden';"
            "let r = e.getClientRects()[0];"
            "if (r.bottom <= 0 || r.right <= 0 || r.top >= innerHeight || r.left >= innerWidth) {"
            "  e.scrollIntoView({block: 'end', inline: 'nearest'}); r = e.getClientRects()[0]; }"
            "const x = Math.floor((Math.max(r.left, 0) + Math.min(r.right, innerWidth)) / 2);"
            "const y = Math.floor((Math.max(r.top, 0) + Math.min(r.bottom, innerHeight)) / 2);"
            "const hit = document.elementFromPoint(x, y);"
            "const ours = hit && (e.contains(hit) || [...(e.labels || [])].some((l) => l.contains(hit)));"
            "return ours ? [x, y] : (hit ? hit.outerHTML.slice(0, 80) : 'nothing');")
        if point == "hidden":
            raise _error("ElementNotInteractableException", "the element is not shown")
        if isinstance(point, str):
            raise _error("ElementClickInterceptedException", f"the click would land on {point}")
        self.driver._perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": point[0], "y": point[1], "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    def clear(self):
        """WebDriver's Element Clear: focused, emptied as a user's edit
        announces it, and left."""
        self._js("e.focus(); e.value = '';"
                 "e.dispatchEvent(new Event('input', {bubbles: true}));"
                 "e.dispatchEvent(new Event('change', {bubbles: true})); e.blur();")

    def send_keys(self, *keys):
        """WebDriver's Element Send Keys: the focus given to the element, the
        caret put at the end of its text, then the keys typed."""
        self._js("if (document.activeElement !== e) { e.focus();"
                 "  try { e.setSelectionRange(e.value.length, e.value.length); } catch (_) {} }")
        self.driver._type("".join(keys))


class _SwitchTo:
    """Only the top-level page: the tests frame a page in WebKitGTK alone."""

    def __init__(self, driver):
        self.driver = driver

    @property
    def active_element(self):
        return self.driver.execute_script("return document.activeElement")

    def default_content(self):
        pass

    def frame(self, frame):
        raise NotImplementedError("frames are not driven in Firefox")

    parent_frame = frame


class Firefox:
    """Firefox (headless) in a fresh profile holding `prefs`, on one BiDi
    session, driven through the calls of Selenium's WebDriver the tests make.
    quit() ends it."""

    def __init__(self, prefs=None, width=1200, height=900):
        self.profile = tempfile.mkdtemp(prefix="viandor-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in (prefs or {}).items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        log = open(os.path.join(self.profile, "firefox.log"), "w+")
        # Port 0: Firefox takes a free one and says which on its standard error.
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port", "0",
             "--width", str(width), "--height", str(height), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=log)
        try:
            url = self._listening(log)
            self.session = Session(url)
            self.context = self.session.command("browsingContext.getTree")["contexts"][0]["context"]
            self.set_window_size(width, height)
        except BaseException:
            self.quit()
            raise
        finally:
            log.close()
        self.switch_to = _SwitchTo(self)

    def _listening(self, log, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            log.seek(0)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", log.read())
            if found:
                return found.group(1)
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        log.seek(0)
        raise RuntimeError("Firefox did not open its WebDriver BiDi port:\n" + log.read()[-2000:])

    def quit(self):
        if getattr(self, "session", None):
            try:
                self.session.command("browser.close")
            except Exception:  # it may be gone already
                pass
            self.session.ws.close()
            self.session = None
        else:  # started, but never reached: nothing asks it to close
            self.process.terminate()
        if self.process.poll() is None:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _command(self, method, **params):
        return self.session.command(method, context=self.context, **params)

    def _perform(self, *actions):
        self._command("input.performActions", actions=list(actions))

    def _type(self, text):
        """WebDriver's keys: a modifier held until typed again or the end;
        an activation key alone is followed by its click (see above)."""
        held, steps = [], []

        def perform():
            if steps:
                self._perform({"type": "key", "id": "keyboard", "actions": steps[:]})
                steps.clear()

        for key in text:
            if key == _NULL or (key in _MODIFIERS and key in held):
                for up in (held if key == _NULL else [key]):
                    steps.append({"type": "keyUp", "value": up})
                held = [] if key == _NULL else [k for k in held if k != key]
            elif key in _MODIFIERS:
                held.append(key)
                steps.append({"type": "keyDown", "value": key})
            elif key in _ACTIVATION_KEYS and not held:
                perform()
                self.execute_script(_WATCH_ACTIVATION, _ACTIVATION_KEYS[key])
                steps += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
                perform()
                self.execute_script("window.__viandorActivate?.()")
            else:
                steps += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        steps += [{"type": "keyUp", "value": key} for key in reversed(held)]
        perform()

    # Scripts: Selenium's values in, Selenium's values out.

    def _local(self, value):
        if isinstance(value, Element):
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._local(v) for v in value]}
        if isinstance(value, dict):
            return {"type": "object", "value": [[str(k), self._local(v)] for k, v in value.items()]}
        raise TypeError(f"cannot pass {value!r} to a script")

    def _remote(self, value):
        kind, inner = value["type"], value.get("value")
        if kind in ("undefined", "null"):
            return None
        if kind == "number" and isinstance(inner, str):  # NaN, -0, Infinity
            return float(inner)
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [self._remote(v) for v in inner or []]
        if kind in ("object", "map"):
            return {(k if isinstance(k, str) else self._remote(k)): self._remote(v) for k, v in inner or []}
        if kind == "node":
            return Element(self, value["sharedId"])
        return inner

    def _call(self, declaration, args, await_promise):
        answer = self._command("script.callFunction", functionDeclaration=declaration, awaitPromise=await_promise,
                               arguments=[self._local(a) for a in args], target={"context": self.context},
                               resultOwnership="none")
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise _error("JavascriptException", f"{details.get('text')} (line {details.get('lineNumber')})")
        return self._remote(answer["result"])

    def execute_script(self, script, *args):
        return self._call(f"function () {{\n{script}\n}}", args, False)

    def execute_async_script(self, script, *args):
        return self._call("function (...args) { return new Promise((done) => {"
                          f" (function () {{\n{script}\n}}).apply(this, [...args, done]); }}); }}", args, True)

    # Navigation, the window and what is found in the page.

    def get(self, url):
        self._command("browsingContext.navigate", url=url, wait="complete")

    @property
    def title(self):
        return self.execute_script("return document.title")

    @property
    def current_url(self):
        return self.execute_script("return location.href")

    def set_window_size(self, width, height, scale=None):
        """The viewport, in CSS pixels of `scale` device pixels (the
        browser's zoom, as Chromium's emulation gives it)."""
        self._command("browsingContext.setViewport", viewport={"width": width, "height": height},
                      devicePixelRatio=scale)

    def set_language(self, lang):
        """The user's language as the page reads it (navigator.language and
        JavaScript's default locale), or the browser's own for None."""
        self.session.command("emulation.setLocaleOverride", locale=lang, contexts=[self.context])

    _FINDERS = {"id": "[document.getElementById(v)].filter(Boolean)",
                "css selector": "[...root.querySelectorAll(v)]",
                "tag name": "[...root.getElementsByTagName(v)]",
                "class name": "[...root.getElementsByClassName(v)]"}

    def _find(self, by, value, within, one):
        root = "arguments[1]" if within else "document"
        body = f"const v = arguments[0], root = {root}; return {self._FINDERS[by]}"
        if within and by == "id":
            body = "const v = arguments[0]; return [...arguments[1].querySelectorAll(`#${CSS.escape(v)}`)]"
        found = self.execute_script(body, value, *([within] if within else []))
        if one:
            if not found:
                raise _error("NoSuchElementException", f"no element {by}={value!r}")
            return found[0]
        return found

    def find_element(self, by, value):
        return self._find(by, value, None, True)

    def find_elements(self, by, value):
        return self._find(by, value, None, False)

    # Pictures and print.

    def get_screenshot_as_png(self):
        return base64.b64decode(self._command("browsingContext.captureScreenshot")["data"])

    def save_screenshot(self, path):
        with open(path, "wb") as f:
            f.write(self.get_screenshot_as_png())
        return True

    def print_page(self, options=None):
        """The page printed to PDF, base64-encoded: Selenium's PrintOptions
        name their settings as BiDi's print does."""
        return self._command("browsingContext.print", **(options.to_dict() if options else {}))["data"]
