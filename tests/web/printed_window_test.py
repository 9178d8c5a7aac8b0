# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window on paper, as Chromium lays out a page it prints (print media,
after "beforeprint"): no field shows its text cursor, and under a browser
minimum font size of 12 or 16 px, which the screen answers with the column,
every caption is still whole in its box and the window prints at its usual
size."""

import page

WINDOW = "const r = document.getElementById('window').getBoundingClientRect(); return [r.width, r.height];"

# The controls whose caption is cut in the printed window: wider or taller
# than its box, or a frame's caption beyond its frame.
CUT = """
const cut = [...document.querySelectorAll('#Form1 .label, #Form1 .option span, #Form1 .button')]
  .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1);
const legends = [...document.querySelectorAll('#Form1 .frame > .legend')]
  .filter((e) => e.offsetLeft + e.offsetWidth > e.parentElement.clientWidth);
return [...cut, ...legends].map((e) => e.closest('.control').id);"""


def as_printed(form):
    form.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    form.js("window.dispatchEvent(new Event('beforeprint'))")


def as_on_screen(form):
    form.js("window.dispatchEvent(new Event('afterprint'))")
    form.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


@page.lacks("webkitgtk", "its WebDriver can neither print nor show print media, and MiniBrowser has no minimum font size")
class PrintedWindow(page.PageTest):
    def setUp(self):
        super().setUp()
        self.addCleanup(as_on_screen, self.form)

    def test_no_text_cursor_in_the_picture(self):
        self.form.run_example(page.manual_example("Option1_1", "Option2_0"))
        self.form.click("Text2")
        as_printed(self.form)
        carets = self.form.js("return [...document.querySelectorAll('#Form1 input')].map((e) => getComputedStyle(e).caretColor)")
        self.assertEqual(set(carets), {"rgba(0, 0, 0, 0)"})

    def test_whole_under_a_minimum_font_size(self):
        example = page.manual_example("Option1_1", "Option2_0")
        self.form.run_example(example)
        as_printed(self.form)
        usual = self.form.js(WINDOW)
        for minimum in (12, 16):
            with self.subTest(minimum=minimum), page.opened(minimum_font_size=minimum) as form:
                # On screen the column answers it.
                self.assertEqual(form.arrangement(), "column")
                form.run_example(example)
                as_printed(form)
                self.assertEqual(form.js(CUT), [])
                for name, size in zip(("width", "height"), form.js(WINDOW)):
                    self.assertAlmostEqual(size, usual[name == "height"], delta=1, msg=name)
                as_on_screen(form)
                self.assertEqual(form.arrangement(), "column")


if __name__ == "__main__":
    page.main()
