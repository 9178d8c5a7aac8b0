# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web edition as the Orca screen reader speaks it in Chromium, keys
only, on the desktop Orca test's private session (tests/window/orca). It
holds, and fails where Orca says otherwise:
- in the column (a window 360 px wide, each option on a line of its own),
  browse mode's Down from "Pavimento flexible" reads "Pavimento rígido"
  alone and Up reads "Pavimento flexible" alone, and so on the analysis's
  two options;
- in the window (600 px), where the pavement's options share a row, browse
  mode reads them as Orca reads a plain radio group laid out the same way
  (orca-repro/radios.html): Down from "Pavimento flexible" leaves the row,
  naming no option, and Up reads the row back, both options in order;
- the page opening on "Pavimento flexible"; every Tab stop of both
  pavements by name and role, an input in a frame of its own after the
  frame's caption and never the other pavement's caption;
- the pavement switched with the arrows (after Orca+A);
- a refusal said as one alert, with the box's title, its message and
  "Aceptar", the message no more than three times (see WebWalk.refusal),
  and "Calcular" said once Enter has closed it;
- the reliability list stepped to 95 % with each of its 12 levels said;
- the same result said once for each of two presses of "Calcular".

    orca_test.py [--url URL] [--patience SECONDS]

The site is the one the browser tests' fixture serves (VIANDOR_WEB_STATE),
or URL. Prints what Orca said; exits 77 (skipped) where Orca, a tool it
needs or Chromium is missing. The pages that reduce what Orca hears, and
the tool that walks them, are in orca-repro/.
"""

import argparse
import os
import re
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "window", "orca"))
import orca_test  # noqa: E402
import page  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
DEADLINE = 110  # seconds for one attempt; two fit under CTest's timeout
COLUMN_DEADLINE = 50  # seconds for one attempt in the column
STUCK = 3  # more starts in all where Orca takes the page for still loading
COLUMN = "360,740"  # a window in which the site is the column
WINDOW = "600,640"  # a window in which the site is the desktop's window

TEXTS = orca_test.TEXTS
NAMES = {"flexible": orca_test.FLEXIBLE, "rigid": orca_test.RIGID}
CAPTIONS = {"flexible": TEXTS["captions"]["Option1_0 Option2_0"],
            "rigid": TEXTS["captions"]["Option1_1 Option2_0"]}


def said(pavement, stop):
    """What Orca must say of a Tab stop: its spoken name and role, and for
    an input in a frame of its own (Text5) the frame's caption first."""
    name = re.escape(NAMES[pavement][stop])
    if stop.startswith("Option"):
        return [r"^%s\b" % name, r"radio button"]
    if stop == "Text5":
        return [r"^%s panel" % re.escape(CAPTIONS[pavement]["Frame4"]), r"^%s entry" % name]
    role = ("editable combo box" if stop == "Combo1" else
            "push button" if stop.startswith("Command") else "entry")
    return [r"^%s %s" % (name, role)]


# The Tab stops of each pavement from "Pavimento flexible" on, and what Orca
# must say of each.
FLEXIBLE = [(stop, said("flexible", stop)) for stop in (
    "Combo1", "Text2", "Text3", "Text4", "Text5", "Option2_0", "Text7", "Command1", "Command2")]
RIGID = [(stop, said("rigid", stop)) for stop in (
    "Combo1", "Text2", "Text3", "Text4", "Text5", "Text1", "Text8", "Text9", "Text10",
    "Option2_0", "Text7", "Command1", "Command2")]
# The caption a frame had in the other pavement, never said in this one.
STALE = {"Text5": {"flexible": re.escape(CAPTIONS["rigid"]["Frame4"]),
                   "rigid": re.escape(CAPTIONS["flexible"]["Frame4"])}}
# How Orca speaks an option of the pavement or the analysis (flexible) in
# browse mode, checked or not.
OPTION = re.compile(r"(%s)\. (?:not )?selected radio button" % "|".join(
    re.escape(NAMES["flexible"][o]) for o in ("Option1_0", "Option1_1", "Option2_0", "Option2_1")))


