# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Copying from the page: the footer's "Copiar registro" puts the design
record on the clipboard as one HTML table and as tab-separated rows, read
back from the clipboard itself; a copy with no text selected copies the
shown result; where the browser refuses its clipboard the live region says
so and nothing else changes. Each copy, or refusal, is also seen for a few
seconds in a note beside the footer's buttons, which takes no focus. The
footer's two commands are buttons, with 44-pixel targets in the column."""

import html.parser
import unittest

import page

RECORD = page.test_data("texts")["record"]


def rigid_rows():
    """The guide's rigid design as the record holds it, typed with commas in
    a comma language, and its check, whose names hold numbers too."""
    def marked(rows, cells):
        return [[cell.replace(".", ",") if i in cells else cell for i, cell in enumerate(row)] for row in rows]
    return marked(RECORD["rigidExample"], (1, 3)) + marked(RECORD["rigidCheck"], (0, 1, 3))


# Everything the clipboard holds, as { type: text }.
READ_CLIPBOARD = """const done = arguments[arguments.length - 1];
navigator.clipboard.read().then(async (items) => {
  const out = {};
  for (const item of items) for (const type of item.types) out[type] = await (await item.getType(type)).text();
  done(out);
}, (error) => done({ error: String(error) }));"""


class Tables(html.parser.HTMLParser):
    """The cells of every table, row by row; the value and format each
    numeric cell gives spreadsheets, by the text it shows; the document's
    language, as the first element to declare one says."""

    def __init__(self):
        super().__init__()
        self.tables, self.cell, self.numbers, self.lang = [], None, {}, None

    def handle_starttag(self, tag, attrs):
        if self.lang is None and dict(attrs).get("lang"):
            self.lang = dict(attrs)["lang"]
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.tables[-1].append([])
        elif tag in ("td", "th"):
            self.cell, self.attrs = "", dict(attrs)

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.tables[-1][-1].append(self.cell)
            if "sdval" in self.attrs:
                self.numbers[self.cell] = tuple(self.attrs.get(a) for a in ("sdval", "sdnum", "x:num"))
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def rigid_example():
    return page.manual_example("Option1_1", "Option2_0")


def said(form):
    return form.js("return document.getElementById('announcement').textContent.trimEnd()")


def noted(form):
    """The footer's note, where it is seen ("" where it is not)."""
    note = form.driver.find_element(page.By.ID, "copy-note")
    return note.text if note.is_displayed() else ""


class FooterButtons(page.PageTest):
    def test_the_record_commands_are_buttons_with_finger_sized_targets_in_the_column(self):
        for width in (1280, 360):
            with self.subTest(width=width):
                self.form.resize(width, 800)
                for name, text in (("print-record", "Imprimir registro"), ("copy-record", "Copiar registro")):
                    button = self.form.driver.find_element(page.By.ID, name)
                    self.assertEqual(button.tag_name, "button")
                    self.assertEqual(button.text, text)
                    self.assertEqual(button.get_attribute("type"), "button")
                    if width == 360:
                        self.assertGreaterEqual(button.rect["height"], 44)

    def test_a_copy_with_nothing_selected_gives_the_shown_result(self):
        self.form.run_example(rigid_example())
        # The copy event as the browser raises it on Ctrl+C, with its own
        # clipboard data: what the page puts there is what is copied.
        # (Read from the event: Firefox's event holds a copy of the data it was given.)
        copied = self.form.js("""const copy = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
            document.getElementById('Option1_1').querySelector('input').focus();
            document.dispatchEvent(copy);
            return copy.clipboardData.getData('text/plain');""")
        self.assertEqual(copied, self.form.shown("Text6"))
        self.assertTrue(copied)
        self.form.wait_for(lambda: said(self.form) == RECORD["resultCopied"], "the copy said")
        self.assertEqual(noted(self.form), RECORD["resultCopied"])
        # A selection in a field is the field's to copy.
        copied = self.form.js("""const field = document.getElementById('Text2');
            field.focus(); field.select();
            const copy = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
            field.dispatchEvent(copy);
            return copy.clipboardData.getData('text/plain');""")
        self.assertEqual(copied, "")


