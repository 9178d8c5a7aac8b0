# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A flexible design made with the keyboard alone, as the Orca screen reader
speaks it: every Tab stop by name and role, empty and filled (a filled field
by its whole value, the reliability list by its name and chosen level), a
refusal, and the result said once after "Calcular"; then the pavement
switched to rigid with an arrow key, a rigid design typed (each concrete
input by its own name) and its slab thickness said after "Calcular".

    orca_test.py [--patience SECONDS] PROGRAM

Prints what Orca said; exits 77 (skipped) where Orca or a tool it needs is
missing, or another Orca of this user is running.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, deadline, missing_tools, other_orca_running  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from test_data import spoken_names, test_data  # noqa: E402

SKIPPED = 77
DEADLINE = 180  # seconds for the whole test, under CTest's timeout

LEVEL = "95 %  Zr=-1.645"
ENTRIES = {"Text2": "0.35", "Text3": "4.2", "Text4": "2.3", "Text5": "5000", "Text7": "5000000"}
TEXTS = test_data("texts")
REFUSAL = TEXTS["messages"]["ReliabilityMessage"]
SO_REFUSAL = TEXTS["messages"]["SoMessage"]
FLEXIBLE = spoken_names("Option1_0")
RIGID = spoken_names("Option1_1")


def said(names, stop):
    """What Orca must say of a Tab stop: its spoken name, then its role."""
    name = re.escape(names[stop])
    if stop.startswith("Option"):
        return [r"^%s\b" % name, r"radio button"]
    role = ("editable combo box" if stop == "Combo1" else
            "push button" if stop.startswith("Command") else "text")
    return [r"^%s %s" % (name, role)]


# The Tab stops of a flexible design in order, from the reliability list on:
# what Orca must say of each, by name and role.
STOPS = [(stop, said(FLEXIBLE, stop)) for stop in (
    "Combo1", "Text2", "Text3", "Text4", "Text5", "Option2_0", "Text7", "Command1", "Command2",
    "Option1_0")]


# The rigid design typed over the flexible one's fields: the Tab stops from
# the pavement on, what Orca must say of each, and what is typed there.
RIGID_STOPS = [(stop, said(RIGID, stop), typed) for stop, typed in (
    ("Option1_1", None), ("Combo1", None), ("Text2", "0.29"), ("Text3", None), ("Text4", "2.5"),
    ("Text5", "72"), ("Text1", "5000000"), ("Text8", "650"), ("Text9", "3.2"), ("Text10", "1.0"),
    ("Option2_0", None), ("Text7", "5100000"), ("Command1", None))]


def filled(stop):
    """What Orca must also say of a stop once the design is typed."""
    if stop == "Combo1":
        return [r"^%s\.?$" % re.escape(LEVEL)]
    if stop in ENTRIES:
        return [r"^%s selected" % re.escape(ENTRIES[stop])]
    return []


