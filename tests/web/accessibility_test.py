# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as a screen reader meets it, read from Chromium's accessibility
tree: every control's role, name and description (those the desktop window
gives), the warning box as an alert dialog, and the result announced through
a polite live region after "Calcular"."""

import time

import page

# The role each kind of control has, by the start of its name.
ROLES = {"Combo": "combobox", "Text": "textbox", "Option": "radio", "Command": "button"}


def spoken_rows(pavement):
    """(control, role, name, description) of every control with `pavement`
    selected, as the desktop window names them (tests/expected_texts.h)."""
    spoken = page.test_data("texts")["spoken"]
    return [(control, next(role for kind, role in ROLES.items() if control.startswith(kind)), name, description)
            for control, name, description in spoken["both"] + spoken["rigidInputs"] + spoken[pavement]]


class ScreenReader(page.PageTest):

    def spoken(self, selector):
        """What the browser's accessibility tree gives the element `selector`
        picks: role and name (WebDriver's computed role and label, in every
        engine), and the description where the browser shows its tree
        (Chromium's DevTools protocol), else None."""
        element = self.form.driver.find_element(page.By.CSS_SELECTOR, selector)
        return element.aria_role, element.accessible_name, self.description(selector)

    def description(self, selector):
        if page.ENGINE != "chromium":
            return None
        cdp = self.form.driver.execute_cdp_cmd
        root = cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        found = cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        node = cdp("Accessibility.getPartialAXTree", {"nodeId": found, "fetchRelatives": False})["nodes"][0]
        return node.get("description", {}).get("value", "")

    def control(self, name):
        return f"#{name}" if self.form.js(
            "return document.getElementById(arguments[0]).matches('input, button')", name) else f"#{name} input"

    def test_every_control_is_named_and_described_as_on_the_desktop(self):
        for pavement in ("Option1_0", "Option1_1"):
            self.form.click(pavement)
            for name, role, spoken, description in spoken_rows(pavement):
                with self.subTest(pavement=pavement, control=name):
                    found = self.spoken(self.control(name))
                    self.assertEqual(found[:2], (role, spoken))
                    if found[2] is not None:
                        self.assertEqual(found[2], description)

    @page.lacks("webkitgtk", "its WebDriver gives no accessible description, and it has no protocol to read its tree")
    def test_descriptions_are_read_from_the_tree(self):
        text5 = next(row for row in spoken_rows("Option1_0") if row[0] == "Text5")
        self.assertEqual(self.description(self.control("Text5")), text5[3])

    def test_the_window_is_a_named_landmark_and_the_result_is_read_only(self):
        self.assertEqual(self.spoken("#Form1")[:2], ("main", "Viandor"))
        self.assertTrue(self.form.js("return document.getElementById('Text6').readOnly"))

    def test_a_result_is_announced_politely_with_its_caption_and_observation(self):
        examples = page.test_data("manual")
        plain = next(e for e in examples if not e["observation"])
        warned = next(e for e in examples if e["observation"])
        self.assertEqual(self.spoken("#announcement")[0], "status")
        self.assertEqual(self.form.js("return document.getElementById('announcement').ariaLive"), "polite")
        for example in (plain, warned):
            with self.subTest(example["name"]):
                self.form.open()
                self.form.run_example(example)
                expected = f"{self.form.shown('Label6')} {example['result']}"
                if example["observation"]:
                    # "5.00 mín." ends its own sentence.
                    expected += " " if example["result"].endswith(".") else ". "
                    expected += example["observation"]
                self.form.wait_for(lambda: self.form.js("return document.getElementById('announcement').textContent.trimEnd()") == expected,
                                   f"the live region to say {expected!r}")

    def test_salir_right_after_a_result_leaves_nothing_to_announce(self):
        example = page.test_data("manual")[0]
        self.form.run_example(example)
        self.form.js("document.getElementById('Command1').click(); document.getElementById('Command2').click();")
        time.sleep(0.5)  # longer than the region waits before it speaks
        self.assertEqual(self.form.js("return document.getElementById('announcement').textContent"), "")

    def test_the_same_result_twice_is_announced_twice(self):
        # Orca drops a message equal to the one before: two in a row differ
        # by an invisible trailing no-break space.
        example = page.test_data("manual")[0]
        self.form.run_example(example)
        said = []
        for _ in range(3):
            if said:
                self.form.click("Command1")
            self.form.wait_for(lambda: self.form.js("return document.getElementById('announcement').textContent") not in ("", *said[-1:]),
                               "a new announcement")
            said.append(self.form.js("return document.getElementById('announcement').textContent"))
        self.assertEqual({text.rstrip("\u00a0") for text in said}, {said[0].rstrip("\u00a0")})
        self.assertTrue(said[0] != said[1] != said[2])

    def test_landmarks_heading_and_each_frame_named_by_its_own_caption(self):
        self.assertEqual(self.spoken(".title-bar")[:2], ("banner", ""))
        self.assertEqual(self.spoken(".title-bar h1")[:2], ("heading", "Viandor"))
        self.assertEqual(self.spoken(".links")[0], "contentinfo")
        captions = page.test_data("texts")["captions"]
        for pavement in ("Option1_1", "Option1_0"):
            self.form.click(pavement)
            self.assertEqual(self.spoken("#Frame4")[:2], ("group", captions[f"{pavement} Option2_0"]["Frame4"]))
        # The rigid inputs are read in Tab order, each after its caption:
        # the page's order is the reading order.
        self.assertEqual(self.form.js("return [...document.querySelectorAll('#Frame7 .control')].map((e) => e.id).join(' ')"),
                         "Label8 Text1 Label9 Text8 Label10 Text9 Label11 Text10")

    def test_a_refusal_is_an_alert_dialog_and_announces_nothing_more(self):
        self.form.click("Command1")
        role, name, description = self.spoken("#warning-box")
        texts = page.test_data("texts")
        self.assertEqual((role, name), ("alertdialog", texts["warningTitle"]))
        if description is not None:
            self.assertEqual(description, texts["messages"]["ReliabilityMessage"])
        self.assertEqual(self.spoken("#warning-ok")[:2], ("button", "Aceptar"))
        self.assertEqual(self.form.js("return document.getElementById('announcement').textContent"), "")


if __name__ == "__main__":
    page.main()