@page.lacks("webkitgtk", "its WebDriver can neither grant nor deny the clipboard permission")
class Clipboard(unittest.TestCase):
    def setUp(self):
        self.browser = page.opened(lang="es-CO")
        self.form = self.browser.__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.origin = page.site_url().split("/", 3)
        self.origin = "/".join(self.origin[:3])

    def permit(self, setting, form=None):
        if page.ENGINE == "firefox":  # no permission asked: a click may write, and automation may read
            return
        for name in ("clipboard-read", "clipboard-write"):
            (form or self.form).driver.execute_cdp_cmd("Browser.setPermission", {
                "permission": {"name": name},
                "setting": setting, "origin": self.origin})

    def clipboard(self):
        return self.form.driver.execute_async_script(READ_CLIPBOARD)

    def test_copiar_registro_gives_one_table_and_tab_separated_rows(self):
        self.permit("granted")
        self.form.run_example(page.worked_example("RigidExample", ","))
        self.assertEqual(self.form.shown("Text6"), "10,00")
        self.form.driver.find_element(page.By.ID, "copy-record").click()
        self.form.wait_for(lambda: said(self.form) == RECORD["copied"], "the copy said")
        self.assertEqual(noted(self.form), RECORD["copied"])
        self.assertEqual(self.form.js("return document.activeElement.id"), "copy-record")
        self.form.wait_for(lambda: noted(self.form) == "", "the note gone", timeout=10)
        held = self.clipboard()
        self.assertNotIn("error", held)
        tables = Tables()
        tables.feed(held["text/html"])
        self.assertEqual(len(tables.tables), 1)
        rows = rigid_rows()
        self.assertEqual(tables.tables[0], [RECORD["headings"]] + rows)
        self.assertEqual(tables.lang, "es")
        lines = [line for line in held["text/plain"].split("\r\n") if line]
        self.assertTrue(lines[0].startswith("Viandor "), lines[0])
        at = lines.index("\t".join(RECORD["headings"]))
        self.assertEqual([line.split("\t") for line in lines[at + 1:]], rows)

        # Ctrl+C with nothing selected: the shown result alone.
        self.form.focus_element("Option1_1").click()
        self.form.press(page.Keys.CONTROL, "c")
        self.assertEqual(self.clipboard().get("text/plain"), "10,00")

    @page.lacks("firefox", "its clipboard gives a page the HTML back without the spreadsheets' "
                           "attributes (sanitized on reading), so they cannot be read back")
    def test_numbers_keep_their_values_whatever_the_pages_mark(self):
        """A page in Latin American Spanish writes -1.645 where a Colombian
        page writes -1,645; pasted into a spreadsheet of either region, each
        numeric cell gives the same value in the forms spreadsheets read."""
        expected = {"-1.645": ("-1.645", "1033;0;0.000"), "10.00": ("10", "1033;0;0.00"),
                    "25.4": ("25.4", "1033;0;General"), "5100000": ("5100000", "1033;0;General")}
        with page.opened(lang="es-419") as latin_american:
            for form, mark in ((latin_american, "."), (self.form, ",")):
                with self.subTest(mark=mark):
                    self.permit("granted", form)
                    form.run_example(page.worked_example("RigidExample", mark))
                    form.driver.find_element(page.By.ID, "copy-record").click()
                    form.wait_for(lambda: said(form) == RECORD["copied"], "the copy said")
                    tables = Tables()
                    tables.feed(form.driver.execute_async_script(READ_CLIPBOARD)["text/html"])
                    for shown, (value, code) in expected.items():
                        self.assertEqual(tables.numbers.get(shown.replace(".", mark)), (value, code, value), shown)
                    self.assertNotIn("Pavimento rígido", tables.numbers)

    @page.lacks("firefox", "it has no clipboard permission to deny (BiDi's permissions.setPermission "
                           "knows no clipboard-read nor clipboard-write)")
    def test_a_refused_clipboard_is_said_and_nothing_else_changes(self):
        self.permit("denied")
        self.form.run_example(page.worked_example("RigidExample", ","))
        before = [self.form.shown(name) for name in ("Text6", "Text2", "Text7")]
        self.form.driver.find_element(page.By.ID, "copy-record").click()
        self.form.wait_for(lambda: said(self.form) == RECORD["refused"], "the refusal said")
        self.assertEqual(noted(self.form), RECORD["refused"])
        self.assertEqual([self.form.shown(name) for name in ("Text6", "Text2", "Text7")], before)


if __name__ == "__main__":
    page.main()
