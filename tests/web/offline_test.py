# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Once opened, the page opens and calculates with its server stopped, and
its links, the manual with its pictures and the license, open too: the
service worker keeps the site's files under a cache named by the version and
a digest of their contents. A new version's worker keeps it only whole (a
host half-way through an upload is refused, and the finished upload taken
at the next visit); the page says in one line that it is ready, and loads
it, replacing the old cache, when the user says so.
The license shows as text, online and offline, from a server that sends
unknown types as application/octet-stream as common servers do. Without a
worker the page still works."""

import hashlib
import json
import os
import re
import shutil
import tempfile
import unittest
import urllib.parse
import urllib.request

import page


def worker_text():
    with open(os.path.join(page.site_folder(), "service-worker.js")) as f:
        return f.read()


def worker_files(name, text=None):
    """The files the worker keeps (FILES or DOCUMENTS), each with its digest."""
    listed = re.search(rf"const {name} = (\{{.*?\}});", text or worker_text(), re.S).group(1)
    return json.loads(re.sub(r",\s*\}$", "}", listed))


def worker_list(name):
    return list(worker_files(name))


CACHE = re.search(r'const CACHE = "([^"]+)"', worker_text()).group(1)

# A file as the cache `arguments[0]` keeps it.
KEPT = ("const done = arguments[arguments.length - 1];"
        "caches.open(arguments[0]).then(c => c.match(arguments[1])).then(r => r.text()).then(done);")
# What became of a new worker: "installed" (waiting), "redundant" (refused),
# or "none" (none is coming, its install over).
INSTALLED = """const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(async (r) => {
  await r.update().catch(() => {});
  const w = r.installing || r.waiting;
  if (!w) return done('none');
  if (w.state !== 'installing') return done(w.state);
  w.addEventListener('statechange', () => { if (w.state !== 'installing') done(w.state); });
});"""


class Offline(unittest.TestCase):
    # A host that lets browsers reuse files for an hour, as many do.
    SERVER_OPTIONS = {"test_a_new_version_caches_its_own_files": ["--max-age", "3600"]}
    # Every address a test has served: the tests share a browser, and each
    # meets its site first, with no worker or cache of an earlier test's.
    served = set()

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="viandor-site-")
        self.site = os.path.join(self.folder, "site")
        shutil.copytree(page.site_folder(), self.site)
        while True:
            self.server = page.Server(self.site, *self.SERVER_OPTIONS.get(self._testMethodName, []))
            self.server.start()
            if self.server.url not in self.served:
                break
            self.server.stop()
        self.served.add(self.server.url)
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

    def upload(self, changed=None, line="", partial=False):
        """Puts a new version on the server, with `line` added to the file
        `changed`; `partial`: its worker arrived, not yet the changed file."""
        self.server.stop()
        worker = os.path.join(self.site, "service-worker.js")
        with open(worker) as f:
            text = f.read()
        self.assertIn(f'"{CACHE}"', text)
        text = text.replace(f'"{CACHE}"', f'"{CACHE}-next"')
        if changed:
            path = os.path.join(self.site, changed)
            with open(path, "rb") as f:
                old = f.read()
            new = old + line.encode()
            text = text.replace(hashlib.sha256(old).hexdigest(), hashlib.sha256(new).hexdigest())
            if not partial:
                with open(path, "wb") as f:
                    f.write(new)
        with open(worker, "w") as f:
            f.write(text)
        self.server.start()

    def new_version(self, form, changed=None, line="", uploaded=False):
        """Uploads a new version (see upload) unless `uploaded`, opens the
        page, which says the new version is ready, and loads it: its cache
        replaces the old."""
        if not uploaded:
            self.upload(changed, line)
        form.open(self.server.url)
        form.wait_for(lambda: form.js("return !!document.getElementById('new-version')"), "the new version said")
        self.assertEqual(form.driver.find_element(page.By.ID, "new-version").text,
                         "Hay una versión nueva de Viandor lista. Cargar ahora")
        # Kept whole beside the old, which the page still runs.
        self.assertEqual(sorted(self.cache_names(form)), [CACHE, f"{CACHE}-next"])
        form.js("document.documentElement.dataset.ready = 'old'")
        form.driver.find_element(page.By.CSS_SELECTOR, "#new-version button").click()
        form.wait_for(lambda: form.js("return document.documentElement?.dataset.ready") == "true", "the new version loaded")
        form.wait_for(lambda: self.cache_names(form) == [f"{CACHE}-next"],
                      "the new version's cache to replace the old")

    def test_the_cache_is_named_by_the_version_and_a_digest_of_every_kept_file(self):
        kept = [f for f in worker_list("FILES") + worker_list("DOCUMENTS") if f != "./"]
        summary = ""
        for file in kept:
            with open(os.path.join(page.site_folder(), file), "rb") as f:
                summary += f"{file[2:]} {hashlib.sha256(f.read()).hexdigest()}\n"
        digest = hashlib.sha256(summary.encode()).hexdigest()[:16]
        self.assertEqual(CACHE, f"viandor-{os.environ['VIANDOR_VERSION']}-{digest}")
        # Every file of the site but the worker itself is kept.
        served = {os.path.relpath(os.path.join(folder, name), page.site_folder())
                  for folder, _, names in os.walk(page.site_folder()) for name in names}
        self.assertEqual(served - {f[2:] for f in kept}, {"service-worker.js"})

    def assert_license_shown(self, form):
        """The license opens as a text page, not as a download: the test
        server, as nginx and Python's http.server do, sends a file of a type
        it does not know as application/octet-stream."""
        form.driver.get(urllib.parse.urljoin(self.server.url, "LICENSE.txt"))
        self.assertEqual(form.js("return document.contentType"), "text/plain")
        self.assertIn("GNU GENERAL PUBLIC LICENSE", form.js("return document.body.innerText"))

    def test_the_manual_with_its_pictures_and_the_license_open_with_the_server_stopped(self):
        documents = worker_list("DOCUMENTS")
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            links = form.js("return [...document.querySelectorAll('.links a')].map(a => a.getAttribute('href'))")
            self.assertEqual(sorted(links), ["LICENSE.txt", "manual.html"])
            kept = ("const done = arguments[arguments.length - 1];"
                    "caches.open(arguments[0]).then(c => c.keys()).then(k => done(k.map(r => r.url)));")
            wanted = {urllib.parse.urljoin(self.server.url, file) for file in documents}
            form.wait_for(lambda: wanted <= set(form.driver.execute_async_script(kept, CACHE)),
                          "the worker to keep the manual and the license")
            self.server.stop()
            form.driver.get(urllib.parse.urljoin(self.server.url, "manual.html"))
            pictures = form.js("return [...document.images].map(i => [i.getAttribute('src'), i.complete && i.naturalWidth > 0])")
            self.assertEqual(form.driver.title, "Manual de usuario de Viandor")
            self.assertTrue(pictures)
            for src, shown in pictures:
                self.assertTrue(shown, src)
            self.assertEqual({f"./{src}" for src, _ in pictures} | {"./LICENSE.txt", "./manual.html"}, set(documents))
            self.assert_license_shown(form)

    def test_without_its_worker_the_page_works_and_says_nothing(self):
        self.server.stop()
        self.server.options = ["--missing", "service-worker.js"]
        self.server.start()
        example = page.test_data("manual")[0]
        with page.opened(url=self.server.url) as form:
            form.run_example(example)
            self.assertEqual(form.shown("Text6"), example["result"])
            self.assertIsNone(form.js("return navigator.serviceWorker.controller"))
            if page.ENGINE == "chromium":
                uncaught = [e["message"] for e in form.driver.get_log("browser") if "Uncaught" in e["message"]]
                self.assertEqual(uncaught, [])
            # Online, straight from the server.
            self.assert_license_shown(form)

    def test_a_new_version_replaces_the_old_cache(self):
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.new_version(form)

    def test_a_half_uploaded_version_is_refused_and_the_finished_one_taken(self):
        line = "// the next version\n"
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.upload("controls.js", line, partial=True)
            form.open(self.server.url)
            refused = form.driver.execute_async_script(INSTALLED)
            self.assertIn(refused, ("redundant", "none"))
            self.assertEqual(self.cache_names(form), [CACHE])
            self.assertFalse(form.js("return !!document.getElementById('new-version')"))
            # The upload finishes: the next visit takes it.
            with open(os.path.join(self.site, "controls.js"), "a") as f:
                f.write(line)
            self.new_version(form, uploaded=True)
            self.assertTrue(form.driver.execute_async_script(KEPT, f"{CACHE}-next", "controls.js").endswith(line))

    def test_a_new_version_caches_its_own_files(self):
        # Not the old files the browser still holds from the last visit.
        line = "// the next version\n"
        with page.opened(url=self.server.url) as form:
            self.wait_controlled(form)
            self.new_version(form, "controls.js", line)
            kept = form.driver.execute_async_script(KEPT, f"{CACHE}-next", "controls.js")
            self.assertTrue(kept.endswith(line), kept[-80:])


if __name__ == "__main__":
    page.main()
