# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A refusal through the warning box: a modal dialog with its title, message
and one button, the focus on the button, closed by Enter, Escape or the
button; and Enter or Escape in a field presses no button."""


import page
from page import Keys
from selenium.common.exceptions import ElementClickInterceptedException, ElementNotInteractableException

TEXTS = page.test_data("texts")
MESSAGES = TEXTS["messages"]
TITLE = TEXTS["warningTitle"]
NO_RELIABILITY = MESSAGES["ReliabilityMessage"]


class WarningBox(page.PageTest):

    def refuse(self):
        self.form.click("Command1")
        self.assertEqual(self.form.warning_box(), [TITLE, NO_RELIABILITY, "Aceptar"])

    def test_the_box_is_an_alertdialog_named_by_its_title_and_described_by_its_message(self):
        self.refuse()
        # Modal by an inert page and aria-modal, not showModal (warning-box.js says why).
        dialog = self.form.js("const d = document.getElementById('warning-box');"
                              "const text = (a) => document.getElementById(d.getAttribute(a)).textContent;"
                              "return [d.getAttribute('role'), text('aria-labelledby'), text('aria-describedby'),"
                              "d.getAttribute('aria-modal'), document.getElementById('desktop').inert]")
        self.assertEqual(dialog, ["alertdialog", TITLE, NO_RELIABILITY, "true", True])
        self.assertEqual(self.form.js("return document.activeElement.id"), "warning-ok")

    def test_it_sits_over_the_middle_of_the_window_with_the_windows_button_look(self):
        self.refuse()
        boxes = self.form.js("return ['window', 'warning-box'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON())")
        window, box = boxes
        for start, size in (("left", "width"), ("top", "height")):
            self.assertAlmostEqual(box[start] + box[size] / 2, window[start] + window[size] / 2, delta=1)
            self.assertGreaterEqual(box[start], window[start])
            self.assertLessEqual(box[start] + box[size], window[start] + window[size])
        look = "const s = getComputedStyle(arguments[0]); return [s.borderTopColor, s.borderBottomColor, s.backgroundColor, s.boxShadow]"
        self.assertEqual(self.form.js(look, self.form.box("warning-ok")), self.form.js(look, self.form.box("Command1")))

    def test_enter_escape_and_the_button_close_it_and_the_focus_returns(self):
        for close in ("Enter", "Escape", "click"):
            with self.subTest(close):
                self.form.open()
                self.refuse()
                if close == "click":
                    self.form.driver.find_element(page.By.ID, "warning-ok").click()
                else:
                    self.form.press(getattr(Keys, close.upper()))
                self.assertIsNone(self.form.warning_box())
                self.assertEqual(self.form.focused(), "Command1")

    def test_nothing_else_can_be_reached_while_it_is_open(self):
        self.refuse()
        # Tab and Shift+Tab stay in the box (Chromium keeps "Aceptar";
        # WebKitGTK may move to the box itself).
        for key in (Keys.TAB, Keys.TAB, (Keys.SHIFT, Keys.TAB), Keys.TAB):
            self.form.press(*key if isinstance(key, tuple) else (key,))
            self.assertTrue(self.form.js("return !!document.activeElement.closest('#warning-box')"))
        # Chromium says the dialog is in the way; WebKit, that the button
        # cannot be reached.
        with self.assertRaises((ElementClickInterceptedException, ElementNotInteractableException)):
            self.form.box("Command2").click()
        self.assertIsNotNone(self.form.warning_box())

    def test_enter_and_escape_in_a_field_press_no_button(self):
        self.form.choose_reliability("95 %  Zr=-1.645")
        self.form.type("Text2", "0.35")
        for key in (Keys.ENTER, Keys.ESCAPE):
            self.form.press(key)
            self.assertIsNone(self.form.warning_box())
            self.assertEqual(self.form.focused(), "Text2")
        self.assertEqual(self.form.shown("Text6"), "")

    @page.lacks("firefox", "a dispatched paste event carries no clipboard data there")
    def test_a_paste_of_several_cells_is_refused(self):
        example = next(e for e in page.test_data("manual") if "Text3" in e["texts"] and not e["observation"])
        # A row of cells keeps its tab; a column's line breaks, which a field
        # would drop, go in as tabs. (A dispatched paste inserts nothing by
        # itself: one cell, which the page leaves to the browser, is the
        # engine's tests' case.)
        for pasted in ("4.5\t2.5", "4.5\n2.5", "4.5\r\n2.5\r\n"):
            with self.subTest(pasted=repr(pasted)):
                self.form.run_example(example)
                self.form.js("const field = document.getElementById('Text3'); field.value = ''; field.focus();"
                             "const data = new DataTransfer(); data.setData('text/plain', arguments[0]);"
                             "field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data,"
                             " bubbles: true, cancelable: true}))", pasted)
                self.form.click("Command1")
                self.assertEqual(self.form.warning_box()[1], TEXTS["severalCellsInInitialPSI"])
                self.form.press(Keys.ENTER)
                self.assertEqual(self.form.shown("Text6"), example["result"])

    def test_a_refusal_keeps_the_last_result_and_clears_the_observation(self):
        example = next(e for e in page.test_data("manual") if e["observation"])
        self.form.run_example(example)
        self.form.type("Text2", "0.9")
        self.form.click("Command1")
        self.assertEqual(self.form.warning_box()[1], MESSAGES["SoMessage"])
        self.form.press(Keys.ENTER)
        self.assertEqual(self.form.shown("Text6"), example["result"])
        self.assertEqual(self.form.shown("Label12"), "")


if __name__ == "__main__":
    page.main()
