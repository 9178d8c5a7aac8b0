# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The site as a host serves it: Debian's nginx, run by the test as its own
user on 127.0.0.1, configured with the server blocks docs/web-hosting.md
gives (read from the docs, so that they stay what works), at the root of one
server and under /herramientas/viandor/ of another. The page starts and
calculates from each, and opens and calculates again with nginx stopped,
the address under the sub-path without its final slash included; every
file goes out with the type, the character set and the headers the docs
promise."""

import os
import re
import shutil
import signal
import socket
import subprocess
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

import page

HERE = os.path.dirname(os.path.abspath(__file__))
HOSTING = os.path.join(HERE, "..", "..", "docs", "web-hosting.md")
NGINX = shutil.which("nginx") or shutil.which("nginx", path="/usr/sbin:/usr/local/sbin")
SUB_PATH = "/herramientas/viandor/"


def docs_blocks():
    """The docs' nginx configuration: the server block for the root of a
    name of its own, and what goes inside another site's server block for
    the sub-path."""
    with open(HOSTING, encoding="utf-8") as f:
        blocks = re.findall(r"^```nginx\n(.*?)^```", f.read(), re.S | re.M)
    if len(blocks) != 2:
        raise AssertionError(f"docs/web-hosting.md gives {len(blocks)} nginx blocks, not the root's and the sub-path's")
    return blocks


def replaced(text, pattern, replacement):
    """`text` with `pattern` replaced, which must be there."""
    text, count = re.subn(pattern, replacement, text)
    if not count:
        raise AssertionError(f"no {pattern!r} in the docs' nginx block")
    return text


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Nginx:
    """nginx in the foreground, one process with no workers (so that it
    needs no other user), its pid file, logs and temporary files in
    `folder`, serving `site` at the root of one port (`root`) and under the
    sub-path of another (`other`)."""

    def __init__(self, folder, site):
        self.folder, self.site, self.process = folder, site, None
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        self.ports = free_port(), free_port()
        self.root = f"http://127.0.0.1:{self.ports[0]}/"
        self.other = f"http://127.0.0.1:{self.ports[1]}{SUB_PATH}"

    def config(self):
        at_root, under_sub_path = docs_blocks()
        served = lambda block: replaced(block, r"/srv/viandor-[^/;\s]*", self.site)  # noqa: E731
        at_root = replaced(served(at_root), r"listen 80;", f"listen 127.0.0.1:{self.ports[0]};")
        at_root = replaced(at_root, r"server_name [^;]*;", "server_name localhost;")
        temp = "\n".join(f"    {kind}_temp_path {self.folder}/{kind};"
                         for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        return f"""daemon off;
