# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page is private and strict: no request leaves its origin, nothing is
stored, and its Content-Security-Policy allows its own files only (and
images written into the page itself, its icon), with no inline script or
handler and nothing refused while it runs."""

import json
import unittest
import urllib.parse

import page

POLICY = "default-src 'self'; img-src 'self' data:; script-src 'self' 'wasm-unsafe-eval'"


class Privacy(unittest.TestCase):
    def test_no_request_leaves_the_origin_and_nothing_is_kept(self):
        example = page.test_data("manual")[0]
        with page.opened(performance_log=True) as form:
            form.run_example(example)
            form.click("Command2")
            origin = urllib.parse.urlsplit(page.site_url())
            # What the page loaded, as every engine times it.
            urls = form.js("return performance.getEntriesByType('resource').map(r => r.name)")
            if page.ENGINE == "chromium":
                # Every request the browser sent, from its network log. The
                # browser's own pages (chrome:, about:) and data: addresses
                # (the driver's) reach no network.
                log = [json.loads(entry["message"])["message"] for entry in form.driver.get_log("performance")]
                sent = [m["params"]["request"]["url"] for m in log if m["method"] == "Network.requestWillBeSent"]
                urls += [url for url in sent if urllib.parse.urlsplit(url).scheme not in ("chrome", "about", "data")]
            self.assertIn(urllib.parse.urljoin(page.site_url(), "viandor-engine.wasm"), urls)
            for url in urls:
                self.assertEqual(urllib.parse.urlsplit(url)[:2], origin[:2], url)
            self.assertEqual(form.driver.get_cookies(), [])
            stored = form.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "indexedDB.databases().then(dbs => done([document.cookie, localStorage.length,"
                " sessionStorage.length, dbs.length]));")
            self.assertEqual(stored, ["", 0, 0, 0])

    def test_the_content_security_policy_is_strict_and_nothing_breaks_it(self):
        with page.opened() as form:
            form.run_example(page.test_data("manual")[0])
            self.assertEqual(form.js("return document.querySelector('meta[http-equiv=Content-Security-Policy]').content"), POLICY)
            self.assertEqual(form.js("return document.querySelectorAll('script:not([src])').length"), 0)
            handlers = form.js("return [...document.querySelectorAll('*')].flatMap(e => [...e.attributes])"
                               ".filter(a => a.name.startsWith('on')).map(a => a.name)")
            self.assertEqual(handlers, [])
            self.assertEqual(form.shown("Text6"), page.test_data("manual")[0]["result"])

    @page.lacks("webkitgtk", "its WebDriver keeps no console log")
    def test_the_console_reports_no_refusal_or_error(self):
        with page.opened() as form:
            form.run_example(page.test_data("manual")[0])
            refused = [entry["message"] for entry in form.driver.get_log("browser")
                       if "Content Security Policy" in entry["message"] or entry["level"] == "SEVERE"]
            self.assertEqual(refused, [])


if __name__ == "__main__":
    page.main()
