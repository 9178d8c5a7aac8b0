# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Printing the page gives a design record on one portrait page, A4 or
Letter: a heading with the version and the date of printing, the window, and
the design as text, the inputs of the last successful "Calcular" with their
units and its result, saying so where the data changed since; before any
result, what is typed. Read back from the PDF (pdftotext); nothing of it
shows on screen."""

import base64
import datetime
import os
import re
import shutil
import subprocess
import unittest

import page

try:
    from selenium.webdriver.common.print_page_options import PrintOptions
except ImportError:  # page.main() says so and skips
    PrintOptions = None

PAPERS = {"A4": (21.0, 29.7), "Letter": (21.59, 27.94)}  # cm
RECORD = page.test_data("texts")["record"]
HEADING, CHANGED, NO_RESULT = RECORD["heading"], RECORD["dataChanged"], RECORD["noResult"]
MONTHS = RECORD["months"]
# Where the PDFs and their pictures are kept to be looked at, a folder for
# each browser that prints (their tests may run at once).
PRINTED = os.path.join(page.STATE, "printed", page.ENGINE)


def rigid_example():
    """The guide's rigid design, whose record tests/expected_texts.h states."""
    return page.worked_example("RigidExample")


def captions(options):
    """The captions the mode `options` ("Option1_1 Option2_0") shows."""
    return page.test_data("texts")["captions"][options]


def printed_line(name, value, unit, si_value, si_unit, technical_value="", technical_unit=""):
    """A row of the record as the page prints it: "k: 72 pci (19.5 MPa/m)",
    "Sc: 650 psi (4.48 MPa; 45.7 kg/cm²)"."""
    technical = f"; {technical_value} {technical_unit}" if technical_value else ""
    return name + ": " + value + (f" {unit}" if unit else "") + (f" ({si_value} {si_unit}{technical})" if si_value else "")


def rigid_lines():
    """The printed lines of the guide's rigid design: its record's rows, the
    result (the last) under the caption of its frame."""
    lines = [printed_line(*row) for row in RECORD["rigidExample"]]
    return lines[:-1] + [captions("Option1_1 Option2_0")["Frame6"]] + lines[-1:]


def check_table_lines(check):
    """The check's terms as the printed table's rows read across (-layout):
    a term's name, then its values in the order the copy lists them; the
    sums likewise. The rows above the table and the values the terms are
    taken at ("D, ...") are no such rows."""
    values = {}
    for name, value, unit, *_ in check[4:]:
        # The verdict is a line below the table; the traffic's row says its unit.
        if not name.startswith("D") and name != "Conclusión":
            values.setdefault(f"{name} (ESAL)" if unit == "ESAL" else name, []).append(value)
    return [" ".join([name] + numbers) for name, numbers in values.items()]


def squeezed(text):
    """Lines with their runs of blanks made one."""
    return [" ".join(line.split()) for line in text.splitlines() if line.strip()]


