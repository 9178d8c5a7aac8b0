# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window is in the page before any script runs: index.html as served
holds every control of the layout table in its container, showing the
start-up state. Drawn with no script at all and at work, the page has every
box at the same pixel: nothing moves when the scripts take over (and
Chromium records no layout shift, in either arrangement). Before the engine
has come, the fields take typing, the list and the options work, "Salir"
starts afresh, and what needs the engine says that it is still loading;
what was typed and chosen meanwhile is the engine's once it has come."""

import html.parser
import urllib.parse
import urllib.request

import page

ENGINE_WASM = "viandor-engine.wasm"
LOADING = "todavía no puede funcionar: el motor de cálculo se está cargando. Vuelva a pulsarlo en un momento."

# Every box of the window and its footer, by element (its id, or its place
# among its parent's children).
BOXES = """
const name = (e) => e.id || `${name(e.parentElement)}>${[...e.parentElement.children].indexOf(e)}`;
return Object.fromEntries([...document.querySelectorAll('#window, #window *, footer, footer *')].map((e) => {
  const r = e.getBoundingClientRect();
  return [name(e), [r.x, r.y, r.width, r.height]];
}));"""


class Served(html.parser.HTMLParser):
    """The served page's elements, each with its tag, attributes, the id of
    the nearest element with one around it, and its text; `by_id` those
    with an id."""

    VOID = {"input", "img", "meta", "link", "br"}

    def __init__(self, text):
        super().__init__()
        self.elements, self.open = [], []
        self.feed(text)
        self.by_id = {e["id"]: e for e in self.elements if e["id"]}

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        within = next((e["id"] for e in reversed(self.open) if e["id"]), None)
        element = {"tag": tag, "attrs": attrs, "id": attrs.get("id"), "within": within, "text": ""}
        self.elements.append(element)
        if tag not in self.VOID:
            self.open.append(element)

    def handle_endtag(self, tag):
        if tag not in self.VOID and self.open:
            self.open.pop()

    def handle_data(self, data):
        for element in self.open:
            element["text"] += data


class BeforeAnyScript(page.PageTest):
    def test_the_served_page_holds_the_window_at_start_up(self):
        with urllib.request.urlopen(page.site_url()) as response:
            served = Served(response.read().decode())
        inside = lambda name, tag: next(e for e in served.elements if e["within"] == name and e["tag"] == tag)  # noqa: E731
        layout = page.test_data("layout")
        startup = page.test_data("texts")["captions"]["Option1_0 Option2_0"]
        for row in layout["controls"]:
            with self.subTest(row["name"]):
                element = served.by_id[row["name"]]
                self.assertEqual(element["within"], row["container"])
                if row["name"] in startup:
                    self.assertIn(startup[row["name"]], element["text"])
        self.assertEqual(served.by_id[layout["name"]]["within"], "window")
        # The start-up selections, the list and its text, the rigid inputs
        # shut, the result box read-only.
        checked = {n for n in ("Option1_0", "Option1_1", "Option2_0", "Option2_1") if "checked" in inside(n, "input")["attrs"]}
        self.assertEqual(checked, {"Option1_0", "Option2_0"})
        self.assertEqual(inside("Combo1", "input")["attrs"]["value"], "Reliability (R)")
        entries = [e["text"] for e in served.elements if e["attrs"].get("role") == "option"]
        for example in page.test_data("manual"):
            self.assertIn(example["reliability"], entries)
        for name in ("Text1", "Text8", "Text9", "Text10"):
            self.assertIn("disabled", served.by_id[name]["attrs"], name)
        self.assertIn("readonly", served.by_id["Text6"]["attrs"])

    def test_what_the_first_paint_waits_for_comes_in_one_round_trip(self):
        # A new connection's first round trip brings ten segments (RFC 6928),
        # 14,600 bytes with the response's head: on a slow network each file
        # the window's first paint needs comes a round trip sooner within it.
        # Nothing else is fetched before the paint: no image, no manifest.
        with urllib.request.urlopen(page.site_url()) as response:
            text = response.read()
        served = Served(text.decode())
        named = [(e["tag"], e["attrs"].get("rel"), e["attrs"].get("href") or e["attrs"].get("src"))
                 for e in served.elements if e["tag"] in ("link", "script", "img")]
        needed = [url for tag, rel, url in named if tag == "script" or rel in ("stylesheet", "modulepreload")]
        # The icon, the page's and the title bar's, is written into the page.
        others = [(rel or tag, url) for tag, rel, url in named if url not in needed]
        self.assertEqual(sorted(kind for kind, url in others), ["icon", "img"])
        for kind, url in others:
            self.assertTrue(url.startswith("data:image/svg+xml,"), kind)
        sizes = {"index.html": len(text)}
        for url in needed:
            with urllib.request.urlopen(urllib.parse.urljoin(page.site_url(), url)) as response:
                sizes[url] = len(response.read())
        self.assertIn("viandor.css", sizes)
        self.assertEqual({url: size for url, size in sizes.items() if size > 14000}, {})

    def test_nothing_moves_when_the_scripts_take_over(self):
        # The page with every script refused by the host's policy (no
        # noscript text then shows) against the page at work.
        server = page.Server(page.site_folder(), "--policy", "script-src 'none'")
        server.start()
        self.addCleanup(server.stop)
        self.form.driver.get(server.url)
        self.form.wait_for(lambda: self.form.js("return document.readyState") == "complete", "the page to load")
        without_scripts = self.form.js(BOXES)
        self.assertEqual(self.form.js("return document.documentElement.dataset.arrangement"), None)
        self.form.open()
        self.assertEqual(self.form.arrangement(), "desktop")
        at_work = self.form.js(BOXES)
        self.assertEqual(sorted(without_scripts), sorted(at_work))
        moved = {name: (box, at_work[name]) for name, box in without_scripts.items() if box != at_work[name]}
        self.assertEqual(moved, {})

    @page.lacks("webkitgtk", "it records no layout shifts")
    def test_no_layout_shift_from_the_load_on_in_either_arrangement(self):
        shifts = ("const done = arguments[arguments.length - 1];"
                  "new PerformanceObserver((list) => done(list.getEntries().map((e) => e.value)))"
                  "  .observe({ type: 'layout-shift', buffered: true });"
                  "setTimeout(() => done([]), 500);")
        for arrangement, settings in (("desktop", {}), ("column", {"width": 360, "height": 740, "touch": True})):
            with self.subTest(arrangement), page.opened(**settings) as form:
                self.assertEqual(form.arrangement(), arrangement)
                self.assertEqual(form.driver.execute_async_script(shifts), [])


