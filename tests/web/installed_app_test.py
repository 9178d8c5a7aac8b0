# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed app is an app: in its own window (display-mode standalone,
as Chromium's --app opens one) the page draws no title bar of its own, the
window opens the size of the page's window, and "Salir" closes it though the
manual and the license were opened, which open beside it. In a tab the drawn
window keeps its title bar: its "×" does what "Salir" does and its "_" is a
decoration that does nothing and takes no focus. The manifest is Spanish,
with a maskable icon whose drawing lies in the safe zone, and the icons'
letters stand clear of the edge."""

import contextlib
import json
import unittest
import urllib.parse
import urllib.request

import page

SKY = (0, 224, 240)  # the icon's background

# An image of the page's: its size, its top left pixel, and where its pixels
# of the letters and the arrow are (black: the dark layer is #202020).
PICTURE = """
const [src, done] = [arguments[0], arguments[arguments.length - 1]];
const image = new Image();
image.onload = () => {
  const canvas = document.createElement('canvas');
  canvas.width = image.width; canvas.height = image.height;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const data = context.getImageData(0, 0, image.width, image.height).data;
  const black = [];
  for (let i = 0; i < data.length; i += 4) {
    if (Math.max(data[i], data[i + 1], data[i + 2]) < 24) black.push([(i / 4) % image.width, Math.floor(i / 4 / image.width)]);
  }
  done({ width: image.width, height: image.height, corner: [...data.slice(0, 3)], black });
};
image.src = src;
"""

STATE = ("return [...document.querySelectorAll('#Form1 input')].map((e) => [e.value, e.checked, e.disabled])"
         ".concat([...document.querySelectorAll('#Form1 .legend, #Form1 .label, #Form1 .option span')].map((e) => e.textContent))")


@contextlib.contextmanager
def app_window():
    """The site opened as an installed app's window, started."""
    with page.browser.start("chromium", app=page.site_url()) as driver:
        form = page.Page(driver)
        form.wait_for(lambda: form.js("return document.documentElement.dataset.ready === 'true'"), "the app to start")
        yield form


@page.lacks("webkitgtk", "MiniBrowser opens no app window")
class InstalledApp(unittest.TestCase):
    def test_one_title_bar_and_the_window_the_size_of_the_page(self):
        with app_window() as app:
            self.assertTrue(app.js("return matchMedia('(display-mode: standalone)').matches"))
            self.assertFalse(app.driver.find_element(page.By.CSS_SELECTOR, "#window > .title-bar").is_displayed())
            self.assertEqual(app.arrangement(), "desktop")
            size = app.js("const d = document.getElementById('desktop').getBoundingClientRect(), r = document.documentElement;"
                          "return [Math.ceil(d.width), innerWidth, r.scrollWidth, r.scrollHeight, innerHeight, Math.ceil(d.height)]")
            width, inner_width, scroll_width, scroll_height, inner_height, desktop_height = size
            self.assertEqual(inner_width, width, size)
            self.assertEqual(scroll_width, inner_width, size)
            self.assertEqual(scroll_height, inner_height, size)
            self.assertLessEqual(inner_height - desktop_height, 1, size)

    def test_salir_closes_it_after_the_manual_and_the_license_were_opened(self):
        with app_window() as app:
            calculator = app.driver.current_window_handle
            for link in app.driver.find_elements(page.By.CSS_SELECTOR, "footer a"):
                link.click()
                app.driver.switch_to.window(calculator)
            self.assertEqual(len(app.driver.window_handles), 3)
            self.assertEqual(app.js("return history.length"), 1)
            app.click("Command2")
            app.wait_for(lambda: calculator not in app.driver.window_handles, "the app's window to close", 5)


class InATab(page.PageTest):
    def test_the_documents_open_beside_the_calculator(self):
        links = self.form.js("return [...document.querySelectorAll('footer a')].map((a) => [a.target, a.rel])")
        self.assertEqual(links, [["_blank", "noopener"]] * 2)
        calculator, address = self.form.driver.current_window_handle, self.form.driver.current_url
        self.form.driver.find_element(page.By.LINK_TEXT, "Manual de usuario").click()
        self.form.wait_for(lambda: len(self.form.driver.window_handles) == 2, "the manual to open")
        self.form.driver.switch_to.window(calculator)
        self.assertEqual(self.form.driver.current_url, address)
        self.assertEqual(self.form.js("return document.documentElement.dataset.ready"), "true")
        for handle in self.form.driver.window_handles:
            if handle != calculator:
                self.form.driver.switch_to.window(handle)
                self.form.driver.close()
        self.form.driver.switch_to.window(calculator)

    def test_the_close_box_does_as_salir_and_the_minimize_box_nothing(self):
        self.assertTrue(self.form.driver.find_element(page.By.CSS_SELECTOR, "#window > .title-bar").is_displayed())
        fresh = self.form.js(STATE)

        def change():
            self.form.click("Option1_1")
            self.form.choose_reliability("90 %  Zr=-1.282")
            for name in ("Text2", "Text1", "Text7"):
                self.form.type(name, "1")
            return self.form.js(STATE)

        changed = change()
        minimize, close = self.form.driver.find_elements(page.By.CSS_SELECTOR, "#window > .title-bar .title-button")
        self.assertEqual(self.form.js("return [arguments[0].tabIndex, arguments[0].getAttribute('aria-hidden')]", minimize),
                         [-1, "true"])
        minimize.click()
        self.assertEqual(self.form.js(STATE), changed)
        close.click()
        self.assertEqual(self.form.js(STATE), fresh)
        change()
        self.form.click("Command2")
        self.assertEqual(self.form.js(STATE), fresh)


class Manifest(page.PageTest):
    def served(self, name):
        with urllib.request.urlopen(urllib.parse.urljoin(page.site_url(), name)) as response:
            return response.read()

    def test_in_spanish_with_a_maskable_icon(self):
        manifest = json.loads(self.served("manifest.webmanifest"))
        description = self.form.js("return document.querySelector('meta[name=description]').content")
        self.assertEqual((manifest["lang"], manifest["description"]), ("es", description))
        self.assertIn("pavimentos", description)
        purposes = {icon.get("purpose", "any"): icon for icon in manifest["icons"]}
        self.assertEqual(sorted(purposes), ["any", "maskable"])
        for icon in manifest["icons"]:
            with self.subTest(icon["src"]):
                picture = self.form.driver.execute_async_script(PICTURE, icon["src"])
                self.assertEqual(f"{picture['width']}x{picture['height']}", icon["sizes"])
                self.assertEqual(tuple(picture["corner"]), SKY)
                size, black = picture["width"], picture["black"]
                self.assertTrue(black)
                if icon.get("purpose") == "maskable":
                    # The arrow and the letters inside the circle of 40 % of
                    # the width around the centre.
                    outside = [(x, y) for x, y in black if (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > (0.4 * size) ** 2]
                    self.assertEqual(outside, [])
                else:
                    # Nothing of the letters in the top 6 % of the icon.
                    self.assertEqual([(x, y) for x, y in black if y < 0.06 * size], [])


if __name__ == "__main__":
    page.main()