RESULT = r"^%s 4[.,]98\.?$" % re.escape(NAMES["flexible"]["Text6"])
LEVEL = re.compile(r"^(\d+(?:[.,]\d+)?) %  Zr=")
# Chromium 156 adds the warning box to the tree twice, and Orca reads its
# message for each add besides the alert it says when the focus lands on
# "Aceptar". A <div> with role alertdialog, the box without
# aria-describedby, or named by aria-label instead of aria-labelledby, are
# read three times as well; with the dialog's own role the word "alert"
# goes (orca-repro/ shows each form). A fourth reading is the page's own.
REFUSAL_READINGS = 3


def chromium(url, size=WINDOW):
    """Chromium in app mode (the page alone in its window, titled by the
    page), with its accessibility on from the start and its interface in
    Spanish: on Linux Chromium takes its language from the environment, not
    from --lang alone."""
    return ["env", "LANG=es_CO.UTF-8", "LANGUAGE=es_CO", CHROMIUM, "--app=" + url,
            "--lang=es-CO", "--force-renderer-accessibility",
            # The same quiet profile as the browser tests': no network
            # beyond loopback, no first-run or translation offer, and
            # --test-type keeps the bar about --no-sandbox away.
            "--no-sandbox", "--test-type", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-gpu", "--disable-quic",
            "--disable-dev-shm-usage", "--password-store=basic", "--disable-features=Translate",
            "--window-position=0,0", "--window-size=" + size]


