# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window in one column, where it does not fit at 1:1 (a phone, a zoomed
browser) or its captions do not fit their boxes (a large minimum font size,
wider text spacing): nothing sideways, every text legible and every target a
finger wide, measured from the page; every caption whole; the column's order
from the layout's data; the manual's examples by taps; and the typed state
kept across a change of arrangement."""

import unittest

import page
from page import By, Keys

HEIGHT = 740
RESULT = 24

BOXES = "return Object.fromEntries([...document.querySelectorAll('#Form1 .control')].map((e) => [e.id, e.getBoundingClientRect().toJSON()]))"


class Phone(page.ColumnChecks):
    """The column on a phone of the class's SETTINGS (touch and a device
    scale of 2 emulated in Chromium; a frame of that size in WebKitGTK)."""

    @classmethod
    def setUpClass(cls):
        cls.layout = page.test_data("layout")
        super().setUpClass()

    def test_nothing_sideways_every_text_legible_every_target_a_finger_wide(self):
        for pavement in ("Option1_0", "Option1_1"):
            with self.subTest(pavement):
                self.form.click(pavement)
                self.assert_column_fits_reads_and_taps(self.form)
        result = self.form.js("return parseFloat(getComputedStyle(document.getElementById('Text6')).fontSize)")
        self.assertGreaterEqual(result, RESULT)

    def test_the_column_follows_the_layouts_order_on_the_screen_in_the_page_and_for_tab(self):
        order = [cell["name"] for cell in self.layout["column"]]
        self.assertEqual(self.form.js("return [...document.querySelectorAll('#Form1 .control')].map((e) => e.id)"), order)
        boxes = self.form.js(BOXES)
        containers = {row["name"]: row["container"] for row in self.layout["controls"]}
        for before, after in zip(order, order[1:]):
            a, b = boxes[before], boxes[after]
            below = b["top"] >= a["bottom"] - 1
            beside = b["left"] >= a["right"] - 1 and b["top"] < a["bottom"] and a["top"] < b["bottom"]
            inside = containers[after] == before
            self.assertTrue(below or beside or inside, f"{after} is not after {before}: {a} {b}")
        # Rigid mode: every field is a stop; an option group is one stop.
        self.form.click("Option1_1")
        stops = [name for name in order if self.form.js(
            "const e = document.getElementById(arguments[0]);"
            "const f = e.matches('input, button') ? e : e.matches('.option, .combo') && e.querySelector('input');"
            "return !!f && f.tabIndex >= 0 && !f.disabled && (f.type !== 'radio' || f.checked)", name)]
        visited = []
        for _ in stops[1:]:
            self.form.press(Keys.TAB)
            visited.append(self.form.focused())
        self.assertEqual(visited, stops[1:])

    def test_the_reliability_list_on_the_screen_a_finger_high_every_level_reachable(self):
        combo = self.form.box("Combo1")
        combo.find_element(By.CLASS_NAME, "arrow").click()
        entries = combo.find_elements(By.CSS_SELECTOR, "[role=option]")
        self.assertEqual(len(entries), page.test_data("texts")["record"]["levels"])
        self.assertEqual(page.too_small(self.form.js(page.TAP_TARGETS), page.FINGER), [])
        listbox = self.form.js("const r = document.querySelector('[role=listbox]').getBoundingClientRect();"
                               "return [r.top, r.bottom, r.right, innerHeight, document.documentElement.clientWidth]")
        self.assertGreaterEqual(listbox[0], 0)
        self.assertLessEqual(listbox[1], listbox[3])
        self.assertLessEqual(listbox[2], listbox[4])
        # The last level by touch (scrolled to inside the list), blanks kept;
        # then the first again by keys.
        last = self.form.js("return arguments[0].textContent", entries[-1])
        entries[-1].click()
        self.assertEqual(self.form.shown("Combo1"), last)
        self.assertIn("  ", last)
        for _ in range(17):
            self.form.press(Keys.ARROW_UP)
        self.form.wait_shown("Combo1", self.form.js("return arguments[0].textContent", entries[0]))
        # Tab leaves the open list for the next field, and the list closes.
        self.form.press(Keys.ALT, Keys.ARROW_DOWN)
        self.assertEqual(self.form.focus_element("Combo1").get_attribute("aria-expanded"), "true")
        self.form.press(Keys.TAB)
        self.assertEqual(self.form.focused(), "Text2")
        self.assertEqual(self.form.focus_element("Combo1").get_attribute("aria-expanded"), "false")

    def test_the_warning_box_fits_the_screen_with_legible_text_and_a_finger_wide_button(self):
        self.form.click("Command1")
        self.assertIsNotNone(self.form.warning_box())
        box = self.form.js("const r = document.getElementById('warning-box').getBoundingClientRect();"
                           "return [r.left, r.right, document.documentElement.clientWidth]")
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], box[2])
        self.assertEqual(page.too_small(self.form.js(page.SHOWN_TEXTS), page.LEGIBLE), [])
        self.assertEqual(page.too_small(self.form.js(page.TAP_TARGETS), page.FINGER), [])
        self.form.driver.find_element(By.ID, "warning-ok").click()
        self.assertIsNone(self.form.warning_box())


class At320(Phone, page.PageTest):
    SETTINGS = {"width": 320, "height": HEIGHT}


class At360(Phone, page.PageTest):
    SETTINGS = {"width": 360, "height": HEIGHT}

    def test_the_manuals_examples_by_taps_give_the_manuals_figures(self):
        # One after another on the page, as a user tries them: each sets
        # every input of its mode.
        for example in page.test_data("manual"):
            with self.subTest(example["name"]):
                self.form.run_example(example)
                self.assertIsNone(self.form.warning_box())
                self.assertEqual(self.form.shown("Text6"), example["result"])
                self.assertEqual(self.form.shown("Label12"), example["observation"])

    def test_printing_from_the_phone_gives_the_window_and_then_the_column_again(self):
        self.form.type("Text2", "0.35")
        self.form.js("dispatchEvent(new Event('beforeprint'))")
        self.assertEqual(self.form.arrangement(), "desktop")
        self.form.js("dispatchEvent(new Event('resize'))")  # the printer's page, measured
        self.assertEqual(self.form.arrangement(), "desktop")
        self.form.js("dispatchEvent(new Event('afterprint'))")
        self.assertEqual(self.form.arrangement(), "column")
        self.assertEqual(self.form.shown("Text2"), "0.35")


class At412(Phone, page.PageTest):
    SETTINGS = {"width": 412, "height": HEIGHT}


class Arrangements(page.ColumnChecks, unittest.TestCase):

    def test_resizing_across_the_two_keeps_texts_selections_result_open_list_and_focus(self):
        example = next(e for e in page.test_data("manual") if e["options"][0] == "Option1_1")
        with page.opened(width=1200, height=900) as form:
            form.run_example(example)
            form.click("Combo1")
            form.press(Keys.ALT, Keys.ARROW_DOWN)
            before = self.state(form)
            self.assertEqual((before["list open"], before["focus"]), ("true", "Combo1"))
            self.assertEqual(form.arrangement(), "desktop")
            for width, arrangement in ((360, "column"), (1200, "desktop")):
                with self.subTest(width):
                    form.resize(width, HEIGHT)
                    form.wait_for(lambda: form.arrangement() == arrangement, arrangement)
                    self.assertEqual(self.state(form), before)
            self.assertEqual(form.shown("Text6"), example["result"])

    def test_zoom_grows_the_text_and_past_the_windows_width_gives_the_column(self):
        # 200 % of a 1280 px window leaves 640 CSS px: the window still fits
        # at 1:1, every pixel of it doubled; 400 % leaves 320: the column.
        with page.opened(width=1280, height=900, zoom=2) as form:
            self.assertEqual(form.arrangement(), "desktop")
            layout = page.test_data("layout")
            self.assertEqual(form.box("Form1").rect["width"], layout["width"] / layout["twipsPerPixel"])
            self.assertEqual(form.js(page.CLIPPED), [])
        with page.opened(width=1280, height=900, zoom=4) as form:
            self.assert_column_fits_reads_and_taps(form)

    def test_after_calcular_the_result_box_is_wholly_in_view_zoomed_in(self):
        for zoom in (2, 4):
            with page.opened(width=1280, height=800, zoom=zoom) as form:
                for example in page.test_data("manual"):
                    with self.subTest(zoom=zoom, example=example["name"]):
                        # Put in and calculated by a script, one after
                        # another on the page (typing is the examples'
                        # tests'); then "Calcular" again as a user presses
                        # it: scrolled down to it from above, so that it is
                        # the last thing in view.
                        form.js(page.calculate_in_page(example))
                        form.js("const b = document.getElementById('Command1');"
                                "b.scrollIntoView({ block: 'end' }); b.click();")
                        self.assertEqual(form.shown("Text6"), example["result"])
                        box = form.js("const r = document.getElementById('Text6').getBoundingClientRect();"
                                      "return [r.top, r.bottom, r.left, r.right, innerHeight, innerWidth]")
                        self.assertGreaterEqual(box[0], 0, box)
                        self.assertLessEqual(box[1], box[4], box)
                        self.assertGreaterEqual(box[2], 0, box)
                        self.assertLessEqual(box[3], box[5], box)

    @page.lacks("webkitgtk", "MiniBrowser has no minimum font size to set")
    def test_a_large_minimum_font_size_gives_the_column_with_nothing_cut_or_overlapping(self):
        with page.opened(width=1280, height=900, minimum_font_size=24) as form:
            self.assert_column_fits_reads_and_taps(form)
            self.assertEqual(page.too_small(form.js(page.SHOWN_TEXTS), 24), [])

    def test_wider_text_spacing_gives_the_column_with_nothing_cut_or_overlapping(self):
        # The spacing WCAG's text-spacing criterion asks pages to bear, set
        # after the page has opened, as a user's style or bookmarklet does.
        with page.opened(width=1280, height=900) as form:
            self.assertEqual(form.arrangement(), "desktop")
            form.js("const sheet = document.styleSheets[0];"
                    "sheet.insertRule('* { line-height: 1.5 !important; letter-spacing: 0.12em !important;"
                    " word-spacing: 0.16em !important; }', sheet.cssRules.length);")
            form.wait_for(lambda: form.arrangement() == "column", "the column")
            self.assert_column_fits_reads_and_taps(form)


if __name__ == "__main__":
    page.main()