master_process off;
pid {self.folder}/nginx.pid;
error_log {self.folder}/error.log warn;
events {{}}
http {{
    access_log {self.folder}/access.log;
{temp}
{at_root}
    server {{
        listen 127.0.0.1:{self.ports[1]};
        server_name localhost;
{served(under_sub_path)}
    }}
}}
"""

    def start(self):
        path = os.path.join(self.folder, "nginx.conf")
        with open(path, "w") as f:
            f.write(self.config())
        # -e: its own error log from the start, before it reads the file.
        self.process = subprocess.Popen([NGINX, "-p", self.folder, "-c", path, "-e", f"{self.folder}/error.log"])
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if self.process.poll() is not None:
                raise AssertionError(f"nginx stopped at once:\n{self.log()}")
            try:
                for url in (self.root, self.other):
                    urllib.request.urlopen(url, timeout=2).close()
                return
            except OSError:
                time.sleep(0.1)
        raise AssertionError(f"nginx did not answer:\n{self.log()}")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGQUIT)  # nginx's graceful stop
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def log(self):
        try:
            with open(os.path.join(self.folder, "error.log")) as f:
                return f.read()
        except OSError:
            return ""


def head(url):
    """The answer to `url`, redirects not followed: (status, headers)."""

    class Unfollowed(urllib.request.HTTPRedirectHandler):
        def redirect_request(self, *args):
            return None

    try:
        with urllib.request.build_opener(Unfollowed).open(url, timeout=5) as response:
            return response.status, response.headers
    except urllib.error.HTTPError as error:
        return error.code, error.headers


# The site's files by kind, with the type each must go out with.
TYPES = {
    "": "text/html; charset=utf-8",
    "index.html": "text/html; charset=utf-8",
    "viandor.css": "text/css; charset=utf-8",
    "viandor-engine.wasm": "application/wasm",
    "manifest.webmanifest": "application/manifest+json; charset=utf-8",
    "LICENSE.txt": "text/plain; charset=utf-8",
    "icons/viandor.svg": "image/svg+xml",
    "icons/viandor-192.png": "image/png",
}
# JavaScript's type is either name, as nginx's version has it.
SCRIPT_TYPES = ("text/javascript; charset=utf-8", "application/javascript; charset=utf-8")


@unittest.skipUnless(NGINX, "nginx is not installed")
class HostedByNginx(unittest.TestCase):
    # Every port a test has served: the tests share a browser, and each
    # meets its site first, with no worker or cache of an earlier test's.
    served = set()

    def setUp(self):
        while True:
            self.nginx = Nginx(os.path.join(os.path.dirname(page.STATE), "nginx", self._testMethodName),
                               page.site_folder())
            if not self.served & set(self.nginx.ports) and len(set(self.nginx.ports)) == 2:
                break
        self.served.update(self.nginx.ports)
        self.nginx.start()
        self.addCleanup(self.nginx.stop)

    def test_every_file_goes_out_with_its_type_and_the_headers(self):
        # nginx takes the docs' blocks without a word (a type named twice,
        # say, is a warning).
        self.assertEqual(self.nginx.log(), "")
        for base in (self.nginx.root, self.nginx.other):
            for file, kind in TYPES.items():
                with self.subTest(base=base, file=file):
                    status, headers = head(urllib.parse.urljoin(base, file))
                    self.assertEqual(status, 200)
                    self.assertEqual(headers["Content-Type"], kind)
                    self.assertEqual(headers["Cache-Control"], "no-cache")
                    self.assertEqual(headers["X-Content-Type-Options"], "nosniff")
            with self.subTest(base=base, file="start.js"):
                self.assertIn(head(urllib.parse.urljoin(base, "start.js"))[1]["Content-Type"], SCRIPT_TYPES)
        # The sub-path without its final slash is sent to it, on the same server.
        status, headers = head(self.nginx.other.rstrip("/"))
        self.assertEqual(status, 301)
        self.assertEqual(headers["Location"], self.nginx.other)

    def assert_calculates(self, form, url, example):
        form.open(url)
        self.assertEqual(form.driver.current_url, url if url.endswith("/") else url + "/")
        form.run_example(example)
        self.assertEqual(form.shown("Text6"), example["result"])

    def assert_opens_and_calculates_offline(self, *urls):
        """The page at the first of `urls` starts and calculates, and so it
        does at each of them with nginx stopped."""
        example = page.test_data("manual")[0]
        with page.browsing() as form:
            self.assert_calculates(form, urls[0], example)
            form.wait_for(lambda: form.js("return !!navigator.serviceWorker.controller"),
                          "the service worker to take the page")
            for url in urls[1:]:  # each met once online, as a user does
                self.assert_calculates(form, url, example)
            self.nginx.stop()
            with self.assertRaises(OSError):
                urllib.request.urlopen(self.nginx.root, timeout=5)
            for url in urls:
                with self.subTest(offline=url):
                    if page.ENGINE == "webkitgtk" and not url.endswith("/"):
                        # Its automation session is private, and such a
                        # session keeps no HTTP cache on disk, where a
                        # redirect is kept.
                        self.skipTest("webkitgtk: a private session keeps no redirect")
                    self.assert_calculates(form, url, example)

    def test_at_the_root_the_page_calculates_online_and_offline(self):
        self.assert_opens_and_calculates_offline(self.nginx.root)

    def test_under_a_sub_path_the_page_calculates_online_and_offline_with_or_without_the_slash(self):
        self.assert_opens_and_calculates_offline(self.nginx.other, self.nginx.other.rstrip("/"))


if __name__ == "__main__":
    page.main()