class WebWalk(orca_test.Walk):

    def tab_through(self, stops, pavement):
        for stop, patterns in stops:
            heard = self.step("%s: Tab to %s" % (pavement, stop), ["Tab"], patterns)
            stale = STALE.get(stop, {}).get(pavement)
            if stale:
                self.never("%s: Tab to %s" % (pavement, stop), stale, heard)

    def back_to(self, what, presses, patterns):
        """Shift+Tab `presses` times; waits for what Orca says of the last stop."""
        since = len(self.session.speech())
        self.session.keys(*["shift+Tab"] * presses)
        return self.step(what, [], patterns, since=since)

    def settled(self, since, quiet=1.5):
        """All Orca says from utterance `since` on, once it has said nothing
        new for `quiet` seconds (or the patience is out)."""
        deadline = time.monotonic() + self.patience
        heard = self.session.speech()[since:]
        still = time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - still < quiet:
            time.sleep(0.1)
            now = self.session.speech()[since:]
            if now != heard:
                heard, still = now, time.monotonic()
        return heard

    def to_option(self, option, nth):
        """Browse mode's caret on the page's `nth` radio button (0 the first),
        named `option`: from the top of the page, Orca's next-radio key
        ("r"), wherever the page's focus was left by the window's
        activation."""
        keys = ["ctrl+Home"] + ["r"] * (nth + 1)
        self.step("browse mode to " + option, keys, [r"^%s\b" % re.escape(option)])
        self.settled(len(self.session.speech()))

    def browse(self):
        """Down, then Up, in browse mode from the option under the caret:
        what Orca read of each line, and the options it named there, in
        order."""
        lines = []
        for key in ("Down", "Up"):
            since = len(self.session.speech())
            self.session.keys(key)
            try:
                self.session.wait_for(r"\S", since, self.patience)
            except TimeoutError:
                pass
            heard = self.settled(since)
            if not heard:
                self.faults.append("browse mode: %s from the option said nothing" % key)
            lines.append((key, heard, tuple(OPTION.findall(" ".join(heard)))))
        return lines

    def refusal(self):
        """"Calcular" (with the focus) pressed to a refusal: the box said
        once, as an alert, then closed with Enter and "Calcular" said."""
        since = len(self.session.speech())
        self.step("a refusal", ["space"], [r"^alert\b", re.escape(TEXTS["warningTitle"]),
                                           re.escape(orca_test.REFUSAL), r"^Aceptar push button"])
        heard = self.settled(since)
        self.once("a refusal", r"^alert\b", heard)
        readings = sum(1 for u in heard if re.search(re.escape(orca_test.REFUSAL), u))
        if readings > REFUSAL_READINGS:
            self.faults.append("a refusal: the message read %d times, where Chromium's tree gives %d: %r"
                               % (readings, REFUSAL_READINGS, heard))
        self.step("the refusal closed", ["Return"], [r"^Calcular push button"])

    def choose_level(self):
        """Down steps the closed list one level a press: each level said, up
        to 95 %."""
        said = []
        for press in range(12):
            since = len(self.session.speech())
            self.session.keys("Down")
            try:
                self.session.wait_for(LEVEL.pattern, since, self.patience)
            except TimeoutError:
                pass
            heard = self.settled(since, quiet=0.5)
            said += [LEVEL.search(u).group(1) for u in heard if LEVEL.search(u)]
            if press:
                # The first step unselects the whole text Tab selected; Orca
                # sometimes still calls its removal "Selection deleted.".
                self.never("stepping the list", r"^Selection deleted", heard)
        if len(said) != 12 or len(set(said)) != 12 or said[-1] != "95":
            self.faults.append("stepping the list: 12 levels to say, up to 95; Orca said %r" % said)

    def enter(self):
        """The first Tab, to the list. With no window manager, Chromium's
        window may have the keyboard before its page does: a Tab then only
        brings the keyboard into the page, silently or at its first stop
        ("Pavimento flexible"), or a late activation moves the page's focus
        on. Tabs go round the page (its stops and two links) until the list
        is reached from "Pavimento flexible"; every stop is checked after."""
        combo = FLEXIBLE[0][1][0]
        for _ in range(len(FLEXIBLE) + 5):
            since = len(self.session.speech())
            self.session.keys("Tab")
            try:
                heard = self.session.wait_for(r"^Pavimento flexible\b|" + combo, since, 3)
            except TimeoutError:
                continue
            if any(re.search(combo, u) for u in heard):
                return
        self.faults.append("flexible: Tab never reached the list: %r" % self.session.speech()[-20:])

    def row_of_options(self):
        """Browse mode on the pavement's options, which share a row in the
        window: Orca's layout mode makes one line of all that shares a row.
        Read as orca-repro/radios.html, two plain radios placed so, reads in
        Orca 43: Down from the first leaves the row and names no option; Up
        reads the row back, both options in order. The caret is brought to
        the option by Orca's next-radio key, wherever the window's
        activation left it."""
        flexible, rigid = NAMES["flexible"]["Option1_0"], NAMES["flexible"]["Option1_1"]
        self.to_option(flexible, 0)
        (_, down, down_options), (_, up, up_options) = self.browse()
        print("Window, browse mode on the pavement: Down said %r; Up said %r" % (down, up))
        if down_options or up_options != (flexible, rigid):
            self.faults.append("window, browse mode on the pavement: Down named %r and Up %r, where a "
                               "plain radio group names none, then %r" % (down_options, up_options,
                                                                         (flexible, rigid)))

    # Set when Orca took the page for still loading (see opened).
    stuck = False

    def opened(self):
        """Waits for the page to open on "Pavimento flexible" and for quiet."""
        self.step("opening", [], [r"^Pavimento flexible\b", r"radio button"])
        said = self.session.speech()
        last = {m: said[::-1].index(m) for m in ("Loading.  Please wait.", "Finished loading Viandor.") if m in said}
        if len(last) == 2 and last["Loading.  Please wait."] < last["Finished loading Viandor."]:
            # Orca 43 sometimes takes Chromium's two busy events of the load
            # in the wrong order: it then believes the page is still loading
            # ("Loading. Please wait." last) and ignores most of what the page
            # does. No page can mend that; the test starts once more.
            WebWalk.stuck = True
            raise RuntimeError("Orca took the page for still loading")
        # Chromium may still be taking the window's activation, which puts
        # the page's focus back at its start: the first key waits for quiet.
        self.settled(0, quiet=2)

    def run(self):
        self.opened()
        self.row_of_options()
        self.enter()
        self.tab_through(FLEXIBLE[1:], "flexible")
        self.back_to("back to the pavement", len(FLEXIBLE), [r"^Pavimento flexible\b"])
        # Orca's browse mode takes the arrows for reading: Orca+A (Insert+A)
        # gives them to the page, as the manual tells Orca users.
        self.step("the pavement by Right", ["Insert+a", "Right"], [r"^Pavimento rígido\b", r"radio button"])
        self.tab_through(RIGID, "rigid")
        self.back_to("back to the pavement", len(RIGID), [r"^Pavimento rígido\b"])
        self.step("the pavement by Left", ["Insert+a", "Left"], [r"^Pavimento flexible\b", r"radio button"])
        self.tab_through(FLEXIBLE[:8], "flexible")
        self.refusal()
        self.back_to("back to the list", 7, FLEXIBLE[0][1])
        self.choose_level()
        # The design typed in. Each field is typed into once Orca has said
        # it: before, Orca is still in browse mode and takes digits for its
        # own commands ("No more headings at level 5.").
        for stop, patterns in FLEXIBLE[1:]:
            self.step("Tab to " + stop, ["Tab"], patterns)
            if stop in orca_test.ENTRIES:
                self.step("typing into " + stop, [], [r"^%s\s*$" % orca_test.ENTRIES[stop][-1]],
                          typed=orca_test.ENTRIES[stop])
            if stop == "Text7":
                break
        self.step("Tab to Calcular", ["Tab"], FLEXIBLE[7][1])
        for what in ("Calcular", "Calcular again"):
            since = len(self.session.speech())
            self.step(what, ["space"], [RESULT])
            self.once(what, RESULT, self.settled(since))


