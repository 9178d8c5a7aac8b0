# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Forced colours (Windows High Contrast), light and dark, as Chromium
emulates them: the highlighted entry of the open list legible and seen, the
list's arrow drawn as a triangle in the text colour, every edge of the
window, its frames, fields and buttons and of the warning box visible, and
the greyed-out fields in the system's GrayText, unlike the active ones. With
VIANDOR_SCREENSHOTS set to a folder, it leaves there a picture of each."""

import os

import page

# What shows an edge: solid, one colour on every side; outset, groove and
# the like shade one colour lighter and darker, and against a background of
# that colour one side is lost.
EDGES = """(selector, pseudo) => [...document.querySelectorAll(selector)].map((e) => {
  const s = getComputedStyle(e, pseudo);
  const behind = (n) => { for (; n; n = n.parentElement) { const b = getComputedStyle(n).backgroundColor;
    if (b !== 'rgba(0, 0, 0, 0)' && b !== 'transparent') return b; } return 'rgb(255, 255, 255)'; };
  return ['Top', 'Right', 'Bottom', 'Left'].map((side) => ({
    width: parseFloat(s[`border${side}Width`]), style: s[`border${side}Style`], colour: s[`border${side}Color`],
    own: s.backgroundColor, behind: behind(e.parentElement) }));
})"""
RIGID_INPUTS = ["Text1", "Text8", "Text9", "Text10"]  # greyed out in flexible mode
BOXES = [(".window", ""), ("#Frame1", "::before"), ("#Text2", ""), ("#Combo1", ""),
         ("#Command1", ""), ("#Combo1 .arrow", ""), ("#warning-ok", "")]


@page.lacks("webkitgtk", "forced colours are emulated through Chromium's DevTools protocol")
class ForcedColors(page.PageTest):

    def force(self, scheme):
        self.form.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "forced-colors", "value": "active"}, {"name": "prefers-color-scheme", "value": scheme}]})
        self.addCleanup(self.form.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})
        self.assertTrue(self.form.js("return matchMedia('(forced-colors: active)').matches"))

    def shoot(self, name):
        folder = os.environ.get("VIANDOR_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.form.driver.save_screenshot(os.path.join(folder, name))

    def test_the_highlighted_entry_the_arrow_and_every_edge(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.form.open()
                self.force(scheme)
                self.form.click("Combo1")
                self.form.press(page.Keys.ALT, page.Keys.ARROW_DOWN)
                for _ in range(12):
                    self.form.press(page.Keys.ARROW_DOWN)
                entry = self.form.js(
                    "const o = document.querySelector('#Combo1 [role=option][aria-selected=true]');"
                    "const s = getComputedStyle(o), l = getComputedStyle(o.parentElement);"
                    "return [o.textContent, s.color, s.backgroundColor, l.backgroundColor, s.forcedColorAdjust]")
                text, colour, background, list_background, adjust = entry
                self.assertEqual(text, "95 %  Zr=-1.645")
                with self.subTest(scheme=scheme, check="the highlighted entry"):
                    self.assertNotEqual(colour, background, "the highlighted entry's text is drawn on its own colour")
                    self.assertNotEqual(background, list_background, "the highlight does not show on the list")
                    # Left to forcing, Chromium draws a backplate in the page's
                    # colour behind the text, over the highlight: white on white.
                    self.assertEqual(adjust, "none")
                arrow = self.form.js(
                    "const s = getComputedStyle(document.querySelector('#Combo1 .arrow'), '::after');"
                    "return [s.borderTopColor, s.borderLeftColor, s.borderRightColor, s.borderBottomColor,"
                    "getComputedStyle(document.querySelector('#Combo1 .arrow')).color]")
                with self.subTest(scheme=scheme, check="the arrow"):
                    self.assertEqual(arrow[1:4], ["rgba(0, 0, 0, 0)"] * 3, "the arrow is a square, not a triangle")
                    self.assertEqual(arrow[0], arrow[4], "the arrow is not in the text colour")
                self.shoot(f"forced-colors-{scheme}-list.png")
                self.form.press(page.Keys.ESCAPE)
                self.form.click("Command1")
                self.assertIsNotNone(self.form.warning_box())
                for selector, pseudo in BOXES + [("#warning-box", "")]:
                    for i, sides in enumerate(self.form.js(f"return ({EDGES})(arguments[0], arguments[1])", selector, pseudo)):
                        for side, edge in zip(("top", "right", "bottom", "left"), sides):
                            with self.subTest(scheme=scheme, box=f"{selector}{pseudo}[{i}]", side=side):
                                self.assertGreater(edge["width"], 0)
                                self.assertEqual(edge["style"], "solid")
                                self.assertNotIn(edge["colour"], (edge["own"], edge["behind"]))
                self.shoot(f"forced-colors-{scheme}-warning-box.png")
                self.form.press(page.Keys.ENTER)

    def test_greyed_out_fields_in_gray_text_unlike_the_active_ones(self):
        look = ("const s = getComputedStyle(document.getElementById(arguments[0]));"
                "return [s.color, s.borderTopColor, s.borderLeftColor, document.getElementById(arguments[0]).disabled]")
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                self.form.open()
                self.force(scheme)
                grey = self.form.js("const p = document.createElement('span');"
                                    "p.style.cssText = 'forced-color-adjust: none; color: GrayText';"
                                    "document.body.append(p); const c = getComputedStyle(p).color; p.remove(); return c;")
                active = self.form.js(look, "Text2")
                self.assertFalse(active[3])
                self.assertNotIn(grey, active[:3])
                for name in RIGID_INPUTS:
                    with self.subTest(scheme=scheme, field=name):
                        self.assertEqual(self.form.js(look, name), [grey, grey, grey, True])
                self.shoot(f"forced-colors-{scheme}-greyed-out.png")


if __name__ == "__main__":
    page.main()
