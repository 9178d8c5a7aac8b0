# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Once opened, the page opens and calculates with its server stopped: the
service worker keeps the site's files under a cache named by the version,
and a new version's worker replaces that cache."""

import os
import shutil
import subprocess
import tempfile
import unittest
import urllib.request

import page

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
CACHE = f"viandor-{os.environ.get('VIANDOR_VERSION', '')}"


class Server:
    """This test's own server, which it stops and starts again on the same
    address (the same origin, whose service worker stays registered)."""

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


class Offline(unittest.TestCase):
    # A host that lets browsers reuse files for an hour, as many do.
    SERVER_OPTIONS = {"test_a_new_version_caches_its_own_files": ["--max-age", "3600"]}

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="viandor-site-")
        self.site = os.path.join(self.folder, "site")
        shutil.copytree(page.site_folder(), self.site)
        self.server = Server(self.site, *self.SERVER_OPTIONS.get(self._testMethodName, []))
        self.server.start()
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.addCleanup(lambda: self.server.process.poll() is None and self.server.stop())

    def cache_names(self, form):
        return form.driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; caches.keys().then(done);")

    def wait_controlled(self, form):
        form.wait_for(lambda: form.js("return !!navigator.serviceWorker.controller"),
                      "the service worker to take the page")

    def test_the_page_opens_and_calculates_with_the_server_stopped(self):
        example = page.test_data("manual")[0]
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.assertEqual(self.cache_names(form), [CACHE])
            self.server.stop()
            with self.assertRaises(OSError):
                urllib.request.urlopen(self.server.url, timeout=5)
            form.open(self.server.url)
            form.run_example(example)
            self.assertEqual(form.shown("Text6"), example["result"])

    def new_version(self, form, changed=None, line=""):
        """Puts a new version on the server, with `line` added to the file
        `changed`, and waits for its worker to replace the old cache."""
        self.server.stop()
        worker = os.path.join(self.site, "service-worker.js")
        with open(worker) as f:
            text = f.read()
        self.assertIn(f'"{CACHE}"', text)
        with open(worker, "w") as f:
            f.write(text.replace(f'"{CACHE}"', f'"{CACHE}-next"'))
        if changed:
            with open(os.path.join(self.site, changed), "a") as f:
                f.write(line)
        self.server.start()
        form.open(self.server.url)
        form.wait_for(lambda: self.cache_names(form) == [f"{CACHE}-next"],
                      "the new version's cache to replace the old")

    def test_a_new_version_replaces_the_old_cache(self):
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.new_version(form)

    def test_a_new_version_caches_its_own_files(self):
        # Not the old files the browser still holds from the last visit.
        line = "// the next version\n"
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.new_version(form, "controls.js", line)
            kept = form.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "caches.open(arguments[0]).then(c => c.match('controls.js')).then(r => r.text()).then(done);",
                f"{CACHE}-next")
            self.assertTrue(kept.endswith(line), kept[-80:])


if __name__ == "__main__":
    page.main()
