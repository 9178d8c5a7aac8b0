# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page is the desktop window where it fits: every control at its table
place with its font, the four modes' captions and enabled inputs, the Tab
order, the result box and "Salir". (Where it does not fit: column_test.)"""


import page
from page import Keys

RIGID_INPUTS = ["Text1", "Text8", "Text9", "Text10"]


FLEXIBLE_TAB_ORDER = ["Option1_0", "Combo1", "Text2", "Text3", "Text4", "Text5",
                      "Option2_0", "Text7", "Command1", "Command2"]


class Window(page.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.layout = page.test_data("layout")
        # (pavement, analysis) -> captions the mode shows.
        cls.modes = {tuple(options.split()): captions
                     for options, captions in page.test_data("texts")["captions"].items()}

    def tab_order(self, stops):
        """The controls the Tab key visits from the focus, `stops` times."""
        visited = []
        for _ in range(stops):
            self.form.press(Keys.TAB)
            visited.append(self.form.focused())
        return visited

    def test_a_wide_screen_has_the_window_centred_across_it(self):
        # As a desktop opens a new window; WebKitGTK's is as wide as its
        # virtual screen lets it be.
        with page.opened(width=1920, height=1080) as form:
            self.assertEqual(form.arrangement(), "desktop")
            left, right, width = form.js("const r = document.getElementById('window').getBoundingClientRect();"
                                         "return [r.left, r.right, document.documentElement.clientWidth]")
            self.assertGreater(width - (right - left), 200)
            self.assertAlmostEqual(left, width - right, delta=1)

    def test_start_up_focus_title_and_state(self):
        self.assertEqual(self.form.driver.title, "Viandor")
        self.assertEqual(self.form.focused(), "Option1_0")
        self.assertEqual(self.form.shown("Combo1"), "Reliability (R)")
        for name, caption in self.modes[("Option1_0", "Option2_0")].items():
            self.assertEqual(self.form.shown(name), caption, name)

    def test_every_control_sits_at_its_table_place_with_its_font(self):
        twips = self.layout["twipsPerPixel"]
        rows = {row["name"]: row for row in self.layout["controls"]}
        form = self.form.box(self.layout["name"]).rect
        self.assertEqual((form["width"], form["height"]),
                         (self.layout["width"] / twips, self.layout["height"] / twips))

        def origin(row):  # the control's place inside the form, in twips
            if row["container"] == self.layout["name"]:
                return row["left"], row["top"]
            x, y = origin(rows[row["container"]])
            return x + row["left"], y + row["top"]

        # Every control measured at once, in its place inside the form.
        boxes = self.form.js("const f = document.getElementById(arguments[0]).getBoundingClientRect();"
                             "return arguments[1].map((name) => { const e = document.getElementById(name);"
                             "const r = e.getBoundingClientRect(), s = getComputedStyle(e);"
                             "return [r.left - f.left, r.top - f.top, r.width, r.height, s.fontSize, s.fontWeight]; });",
                             self.layout["name"], [row["name"] for row in self.layout["controls"]])
        for row, box in zip(self.layout["controls"], boxes):
            with self.subTest(row["name"]):
                x, y = origin(row)
                self.assertEqual(box[:4], [x / twips, y / twips, row["width"] / twips, row["height"] / twips])
                self.assertAlmostEqual(float(box[4].removesuffix("px")), row["pointSize"] * 96 / 72, places=2)
                self.assertEqual(box[5], "700" if row["bold"] else "400")

    def test_every_caption_fits_its_control(self):
        clipped = self.form.js("return [...document.querySelectorAll('#Form1 .label, #Form1 .option span, #Form1 .button')]"
                               ".filter(e => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)"
                               ".map(e => e.closest('.control').id);")
        self.assertEqual(clipped, [])

    def test_the_four_modes_captions_enabled_inputs_and_tab_stops(self):
        for (pavement, analysis), captions in self.modes.items():
            with self.subTest(pavement=pavement, analysis=analysis):
                self.form.click(pavement)
                self.form.click(analysis)
                for name, caption in captions.items():
                    self.assertEqual(self.form.shown(name), caption, name)
                rigid = pavement == "Option1_1"
                for name in RIGID_INPUTS:
                    field = self.form.focus_element(name)
                    self.assertEqual(field.is_enabled(), rigid, name)
                    self.assertEqual(self.form.js("return arguments[0].tabIndex >= 0", field), rigid, name)
                    face = self.form.js("return arguments[0].classList.contains('button-face')", field)
                    self.assertEqual(face, not rigid, name)

    def test_tab_order_in_flexible_and_rigid_mode(self):
        # From the first stop to the last, then out of the window (to the
        # page's links and the browser's own controls).
        self.assertEqual(self.tab_order(10), FLEXIBLE_TAB_ORDER[1:] + [""])
        self.form.click("Option1_1")
        rigid = ["Option1_1"] + FLEXIBLE_TAB_ORDER[1:6] + RIGID_INPUTS + FLEXIBLE_TAB_ORDER[6:]
        self.assertEqual(self.tab_order(len(rigid)), rigid[1:] + [""])

    def test_the_reliability_list_by_keys_as_on_the_desktop(self):
        self.form.click("Combo1")
        combo = self.form.focus_element("Combo1")
        expanded = lambda: combo.get_attribute("aria-expanded")

        def shows(text):
            self.form.wait_shown("Combo1", text)

        # From no entry a step up reaches none; twelve steps down reach the
        # twelfth row, and a page key steps as an arrow.
        self.form.press(Keys.ARROW_UP)
        shows("Reliability (R)")
        for _ in range(12):
            self.form.press(Keys.ARROW_DOWN)
        shows("95 %  Zr=-1.645")
        self.form.press(Keys.PAGE_UP)
        shows("94 %  Zr=-1.555")
        # The open list moves its highlight only: Escape leaves the text,
        # Enter takes the highlighted entry; neither presses a button.
        for key, text in ((Keys.ESCAPE, "94 %  Zr=-1.555"), (Keys.ENTER, "96 %  Zr=-1.751")):
            self.form.press(Keys.ALT, Keys.ARROW_DOWN)
            self.assertEqual(expanded(), "true")
            self.form.press(Keys.ARROW_DOWN)
            self.form.press(Keys.ARROW_DOWN)
            self.assertEqual(self.form.shown("Combo1"), "94 %  Zr=-1.555")
            self.form.press(key)
            self.assertEqual((expanded(), self.form.shown("Combo1")), ("false", text))
            self.assertIsNone(self.form.warning_box())
            self.assertEqual(self.form.focused(), "Combo1")

    def test_home_end_and_the_page_keys_in_the_open_list(self):
        entries = self.form.js("return [...document.querySelectorAll('#Combo1 [role=option]')].map((o) => o.textContent)")
        last = len(entries) - 1
        self.form.choose_reliability("94 %  Zr=-1.555")
        self.form.press(Keys.ALT, Keys.ARROW_DOWN)
        highlighted = lambda: self.form.js(
            "const c = document.querySelector('#Combo1 input');"
            "return [...document.querySelectorAll('#Combo1 [role=option]')].findIndex((o) => o.id === c.getAttribute('aria-activedescendant'))")
        # A page is 9 entries on, as the desktop's list of 10 visible rows moves.
        start = entries.index("94 %  Zr=-1.555")
        for key, expected in ((Keys.HOME, 0), (Keys.END, last), (Keys.PAGE_UP, last - 9), (Keys.PAGE_UP, 0),
                              (Keys.PAGE_DOWN, 9), (Keys.PAGE_DOWN, last)):
            with self.subTest(key=key, start=start):
                self.form.press(key)
                self.assertEqual(highlighted(), expected)
                self.assertEqual(self.form.shown("Combo1"), "94 %  Zr=-1.555")
                start = expected
        self.form.press(Keys.HOME)
        self.form.press(Keys.ENTER)
        self.assertEqual(self.form.shown("Combo1"), entries[0])

    def test_the_result_box_is_read_only_and_takes_no_focus(self):
        result = self.form.focus_element("Text6")
        result.click()
        self.assertNotEqual(self.form.focused(), "Text6")
        self.assertTrue(self.form.js("return arguments[0].readOnly", result))
        style = self.form.js("const s = getComputedStyle(arguments[0]); return [s.color, s.fontWeight, s.textAlign]", result)
        self.assertEqual(style, ["rgb(255, 0, 0)", "700", "right"])

    def test_typed_texts_stay_when_the_mode_changes(self):
        self.form.click("Option1_1")
        self.form.type("Text1", "5000000")
        self.form.click("Option1_0")
        self.assertEqual(self.form.shown("Text1"), "5000000")
        self.assertFalse(self.form.focus_element("Text1").is_enabled())

    def test_salir_returns_the_page_to_its_start_up_state(self):
        self.form.click("Option1_1")
        self.form.click("Option2_1")
        self.form.choose_reliability("90 %  Zr=-1.282")
        for name in ["Text1", "Text2", "Text7"]:
            self.form.type(name, "1")
        self.form.click("Command2")
        fresh = page.Page(self.form.driver)
        state = lambda f: [f.shown(c["name"]) for c in self.layout["controls"]] + [
            f.focus_element(n).is_selected() for n in ["Option1_0", "Option1_1", "Option2_0", "Option2_1"]] + [
            f.focus_element(n).is_enabled() for n in RIGID_INPUTS] + [f.focused()]
        after_salir = state(self.form)
        fresh.open()
        self.assertEqual(after_salir, state(fresh))


if __name__ == "__main__":
    page.main()