class Walk:
    def __init__(self, session, patience):
        self.session = session
        self.patience = patience
        self.faults = []

    def step(self, what, keys, expected, typed=None, since=None):
        """Presses keys (or types text), then waits until Orca has said
        everything expected; returns what it said meanwhile (or since the
        utterance numbered `since`)."""
        if since is None:
            since = len(self.session.speech())
        if typed is not None:
            self.session.type(typed)
        if keys:
            self.session.keys(*keys)
        heard = []
        for pattern in expected:
            try:
                heard = self.session.wait_for(pattern, since, self.patience)
            except TimeoutError:
                heard = self.session.speech()[since:]
                self.faults.append("%s: Orca never said /%s/; it said %r" % (what, pattern, heard))
        return heard

    def tab_to(self, stop, done=False, back=False, patterns=None):
        if patterns is None:
            patterns = dict(STOPS)[stop] + (filled(stop) if done else [])
        return self.step("%s to %s" % ("Shift+Tab" if back else "Tab", stop),
                         ["shift+Tab" if back else "Tab"], patterns)

    def once(self, what, pattern, heard):
        count = sum(1 for u in heard if re.search(pattern, u))
        if count != 1:
            self.faults.append("%s: /%s/ said %d times in %r" % (what, pattern, count, heard))

    def never(self, what, pattern, heard):
        if any(re.search(pattern, u) for u in heard):
            self.faults.append("%s: /%s/ said in %r" % (what, pattern, heard))

    def refuse(self, what, message):
        """Presses "Calcular" (which has the focus) to a refusal, dismisses the
        box with Enter and hands the window the keyboard back."""
        since = len(self.session.speech())
        self.step(what, ["space"], ["^alert " + re.escape(TEXTS["warningTitle"]), "^" + re.escape(message),
                                    r"^OK push button"])
        self.session.keys("Return")
        self.session.focus_window()
        heard = self.step(what + ", dismissed", [], dict(STOPS)["Command1"], since=since)
        self.never(what, r"notification|%s" % re.escape(FLEXIBLE["Text6"]), heard)

    def run(self):
        self.step("start-up", [], dict(STOPS)["Option1_0"])
        # Every stop while empty, and round to the start.
        for stop, _ in STOPS:
            self.tab_to(stop)
        # A refusal: nothing is chosen.
        self.tab_to("Command2", back=True)
        self.tab_to("Command1", back=True)
        self.refuse("a refusal", REFUSAL)
        # The design typed in, stop by stop.
        for stop in ("Command2", "Option1_0", "Combo1"):
            self.tab_to(stop)
        self.step("choosing " + LEVEL, ["Down"] * 12, ["^" + re.escape(LEVEL)])
        for stop, _ in STOPS[1:7]:
            self.tab_to(stop)
            if stop in ENTRIES:
                self.step("typing into " + stop, [], [r"^%s $" % ENTRIES[stop][-1]],
                          typed=ENTRIES[stop])
        # Every stop again, now filled, to "Calcular".
        for stop, _ in STOPS[7:] + STOPS[:8]:
            self.tab_to(stop, done=True)
        heard = self.step("Calcular", ["space"], [r"^notification %s 4\.98\.?$" % re.escape(FLEXIBLE["Text6"])])
        heard += self.tab_to("Command2")
        self.once("Calcular", r"%s 4\.98" % re.escape(FLEXIBLE["Text6"]), heard)
        # A refusal after a result: its box, and the result is not said again.
        self.tab_to("Command1", back=True)
        for stop in ("Command2", "Option1_0", "Combo1", "Text2"):
            self.tab_to(stop, done=True)
        self.step("typing into Text2", [], [r"^9 $"], typed="0.9")
        for stop, _ in STOPS[2:8]:
            self.tab_to(stop, done=True)
        self.refuse("a refusal after a result", SO_REFUSAL)
        self.rigid()

    def rigid(self):
        """From "Calcular": the pavement switched with Right, the rigid design
        typed stop by stop, and its slab thickness said once."""
        for stop in ("Command2", "Option1_0"):
            self.tab_to(stop, done=True)
        (first, patterns, _), rest = RIGID_STOPS[0], RIGID_STOPS[1:]
        self.step("Right to " + first, ["Right"], patterns)
        for stop, patterns, typed in rest:
            self.tab_to(stop, patterns=patterns)
            if typed is not None:
                self.step("typing into " + stop, [], [r"^%s $" % typed[-1]], typed=typed)
        heard = self.step("Calcular, rigid", ["space"], [r"^notification %s 10\.00\.?$" % re.escape(RIGID["Text6"])])
        heard += self.tab_to("Command2")
        self.once("Calcular, rigid", r"%s 10\.00" % re.escape(RIGID["Text6"]), heard)


def run(command, walk_class, patience, seconds=DEADLINE):
    """Walks `command` (a program, or a browser's command line) with Orca:
    walk_class(session, patience).run(); prints what Orca said and every
    fault, and returns the test's exit status."""
    missing = missing_tools()
    if missing:
        print("Skipped: the Orca test needs " + ", ".join(missing)
              + " (scripts/install-deps installs them)")
        return SKIPPED
    if other_orca_running():
        print("Skipped: another Orca of this user is running, and Orca runs once a user")
        return SKIPPED

    faults = []
    try:
        with deadline(seconds), Session(command) as session:
            walk = walk_class(session, patience)
            try:
                walk.run()
            except Exception as error:
                walk.faults.append("the walk stopped: %r" % error)
            finally:
                faults = walk.faults
                print("What Orca said:")
                for utterance in session.speech():
                    print("  " + utterance)
    except Exception as error:
        faults.append("the session failed: %r" % error)
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--patience", type=float, default=20,
                        help="seconds to wait for each thing Orca should say")
    args = parser.parse_args()
    return run(args.program, Walk, args.patience)


if __name__ == "__main__":
    sys.exit(main())