@page.lacks("webkitgtk", "its WebDriver has no Print Page command (Unknown command: print)")
@unittest.skipUnless(shutil.which("pdftotext") and shutil.which("pdftoppm"), "poppler-utils is not installed")
class PrintedRecord(page.PageTest):
    def printed(self, paper, name):
        """Prints the page on `paper`: its text by lines and its page count.
        The PDF and its first page as a picture stay in PRINTED."""
        options = PrintOptions()
        options.page_width, options.page_height = PAPERS[paper]
        options.orientation = "portrait"
        os.makedirs(PRINTED, exist_ok=True)
        pdf = os.path.join(PRINTED, f"{name}-{paper}.pdf")
        with open(pdf, "wb") as f:
            f.write(base64.b64decode(self.form.driver.print_page(options)))
        text = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True, text=True).stdout
        self.across = squeezed(subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                                              text=True).stdout)
        info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, pdf[:-4]], check=True)
        return squeezed(text), int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))

    def assert_heading(self, lines):
        self.assertIn(HEADING, lines)
        now = datetime.datetime.now()
        self.assertTrue(any(f"de {MONTHS[now.month - 1]} de {now.year}" in line for line in lines), lines[:4])

    def assert_lines_printed(self, expected, lines):
        """Each of `expected` printed whole, whatever line breaks a column
        puts inside it. The data stand in two columns, which the PDF's text
        does not give back in reading order: the order is the record's
        (RecordOnScreen)."""
        text = " " + " ".join(lines) + " "
        for line in squeezed("\n".join(expected)):
            self.assertIn(f" {line} ", text)

    def assert_changed(self, lines, changed):
        """Whether the page says the data changed: one sentence, whatever its line breaks."""
        self.assertEqual(CHANGED in " ".join(lines), changed)

    def test_the_rigid_design_on_one_page(self):
        example = rigid_example()
        self.form.run_example(example)
        for paper in PAPERS:
            with self.subTest(paper):
                lines, pages = self.printed(paper, "rigid-design")
                self.assertEqual(pages, 1)
                self.assert_heading(lines)
                self.assert_lines_printed(rigid_lines(), lines)
                self.assert_changed(lines, False)
                # Below the result the check: the equation, Q and log10 W18,
                # the terms in a table.
                check = RECORD["rigidCheck"]
                self.assertIn(check[0][0], lines)
                for name, value, *_ in check[1:4]:
                    self.assertIn(f"{name}: {value}", " ".join(lines))
                for row in check_table_lines(check):
                    self.assertIn(row, self.across)
                # The window's buttons and links are not printed.
                for word in ("Calcular", "Salir", "Manual de usuario"):
                    self.assertNotIn(word, lines)
        # The order the page prints them in, the check's lines last.
        written = self.form.js("return [...document.querySelectorAll("
                               "'.record-body .record-entry, .record-body .record-caption')].map(e => e.textContent)")
        check = RECORD["rigidCheck"]
        self.assertEqual(squeezed("\n".join(written)),
                         rigid_lines() + [check[0][0]] + [f"{name}: {value}" for name, value, *_ in check[1:4]]
                         + [f"{check[-1][0]}: {check[-1][1]}"])
        # The project's lines, to fill in by hand, below the heading.
        hand = self.form.js("return [...document.querySelectorAll('.record-heading .record-hand')].map(e => e.textContent)")
        self.assertEqual(hand, [f"{row[0]}:" for row in RECORD["project"]])

    def test_after_a_refusal_the_record_keeps_the_calculated_data_and_says_they_changed(self):
        example = rigid_example()
        self.form.run_example(example)
        self.form.type("Text2", "0.9")
        self.form.click("Command1")
        self.assertIsNotNone(self.form.warning_box())
        self.form.press(page.Keys.ENTER)
        for paper in PAPERS:
            with self.subTest(paper):
                lines, pages = self.printed(paper, "after-refusal")
                self.assertEqual(pages, 1)
                self.assert_heading(lines)
                self.assert_changed(lines, True)
                self.assert_lines_printed(rigid_lines(), lines)
                self.assertNotIn(page.spoken_names("Option1_1")["Text2"] + ": 0.9", " ".join(lines))

    def test_the_longest_records_on_one_page_of_either_paper(self):
        """A rigid design's check below its observation, the thickest slab's
        or the minimum slab's, and the notice that the data changed since."""
        messages = page.test_data("texts")["messages"]
        for name, warning, zr in (("ThickRigid", "ThicknessWarning", "ZR: -3.750"),
                                  ("MinimumRigid", "MinimumWarning", None)):
            self.form.open()
            self.form.run_example(page.worked_example(name))
            self.form.type("Text7", "6000000")
            for paper in PAPERS:
                with self.subTest(name=name, paper=paper):
                    lines, pages = self.printed(paper, f"longest-{name}")
                    self.assertEqual(pages, 1)
                    self.assert_changed(lines, True)
                    self.assertIn(messages[warning], " ".join(lines))
                    if zr:
                        self.assert_lines_printed([zr], lines)
                    # The verdict closes the page, however many lines it takes.
                    self.assertIn(RECORD["rigidCheck"][-1][0] + ": W18 de diseño", " ".join(self.across[-3:]))
                    self.assertTrue(self.across[-1].endswith("no pasa de 5 plg" if name == "MinimumRigid" else ": cumple"),
                                    self.across[-3:])

    def test_before_any_result_only_what_is_typed(self):
        names, mode = page.spoken_names("Option1_0"), captions("Option1_0 Option2_0")
        self.form.type("Text3", "4.2")
        for paper in PAPERS:
            with self.subTest(paper):
                lines, pages = self.printed(paper, "no-result")
                self.assertEqual(pages, 1)
                self.assert_heading(lines)
                self.assert_lines_printed(["Tipo de Pavimento: Pavimento flexible",
                                            f"Tipo de Análisis: {mode['Option2_0']}",
                                            f"{names['Combo1']}: {RECORD['noLevelChosen']}", f"{names['Text3']}: 4.2",
                                            NO_RESULT], lines)
                untyped = (names["Text2"] + ":", mode["Label4"] + ":", "W18:", "SN:")
                joined = " " + " ".join(lines)
                self.assertFalse([name for name in untyped if f" {name}" in joined], lines)
                self.assert_changed(lines, False)