class ColumnWalk(WebWalk):
    """The site in the column (a window 360 px wide), where each option has
    a line of its own: on the pavement and on the analysis, Down and Up in
    browse mode read the other option alone, as on a plain radio group whose
    options are stacked."""

    def run(self):
        self.opened()
        self.stacked("the pavement", "Option1_0", "Option1_1", 0)
        self.stacked("the analysis", "Option2_0", "Option2_1", 2)

    def stacked(self, what, first, second, nth):
        """From option `first`, the page's `nth` radio button, Down names
        `second` alone and Up `first` alone."""
        self.to_option(NAMES["flexible"][first], nth)
        (_, down, down_options), (_, up, up_options) = self.browse()
        print("Column, browse mode on %s: Down said %r; Up said %r" % (what, down, up))
        first, second = NAMES["flexible"][first], NAMES["flexible"][second]
        if down_options != (second,) or up_options != (first,):
            self.faults.append("column, browse mode on %s: Down named %r and Up %r, where %r then %r"
                               % (what, down_options, up_options, second, first))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--url", help="the site (default: the one the fixture serves)")
    parser.add_argument("--patience", type=float, default=10,
                        help="seconds to wait for each thing Orca should say")
    args = parser.parse_args()
    if not shutil.which(CHROMIUM):
        print("Skipped: the web Orca test needs " + CHROMIUM)
        return orca_test.SKIPPED
    # A second start where the first fails: on a loaded machine Orca can let
    # one event of Chromium's pass unsaid. A fault of the page fails both.
    # Orca 43 sometimes takes the page for still loading (see
    # WebWalk.opened), which shows within seconds: up to STUCK more starts in
    # all for that alone.
    url = args.url or page.site_url()
    status = stuck = 0
    for walk, size, seconds in ((ColumnWalk, COLUMN, COLUMN_DEADLINE), (WebWalk, WINDOW, DEADLINE)):
        failed = 0
        while failed < 2:
            WebWalk.stuck = False
            status = orca_test.run(chromium(url, size), walk, args.patience, seconds)
            if status in (0, orca_test.SKIPPED):
                break
            if WebWalk.stuck and stuck < STUCK:
                stuck += 1
                print("Orca took the page for still loading: starting again")
            else:
                failed += 1
                print("The walk failed" + (": starting again" if failed < 2 else ""))
        if status != 0:
            return status
    return status


if __name__ == "__main__":
    sys.exit(main())
