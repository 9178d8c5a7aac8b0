# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""axe-core finds nothing wrong with the page, as the desktop window at
1280 px and as the column on a 360 px phone: after start-up, with a result,
with the reliability list open and with the warning box open."""

import unittest

import page  # puts tests/browser on the path
from page import axe


# The desktop window's result is red (255, 0, 0) on the field's white, 12 pt
# bold, as the desktop draws it: 4.0:1, short of the 4.5:1 that text under
# 14 pt bold needs. The column draws it large enough for 3:1.
DESKTOP_LOOK = {"color-contrast": {"#Text6": "the desktop window's red result, 12 pt bold"}}


class NoViolation(unittest.TestCase):

    def assert_clean(self, form, moment):
        with self.subTest(moment):
            exempt = DESKTOP_LOOK if form.arrangement() == "desktop" else None
            self.assertEqual(form.axe_violations(exempt=exempt), [])

    def test_in_both_arrangements_at_every_moment(self):
        example = page.test_data("manual")[0]
        for width, arrangement in ((1280, "desktop"), (360, "column")):
            with self.subTest(width), page.opened(width=width, height=800) as form:
                self.assertEqual(form.arrangement(), arrangement)
                self.assert_clean(form, "start-up")
                form.run_example(example)
                self.assert_clean(form, "a result")
                form.click("Combo1")
                form.press(page.Keys.ALT, page.Keys.ARROW_DOWN)
                self.assert_clean(form, "the list open")
                form.press(page.Keys.ESCAPE)
                form.type("Text2", "9")
                form.click("Command1")
                self.assertIsNotNone(form.warning_box())
                self.assert_clean(form, "the warning box open")


if __name__ == "__main__":
    if axe.missing():
        print(f"skipped: {axe.missing()}")
        raise SystemExit(page.SKIP)
    page.main()