class BeforeTheEngine(page.PageTest):
    """The engine's WebAssembly held back by the server until released."""

    def setUp(self):
        self.server = page.Server(page.site_folder(), "--held", ENGINE_WASM)
        self.server.start()
        self.addCleanup(self.server.stop)
        self.addCleanup(self.release)
        self.form.driver.get(self.server.url)
        self.form.wait_for(lambda: self.form.js("return document.documentElement.dataset.bound === 'true'"),
                           "the window to be at work")

    def release(self):
        urllib.request.urlopen(self.server.url + "release").close()

    def test_typed_and_chosen_before_the_engine_is_the_engines_when_it_comes(self):
        example = page.manual_example("Option1_1", "Option2_0")
        self.assertEqual(self.form.js("return document.getElementById('loading').innerText"), "Cargando Viandor…")
        # The rigid mode's captions and inputs, typed into, from the page's own data.
        self.form.run_example(example)
        for name, caption in page.test_data("texts")["captions"]["Option1_1 Option2_0"].items():
            self.assertEqual(self.form.shown(name), caption, name)
        said = self.form.said_by_commands()
        self.assertEqual(said, {name: f"«{name}» {LOADING}" for name in ("Calcular", "Imprimir registro", "Copiar registro")})
        self.assertEqual(self.form.shown("Text6"), "")
        self.assertIsNone(self.form.warning_box())

        self.release()
        self.form.wait_for(lambda: self.form.js("return document.documentElement.dataset.ready === 'true'"),
                           "the engine to start")
        self.assertIsNone(self.form.js("return document.getElementById('loading')"))
        for name, text in example["texts"].items():
            self.assertEqual(self.form.shown(name), text, name)
        self.assertEqual(self.form.shown("Combo1"), example["reliability"])
        self.assertTrue(self.form.focus_element("Option1_1").is_selected())
        self.form.click("Command1")
        self.assertEqual(self.form.shown("Text6"), example["result"])

    @page.lacks("webkitgtk", "a phone's width is shown there in a frame, which this test does not open")
    def test_the_loading_line_is_on_a_phones_screen_until_the_engine_runs(self):
        with page.browsing(width=360, height=740) as phone:
            phone.driver.get(self.server.url)
            phone.wait_for(lambda: phone.js("return document.documentElement.dataset.bound === 'true'"),
                           "the window to be at work")
            self.assertEqual(phone.arrangement(), "column")
            self.assertTrue(phone.js("return document.documentElement.scrollHeight > innerHeight"))
            box = phone.js("const r = document.getElementById('loading').getBoundingClientRect();"
                           "return [r.top, r.bottom, innerHeight, document.getElementById('loading').innerText]")
            self.assertEqual(box[3], "Cargando Viandor…")
            self.assertGreaterEqual(box[0], 0)
            self.assertLessEqual(box[1], box[2])

    def test_salir_and_the_close_box_start_afresh(self):
        fresh = {name: self.form.shown(name) for name in ("Text2", "Text1", "Combo1", "Frame4", "Label7")}
        for close in ("Command2", "window-close"):
            with self.subTest(close):
                self.form.click("Option1_1")
                self.form.choose_reliability("90 %  Zr=-1.282")
                self.form.type("Text2", "0.45")
                self.form.type("Text1", "5000000")
                self.form.box(close).click()
                self.assertEqual({name: self.form.shown(name) for name in fresh}, fresh)
                self.assertTrue(self.form.focus_element("Option1_0").is_selected())
                self.assertFalse(self.form.focus_element("Text1").is_enabled())


if __name__ == "__main__":
    page.main()
