# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Under a finger the page is the column at every size, phones either way
round and tablets, centred at a reading width on a wide screen; a tap on the
reliability field opens its list and raises no on-screen keyboard, while a
hardware keyboard still types into the same editable combo box. A mouse
keeps the window wherever it fits, and a switch between the two keeps what
the page shows. Touch is emulated through Chromium's DevTools."""

import unittest

import page
from page import Keys, browser

PORTRAIT = ((320, 640), (360, 740), (412, 915), (768, 1024))
SIZES = PORTRAIT + tuple((height, width) for width, height in PORTRAIT)
READING = 40 * 16  # the column's widest on a touch screen, in CSS px (40rem)


@page.lacks("webkitgtk", "its WebDriver emulates no touch screen")
class TouchScreens(page.ColumnChecks, page.PageTest):
    SETTINGS = {"width": 1024, "height": 768, "touch": True}

    def setUp(self):
        pass  # each test opens the page on the screen it emulates

    def on_screen(self, width, height):
        browser.emulate_screen(self.form.driver, width, height)
        self.form.open()
        self.assertEqual(self.form.js("return [innerWidth, matchMedia('(pointer: coarse)').matches]"),
                         [width, True])

    def test_every_size_either_way_round_is_the_column_legible_a_finger_wide_its_list_a_tap_away(self):
        for width, height in SIZES:
            with self.subTest(f"{width}x{height}"):
                self.on_screen(width, height)
                for pavement in ("Option1_1", "Option1_0"):
                    self.form.click(pavement)
                    self.assert_column_fits_reads_and_taps(self.form)
                # A tap on the field's text, not its arrow, opens the list.
                field = self.form.focus_element("Combo1")
                field.click()
                self.assertEqual(field.get_attribute("aria-expanded"), "true")
                self.assertEqual(self.form.js("return arguments[0].inputMode", field), "none")
                self.assert_column_fits_reads_and_taps(self.form)
                # An entry by a tap, scrolled to as a finger does.
                level = page.test_data("manual")[0]["reliability"]
                entry = self.form.js("return [...document.querySelectorAll('#Combo1 [role=option]')]"
                                     ".find((o) => o.textContent === arguments[0])", level)
                self.form.js("arguments[0].scrollIntoView({ block: 'nearest' })", entry)
                entry.click()
                self.assertEqual((self.form.shown("Combo1"), field.get_attribute("aria-expanded")), (level, "false"))

    def test_a_wide_touch_screen_centres_the_column_at_a_reading_width(self):
        for width, height in ((1024, 768), (915, 412), (768, 1024)):
            with self.subTest(f"{width}x{height}"):
                self.on_screen(width, height)
                left, right = self.form.js("const r = document.getElementById('window').getBoundingClientRect();"
                                           "return [r.left, r.right]")
                self.assertLessEqual(right - left, READING)
                self.assertAlmostEqual(left, width - right, delta=1)

    def test_the_manuals_examples_by_taps_with_the_level_typed_on_a_hardware_keyboard(self):
        self.on_screen(915, 412)
        # One after another on the page: each sets every input of its mode.
        for example in page.test_data("manual"):
            with self.subTest(example["name"]):
                field = self.form.focus_element("Combo1")
                self.assertEqual((field.get_attribute("role"), field.get_attribute("readonly")), ("combobox", None))
                self.form.type("Combo1", example["reliability"])
                self.form.press(Keys.ESCAPE)
                self.assertEqual(self.form.shown("Combo1"), example["reliability"])
                for option in example["options"]:
                    self.form.click(option)
                for name, text in example["texts"].items():
                    self.form.type(name, text)
                self.form.click("Command1")
                self.assertIsNone(self.form.warning_box())
                self.assertEqual(self.form.shown("Text6"), example["result"])


@page.lacks("webkitgtk", "its WebDriver emulates no touch screen")
class MouseAndTouch(page.ColumnChecks, unittest.TestCase):
    def test_a_mouse_keeps_the_window_and_a_switch_to_touch_and_back_keeps_the_state(self):
        example = next(e for e in page.test_data("manual") if e["options"][0] == "Option1_1")
        with page.opened(width=1024, height=768) as form:
            self.assertEqual(form.arrangement(), "desktop")
            # With a mouse the field's text takes a caret, as on the desktop.
            field = form.focus_element("Combo1")
            field.click()
            self.assertEqual(field.get_attribute("aria-expanded"), "false")
            self.assertIsNone(field.get_attribute("inputmode"))
            form.run_example(example)
            form.click("Combo1")
            form.press(Keys.ALT, Keys.ARROW_DOWN)
            before = self.state(form)
            self.assertEqual((before["list open"], before["focus"]), ("true", "Combo1"))
            for touch, arrangement in ((True, "column"), (False, "desktop")):
                with self.subTest(touch=touch):
                    form.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch})
                    form.wait_for(lambda: form.arrangement() == arrangement, arrangement)
                    self.assertEqual(self.state(form), before)
            self.assertEqual(form.shown("Text6"), example["result"])


if __name__ == "__main__":
    page.main()
