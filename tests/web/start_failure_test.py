# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A page that cannot start says so: with any of its scripts or the engine's
WebAssembly missing from the server or blocked on the way, a host that
answers with its home page instead or forbids WebAssembly by its own
policy, or a browser without WebAssembly, the page shows above the window,
within seconds, in Spanish, why and what to do, as an alert, legible, and
nothing is left claiming to load; "Calcular", "Imprimir registro" and
"Copiar registro" then say why they do nothing. Without JavaScript the
noscript text shows above the window, in the same style."""

import os
import re
import unittest

import page

WASM = "viandor-engine.wasm"
FAILED = "Viandor no pudo iniciarse."
WHAT_TO_DO = "Qué hacer: vuelva a cargar la página."


def page_scripts():
    """Every script of the site the page loads, at once or once its window
    is drawn: all but the one that reports the failure and the service
    worker."""
    return sorted(name for name in os.listdir(page.site_folder())
                  if name.endswith(".js") and name not in ("start-failure.js", "service-worker.js"))


def luminance(css):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(int(v)) for v in re.findall(r"\d+", css)[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


class StartFailure(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = page.browsing()
        cls.form = cls.browser.__enter__()
        cls.addClassCleanup(cls.browser.__exit__, None, None, None)
        cls.driver = cls.form.driver

    def served(self, *options):
        """The site on a server of its own (a new origin each time)."""
        server = page.Server(page.site_folder(), *options)
        server.start()
        self.addCleanup(server.stop)
        return server.url

    def failure_shown(self, url):
        """Opens `url` and gives what the page shows once it has failed."""
        self.driver.get(url)
        self.form.wait_for(lambda: self.form.js("return document.documentElement.dataset.startFailed === 'true'"),
                           "the page to say it cannot start", timeout=10)
        return self.form.js(
            "const m = document.getElementById('start-failure'), s = getComputedStyle(m);"
            "const w = document.getElementById('window');"
            "return {role: m.getAttribute('role'), text: m.innerText, page: document.body.innerText,"
            " window: w.getClientRects().length > 0, above: !!(m.compareDocumentPosition(w) & Node.DOCUMENT_POSITION_FOLLOWING),"
            " ready: document.documentElement.dataset.ready || '', colours: [s.color, s.backgroundColor]};")

    def assert_failure(self, shown, cause):
        self.assertEqual(shown["role"], "alert")
        self.assertTrue(shown["text"].startswith(FAILED), shown["text"])
        self.assertIn(cause, shown["text"])
        self.assertIn(WHAT_TO_DO, shown["text"])
        self.assertIn("application/wasm", shown["text"])
        self.assertNotIn("Cargando", shown["page"])
        self.assertEqual([shown["window"], shown["above"], shown["ready"]], [True, True, ""])
        self.assertGreaterEqual(contrast(*shown["colours"]), 4.5)
        said = self.form.said_by_commands()
        self.assertEqual(sorted(said), ["Calcular", "Copiar registro", "Imprimir registro"])
        for name, text in said.items():
            self.assertTrue(text.startswith(f"«{name}» no puede funcionar porque Viandor no pudo iniciarse."), text)
            self.assertIn(cause, text)
        self.assertIsNone(self.form.warning_box())

    def test_a_file_missing_from_the_server(self):
        for name in page_scripts() + [WASM]:
            with self.subTest(name):
                shown = self.failure_shown(self.served("--missing", name))
                self.assert_failure(shown, f"El servidor no encontró el archivo «{name}» (respuesta 404).")

    @page.lacks("webkitgtk", "its WebDriver has no way to block a request")
    def test_a_file_blocked_on_the_way(self):
        url = self.served()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBlockedURLs", {"urls": []})
        for name in page_scripts() + [WASM]:
            with self.subTest(name):
                self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": [f"*/{name}"]})
                shown = self.failure_shown(url)
                self.assert_failure(shown, f"No se pudo descargar el archivo «{name}»: el servidor no responde, "
                                           "o la red o una directiva de seguridad lo bloquean.")

    def test_a_host_that_answers_with_its_home_page(self):
        # A script of the wrong type is not run; WebAssembly of the wrong
        # type is read again as bytes, which are no WebAssembly either.
        for name, expected in (("controls.js", "text/javascript"), (WASM, "application/wasm")):
            with self.subTest(name):
                shown = self.failure_shown(self.served("--home-page-for", name))
                self.assert_failure(shown, f"El servidor envió el archivo «{name}» con el tipo «text/html» "
                                           f"en lugar de «{expected}», y el navegador no pudo usarlo.")

    @page.lacks("webkitgtk", "it applies a host's policy to WebAssembly unevenly: a first load compiles, "
                             "a reload is refused, and a test module of the page's own still compiles")
    def test_a_host_policy_that_forbids_webassembly(self):
        shown = self.failure_shown(self.served("--policy", "script-src 'self'"))
        self.assert_failure(shown, "Una directiva de seguridad del sitio no permite que el navegador ejecute WebAssembly.")

    @page.lacks("webkitgtk", "its WebDriver cannot run a script before the page's own")
    def test_a_browser_without_webassembly(self):
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                             {"source": "delete globalThis.WebAssembly;"})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument", script)
        shown = self.failure_shown(self.served())
        self.assert_failure(shown, "Este navegador no admite WebAssembly, o lo tiene desactivado.")

    def test_the_message_fits_a_phone(self):
        # On a phone's narrowest screen, 320 CSS px: no line is cut and the
        # page does not scroll sideways, nor is it shrunk to fit a wider box.
        url = self.served("--missing", WASM)
        if page.ENGINE == "chromium":
            page.browser.emulate_screen(self.driver, 320, 640)
            self.addCleanup(page.browser.end_emulation, self.driver)
            self.driver.get(url)
        else:
            # In a frame of that size (its window is not made so narrow), on
            # a page of the same origin: after the other tests' pages
            # WebKitGTK's WebDriver left a frame on about:blank unloaded.
            self.driver.get(url)
            self.addCleanup(self.driver.switch_to.default_content)
            self.driver.switch_to.frame(self.form.js(
                "const f = document.createElement('iframe'); f.src = arguments[0];"
                "f.style.cssText = 'border: 0; width: 320px; height: 640px'; document.body.style.margin = '0';"
                "document.body.replaceChildren(f); return f;", url))
        self.form.wait_for(lambda: self.form.js("return document.documentElement.dataset.startFailed === 'true'"),
                           "the page to say it cannot start", timeout=10)
        fits = self.form.js(
            "const m = document.getElementById('start-failure'), r = m.getBoundingClientRect();"
            "const cut = [...m.querySelectorAll('*')].filter(e => e.scrollWidth > e.clientWidth + 1).length;"
            "return {width: document.documentElement.scrollWidth, viewport: innerWidth, left: r.left,"
            " right: r.right, cut};")
        self.assertEqual(fits["viewport"], 320)
        self.assertLessEqual(fits["width"], 320, fits)
        self.assertGreaterEqual(fits["left"], 0, fits)
        self.assertLessEqual(fits["right"], 320, fits)
        self.assertEqual(fits["cut"], 0, fits)

    def test_without_the_failure_script_the_page_starts_as_ever(self):
        example = page.test_data("manual")[0]
        self.form.open(self.served("--missing", "start-failure.js"))
        self.form.run_example(example)
        self.assertEqual(self.form.shown("Text6"), example["result"])

    @page.lacks("webkitgtk", "its WebDriver cannot turn JavaScript off")
    def test_without_javascript_the_noscript_text_shows_above_the_window_in_the_same_style(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setScriptExecutionDisabled", {"value": False})
        self.driver.get(self.served())
        message = self.driver.find_element(page.By.CSS_SELECTOR, "#desktop .start-failure")
        self.assertTrue(message.is_displayed())
        self.assertTrue(message.text.startswith("Viandor necesita JavaScript y WebAssembly."), message.text)
        self.assertFalse(self.driver.find_element(page.By.ID, "loading").is_displayed())
        window = self.driver.find_element(page.By.ID, "window")
        self.assertTrue(window.is_displayed())
        self.assertLess(message.rect["y"], window.rect["y"])
        colours = [message.value_of_css_property(p) for p in ("color", "background-color")]
        self.assertGreaterEqual(contrast(*colours), 4.5)


if __name__ == "__main__":
    page.main()
