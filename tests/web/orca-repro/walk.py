#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca makes of the pages here, each a part of the site reduced to
what Orca hears, walked as the web Orca test (../orca_test.py) walks the
site, on the same private session; it prints what Orca said, and holds
nothing: Chromium and Orca are the subject, not the page.

    walk.py box [--patience SECONDS]
    walk.py radios [--patience SECONDS]

box: the warning box (index.html) in each of its forms (FORMS), opened
from its button: how often Orca reads the message. radios: two plain radios
side by side (radios.html), Down and Up in browse mode from the first, as
the web Orca test expects the window's options to be read.

Needs the browser tests' environment (VIANDOR_TEST_DATA, as CTest sets it
for web_orca) for the box's texts."""

import argparse
import importlib.util
import os
import re
import sys
import urllib.parse

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
import page  # noqa: E402

# The web Orca test, under a name of its own: it imports the desktop's,
# which is named as it is.
_spec = importlib.util.spec_from_file_location("web_orca_test", os.path.join(here, "..", "orca_test.py"))
web = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(web)
desktop = web.orca_test

# The box's forms (see repro.js): the site's (alertdialog named by its
# title, described by its message), without the description, named by
# aria-label, both, and the dialog's own role.
FORMS = ("", "description=", "name=label", "name=label&description=", "role=")


class BoxWalk(web.WebWalk):
    """The reduced box: opened from its button, what Orca says until quiet."""

    form = ""

    def run(self):
        self.step("opening", [], [r"^Finished loading"])
        self.settled(0, quiet=2)
        # As for the site (see WebWalk.enter): Tabs until Orca says the button.
        for _ in range(4):
            since = len(self.session.speech())
            self.session.keys("Tab")
            try:
                self.session.wait_for(r"^Calcular push button", since, 3)
                break
            except TimeoutError:
                continue
        since = len(self.session.speech())
        self.step("the box", ["space"], [r"^Aceptar push button"])
        heard = self.settled(since)
        readings = sum(1 for u in heard if re.search(re.escape(desktop.REFUSAL), u))
        print("Form %r: the message read %d times in %r" % (self.form, readings, heard))


class RadiosWalk(web.WebWalk):
    """Two plain radios side by side: Down and Up in browse mode from the
    first, as Orca reads them."""

    def run(self):
        self.step("opening", [], [r"^Finished loading"])
        self.settled(0, quiet=2)
        self.to_option(web.NAMES["flexible"]["Option1_0"], 0)
        for key, heard, options in self.browse():
            print("Plain radio group, %s: %r, naming the options %r" % (key, heard, options))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", choices=("box", "radios"))
    parser.add_argument("--patience", type=float, default=10,
                        help="seconds to wait for each thing Orca should say")
    args = parser.parse_args()
    server = page.Server(here)
    server.start()
    try:
        if args.page == "radios":
            return desktop.run(web.chromium(server.url + "radios.html"), RadiosWalk, args.patience, web.DEADLINE)
        texts = urllib.parse.urlencode({"title": web.TEXTS["warningTitle"], "message": desktop.REFUSAL})
        for form in FORMS:
            BoxWalk.form = form
            address = server.url + "?" + texts + ("&" + form if form else "")
            desktop.run(web.chromium(address), BoxWalk, args.patience, web.DEADLINE)
        return 0
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(main())
