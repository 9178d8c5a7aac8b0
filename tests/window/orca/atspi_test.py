# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A flexible design made through AT-SPI alone, as voice control, switch
access and automation tools drive a program: the pavement and the analysis
chosen through their options' actions, every input written through its
editable text, 95 % chosen through its list entry's action, "Calcular"
pressed through its action, and the result read from the result box. Every
control is found by the name and role a screen reader gives it.

    atspi_test.py PROGRAM

Exits 77 (skipped) where AT-SPI's Python binding or a tool the private
desktop needs is missing.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_test import ENTRIES, LEVEL  # noqa: E402
from session import ToolSession, deadline, missing_tools, wait_until  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from test_data import spoken_names  # noqa: E402

SKIPPED = 77
DEADLINE = 90  # seconds for the whole test, under CTest's timeout
PATIENCE = 20  # seconds for the window to answer one step

# The inputs of a flexible design, the result and the reliability field by
# their spoken names.
NAMES = spoken_names("Option1_0")
RESULT = "4.98"
# Written while the pavement is flexible, this rigid input takes nothing.
DISABLED = NAMES["Text1"]


def binding_missing():
    """Why pyatspi cannot be used, or None. Only looks: the binding meets
    the accessibility bus once the session has set its address."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import importlib.util
        if importlib.util.find_spec("pyatspi") is None:
            return "python3-pyatspi"
    except (ImportError, ValueError):
        return "gir1.2-atspi-2.0 (with python3-gi)"
    return None


class Driver:
    """The window's controls through AT-SPI, and the faults met on the way."""

    def __init__(self, pyatspi, app):
        self.pyatspi = pyatspi
        self.app = app
        self.faults = []

    def find(self, role, name, within=None):
        """The control of that role ("text", "push button") and name."""
        found = self.pyatspi.findDescendant(
            within or self.app,
            lambda o: o is not None and o.getRoleName() == role and o.name == name)
        if found is None:
            raise LookupError("no %s named %r" % (role, name))
        return found

    def act(self, control, action):
        """Runs the control's action of that name ("Press", "Toggle")."""
        actions = control.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise LookupError("%r offers %s, not %s" % (control.name, names, action))
        actions.doAction(names.index(action))

    @staticmethod
    def text(control):
        return control.queryText().getText(0, -1)

    def expect(self, what, read, expected):
        """Waits until read() gives expected; notes a fault when it never does."""
        try:
            wait_until(lambda: read() == expected, PATIENCE, what)
        except TimeoutError:
            self.faults.append("%s: %r, not %r" % (what, read(), expected))

    def choose_option(self, name):
        option = self.find("radio button", name)
        self.act(option, "Toggle")
        self.expect(name + " chosen",
                    lambda: option.getState().contains(self.pyatspi.STATE_CHECKED), True)

    def write(self, name, text):
        field = self.find("text", name)
        field.queryEditableText().setTextContents(text)
        self.expect(name + " written", lambda: self.text(field), text)

    def run(self):
        # Both pavements, so that each choice changes the window.
        for option in ("Option1_1", "Option1_0", "Option2_1", "Option2_0"):
            self.choose_option(NAMES[option])

        for control, text in ENTRIES.items():
            self.write(NAMES[control], text)
        disabled = self.find("text", DISABLED)
        disabled.queryEditableText().setTextContents("5000000")
        self.expect("the disabled " + DISABLED, lambda: self.text(disabled), "")

        # The combo is named by its text; its field by the reliability.
        field = self.find("text", NAMES["Combo1"])
        combo = field.parent
        self.act(self.find("list item", LEVEL, within=combo), "Toggle")
        self.expect("the reliability chosen", lambda: self.text(field), LEVEL)

        self.act(self.find("push button", NAMES["Command1"]), "Press")
        result = self.find("text", NAMES["Text6"])
        self.expect("the result", lambda: self.text(result), RESULT)
        # The window redrew every field from what it calculated with.
        self.expect("the reliability after Calcular", lambda: self.text(field), LEVEL)
        for control, text in ENTRIES.items():
            self.expect(NAMES[control] + " after Calcular",
                        lambda: self.text(self.find("text", NAMES[control])),
                        text)


def application(pyatspi):
    """The program on the accessibility bus, once its window is there."""
    def window_shown():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and any(w is not None and w.name == "Viandor" for w in app):
                return app
        return None
    return wait_until(window_shown, PATIENCE, "the window on the accessibility bus")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()

    binding = binding_missing()
    missing = missing_tools(screen_reader=False) + ([binding] if binding else [])
    if missing:
        print("Skipped: the AT-SPI test needs " + ", ".join(missing)
              + " (scripts/install-deps installs them)")
        return SKIPPED

    faults = []
    try:
        with deadline(DEADLINE), ToolSession(args.program) as session:
            # The binding finds the accessibility bus through the session's.
            for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
                os.environ[name] = session.env[name]
            import pyatspi
            driver = Driver(pyatspi, application(pyatspi))
            try:
                driver.run()
            except Exception as error:
                driver.faults.append("the design stopped: %r" % error)
            faults = driver.faults
    except Exception as error:
        faults.append("the session failed: %r" % error)
    for fault in faults:
        print("FAULT: " + fault)
    if not faults:
        print("The design made through AT-SPI gave %s %s" % (NAMES["Text6"], RESULT))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
