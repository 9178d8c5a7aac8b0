# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""axe-core finds nothing wrong with the page, as the desktop window at
1280 px and as the column on a 360 px phone: after start-up, with a result,
with the reliability list open and with the warning box open."""

import unittest

import axe
import page


class NoViolation(unittest.TestCase):

    def assert_clean(self, form, moment):
        with self.subTest(moment):
            self.assertEqual(form.axe_violations(), [])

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
