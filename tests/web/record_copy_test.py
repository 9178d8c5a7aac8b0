# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Copying from the page: the footer's "Copiar registro" puts the design
record on the clipboard as one HTML table and as tab-separated rows, read
back from the clipboard itself by a paste (Ctrl+V) into the page, and its
numbers keep the values spreadsheets read, in every engine (where
LibreOffice Calc is installed, the HTML pasted is imported into it under a
Colombian locale); a copy with no text selected copies the shown result;
copying needs no secure context (a plain-HTTP intranet); where the browser
refuses its clipboard the live region says so and nothing else changes.
Each copy, or refusal, is also seen for a few seconds in a note beside the
footer's buttons, which takes no focus. The footer's two commands are
buttons, with 44-pixel targets in the column."""

import html.parser
import json
import os
import sys
import tempfile
import unittest

import page

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout"))
import calc_import  # noqa: E402

RECORD = page.test_data("texts")["record"]


def rigid_rows():
    """The guide's rigid design as the record holds it, typed with commas in
    a comma language, below the project's empty rows, and its check, whose
    names hold numbers too."""
    def marked(rows, cells):
        return [[cell.replace(".", ",") if i in cells else cell for i, cell in enumerate(row)] for row in rows]
    return RECORD["project"] + marked(RECORD["rigidExample"], (1, 3, 5)) + marked(RECORD["rigidCheck"], (0, 1, 3))


# A field made for the paste, above the page: what a paste there finds on
# the clipboard is kept on it as { type: text }, as the paste event gives it.
PASTE_TARGET = """const target = document.createElement('div');
target.id = 'paste-target'; target.contentEditable = 'true'; target.textContent = '.';
target.style.cssText = 'position: fixed; top: 0; left: 0; width: 10em; height: 3em; z-index: 9; background: #fff';
target.addEventListener('paste', (event) => {
  event.preventDefault();
  const data = event.clipboardData;
  target.dataset.pasted = JSON.stringify(Object.fromEntries(data.types.map((type) => [type, data.getData(type)])));
});
document.body.append(target);"""


def pasted(form):
    """What the clipboard holds, as { type: text }: pasted with Ctrl+V."""
    form.js(PASTE_TARGET)
    # Clicked, as a user does: Firefox pastes only where a caret is.
    form.driver.find_element(page.By.ID, "paste-target").click()
    form.press(page.Keys.CONTROL, "v")
    held = lambda: form.js("return document.getElementById('paste-target').dataset.pasted")  # noqa: E731
    form.wait_for(held, "the paste")
    found = json.loads(held())
    form.js("document.getElementById('paste-target').remove()")
    return found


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


def copy_record(form):
    form.driver.find_element(page.By.ID, "copy-record").click()
    form.wait_for(lambda: said(form) == RECORD["copied"], "the copy said")


class Clipboard(unittest.TestCase):
    def setUp(self):
        self.browser = page.opened(lang="es-CO")
        self.form = self.browser.__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)

    def assert_record(self, held):
        """`held` (as pasted gives it) is the rigid design, one table and rows."""
        tables = Tables()
        tables.feed(held["text/html"])
        self.assertEqual(len(tables.tables), 1)
        rows = rigid_rows()
        self.assertEqual(tables.tables[0], [RECORD["headings"]] + rows)
        self.assertEqual(tables.lang, "es")
        # (WebKitGTK's clipboard ends its lines in a line feed alone.)
        lines = [line for line in held["text/plain"].splitlines() if line]
        self.assertTrue(lines[0].startswith("Viandor "), lines[0])
        at = lines.index("\t".join(RECORD["headings"]))
        self.assertEqual([line.split("\t") for line in lines[at + 1:]], rows)

    def test_copiar_registro_gives_one_table_and_tab_separated_rows(self):
        self.form.run_example(page.worked_example("RigidExample", ","))
        self.assertEqual(self.form.shown("Text6"), "10,00")
        copy_record(self.form)
        self.assertEqual(noted(self.form), RECORD["copied"])
        self.assertEqual(self.form.js("return document.activeElement.id"), "copy-record")
        self.form.wait_for(lambda: noted(self.form) == "", "the note gone", timeout=10)
        self.assert_record(pasted(self.form))

        # Ctrl+C with nothing selected: the shown result alone.
        self.form.focus_element("Option1_1").click()
        self.form.press(page.Keys.CONTROL, "c")
        self.form.wait_for(lambda: said(self.form) == RECORD["resultCopied"], "the copy said")
        self.assertEqual(pasted(self.form).get("text/plain"), "10,00")

    def test_numbers_keep_their_values_whatever_the_pages_mark(self):
        """A page in Latin American Spanish writes -1.645 where a Colombian
        page writes -1,645; pasted into a spreadsheet of either region, each
        numeric cell gives the same value in the forms spreadsheets read,
        and Calc in a comma region takes each as the number it is."""
        expected = {"-1.645": ("-1.645", "1033;0;0.000"), "10.00": ("10", "1033;0;0.00"),
                    "25.4": ("25.4", "1033;0;0.0"), "5100000": ("5100000", "1033;0;General"),
                    "45.7": ("45.7", "1033;0;0.0")}
        with page.opened(lang="es-419") as latin_american, tempfile.TemporaryDirectory() as profile:
            for form, mark in ((latin_american, "."), (self.form, ",")):
                with self.subTest(mark=mark):
                    form.run_example(page.worked_example("RigidExample", mark))
                    copy_record(form)
                    html = pasted(form)["text/html"]
                    tables = Tables()
                    tables.feed(html)
                    for shown, (value, code) in expected.items():
                        self.assertEqual(tables.numbers.get(shown.replace(".", mark)), (value, code, value), shown)
                    self.assertNotIn("Pavimento rígido", tables.numbers)
                    if calc_import.SOFFICE:
                        with tempfile.TemporaryDirectory() as folder:
                            rows = calc_import.arrived(html, folder, profile)
                        self.assertEqual(calc_import.changed(rows), [])
                        self.assertEqual(calc_import.value_of(rows, "ZR"), [("float", -1.645)])

    @page.lacks("webkitgtk", "its MiniBrowser resolves no host name of the test's")
    def test_copying_needs_no_secure_context(self):
        """Served over plain HTTP from an intranet's host name, the page is
        no secure context and has no navigator.clipboard: "Copiar registro"
        copies the same record."""
        name = "viandor.intranet"
        with page.browsing(lang="es-CO", intranet=name) as form:
            form.open(page.intranet_url(name))
            self.assertEqual(form.js("return [isSecureContext, 'clipboard' in navigator]"), [False, False])
            form.run_example(page.worked_example("RigidExample", ","))
            copy_record(form)
            self.assert_record(pasted(form))

    def test_a_refused_clipboard_is_said_and_nothing_else_changes(self):
        self.form.run_example(page.worked_example("RigidExample", ","))
        before = [self.form.shown(name) for name in ("Text6", "Text2", "Text7")]
        # A browser that refuses the page's copy runs no copy event for it.
        self.form.js("document.execCommand = () => false;")
        self.form.driver.find_element(page.By.ID, "copy-record").click()
        self.form.wait_for(lambda: said(self.form) == RECORD["refused"], "the refusal said")
        self.assertEqual(noted(self.form), RECORD["refused"])
        self.assertEqual([self.form.shown(name) for name in ("Text6", "Text2", "Text7")], before)


if __name__ == "__main__":
    page.main()