class RecordOnScreen(page.PageTest):
    """What the record says, as written before printing, in every engine;
    and that none of it shows on screen."""

    def record(self):
        self.form.js("window.dispatchEvent(new Event('beforeprint'))")
        return self.form.js("return document.querySelector('.record-body').textContent")

    def state(self):
        """The record's state as the engine gave it with the page last written."""
        return self.form.js("return document.querySelector('.record-body').dataset.state")

    def test_the_record_says_when_the_data_changed_since_the_last_calculation(self):
        example = rigid_example()
        so = page.spoken_names("Option1_1")["Text2"]

        def retype_the_same(form):
            form.type("Text2", example["texts"]["Text2"])

        def refuse_then_restore(form):
            form.type("Text2", "0.9")
            form.click("Command1")
            form.press(page.Keys.ENTER)
            form.type("Text2", example["texts"]["Text2"])

        cases = [
            ("nothing changed", lambda form: None, False),
            ("the same value typed again", retype_the_same, False),
            ("a field", lambda form: form.type("Text7", "6000000"), True),
            ("the analysis", lambda form: form.click("Option2_1"), True),
            ("the pavement", lambda form: form.click("Option1_0"), True),
            ("the reliability", lambda form: form.choose_reliability("99 %  Zr=-2.327"), True),
            ("a refusal, though the data are back", refuse_then_restore, True),
        ]
        for name, change, changed in cases:
            with self.subTest(name):
                self.form.open()
                self.form.run_example(example)
                change(self.form)
                record = self.record()
                self.assertEqual(CHANGED in record, changed, record)
                self.assertEqual(self.state(), "Stale" if changed else "Current")
                self.assertIn(f"D: {example['result']} plg", record)
                self.assertIn(f"{so}: {example['texts']['Text2']}", record)

    def test_while_printing_the_window_shows_the_calculation_it_records(self):
        example = rigid_example()
        self.form.run_example(example)
        self.form.type("Text7", "6000000")
        self.form.click("Option2_1")
        self.assertEqual(self.form.shown("Text6"), "")
        self.record()
        self.assertEqual(self.form.shown("Text7"), example["texts"]["Text7"])
        self.assertEqual(self.form.shown("Text6"), example["result"])
        self.assertTrue(self.form.focus_element("Option2_0").is_selected())
        self.form.js("window.dispatchEvent(new Event('afterprint'))")
        self.assertEqual(self.form.shown("Text7"), "6000000")
        self.assertEqual(self.form.shown("Text6"), "")
        self.assertTrue(self.form.focus_element("Option2_1").is_selected())

    def test_salir_forgets_the_result(self):
        self.form.run_example(rigid_example())
        self.form.click("Command2")
        record = self.record()
        self.assertIn(NO_RESULT, record)
        self.assertNotIn("D:", record)
        self.assertEqual(self.state(), "NoResult")

    def test_nothing_of_it_shows_on_screen_and_the_window_stays(self):
        self.form.run_example(rigid_example())
        window = self.form.box("window").rect
        self.record()
        for selector in (".record-heading", ".record-body"):
            self.assertFalse(self.form.driver.find_element(page.By.CSS_SELECTOR, selector).is_displayed())
        self.assertNotIn(HEADING, self.form.js("return document.body.innerText"))
        self.assertEqual(self.form.box("window").rect, window)


if __name__ == "__main__":
    page.main()
