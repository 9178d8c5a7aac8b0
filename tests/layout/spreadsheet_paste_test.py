# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The copied record in a real spreadsheet: LibreOffice Calc, headless,
imports the record's HTML through the filter its paste uses, under a
Colombian locale (which reads 1,5). Written with either mark, as a page in
es-419 or es-CO writes it, every value cell arrives as the number the cell
says, ZR as -1.645, the rounded traffic kept in scientific notation, and
the words stay words. Skipped (77) where LibreOffice Calc is not installed.

    spreadsheet_paste_test.py RECORD_HTML_PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from html.parser import HTMLParser

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else None
SOFFICE = shutil.which("soffice")


class Cells(HTMLParser):
    """The record's value cells as the HTML gives them: (shown, sdval)."""

    def __init__(self):
        super().__init__()
        self.cells, self.row, self.text = [], None, None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.row = []
        elif tag == "td":
            self.text, self.sdval = "", dict(attrs).get("sdval")

    def handle_endtag(self, tag):
        if tag == "td":
            self.row.append((self.text, self.sdval))
            self.text = None
        elif tag == "tr" and self.row:
            self.cells.append(self.row)

    def handle_data(self, data):
        if self.text is not None:
            self.text += data


def imported(html, folder, profile):
    """The sheet Calc makes of `html`: each row's cells as (type, value, text)."""
    source = os.path.join(folder, "record.html")
    with open(source, "w", encoding="utf-8") as f:
        f.write(html)
    env = dict(os.environ, LC_ALL="es_CO.UTF-8", LANG="es_CO.UTF-8")
    subprocess.run([SOFFICE, f"-env:UserInstallation=file://{profile}", "--headless",
                    "--infilter=HTML (StarCalc)", "--convert-to", "ods", "--outdir", folder, source],
                   env=env, check=True, capture_output=True, timeout=180)
    with zipfile.ZipFile(os.path.join(folder, "record.ods")) as ods:
        content = ods.read("content.xml").decode()
    rows = []
    for row in re.findall(r"<table:table-row[^>]*>(.*?)</table:table-row>", content, re.S):
        cells = []
        for attrs, body in re.findall(r"<table:table-cell([^>]*?)(?:/>|>(.*?)</table:table-cell>)", row, re.S):
            repeat = re.search(r'number-columns-repeated="(\d+)"', attrs)
            kind = re.search(r'office:value-type="(\w+)"', attrs)
            value = re.search(r'office:value="([^"]*)"', attrs)
            cell = (kind.group(1) if kind else None, value.group(1) if value else None,
                    re.sub(r"<[^>]+>", "", body or ""))
            cells += [cell] * min(int(repeat.group(1)) if repeat else 1, 5)
        if any(c[0] for c in cells):
            rows.append(cells)
    return rows


@unittest.skipUnless(SOFFICE, "LibreOffice Calc (soffice) is not installed")
class PastedIntoCalc(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One profile for every import: Calc makes it once.
        cls.profile = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.profile.cleanup()

    def test_every_value_cell_is_the_number_it_shows_whatever_the_mark(self):
        for example, run in (("RigidExample", "design"), ("RigidExample", "traffic")):
            for mark in (".", ","):
                with self.subTest(example=example, run=run, mark=mark), \
                        tempfile.TemporaryDirectory() as folder:
                    html = subprocess.run([PROGRAM, example, run, mark], check=True,
                                          capture_output=True, text=True).stdout
                    written = Cells()
                    written.feed(html)
                    sheet = imported(html, folder, self.profile.name)
                    # The title, the date, then the headings' row and the record's rows.
                    body = sheet[-len(written.cells):]
                    for (cells, row) in zip(written.cells, body):
                        for (shown, sdval), (kind, value, _) in zip(cells, row):
                            if sdval is None:
                                self.assertNotEqual(kind, "float", shown)
                            else:
                                self.assertEqual((kind, float(value)), ("float", float(sdval)), shown)
                    zr = [row for row in body if row[0][2] == "ZR"]
                    self.assertEqual([(row[1][0], float(row[1][1])) for row in zr], [("float", -1.645)])
                    if run == "traffic":
                        w18 = [row[1] for row in body if row[0][2] == "W18"][-1]
                        self.assertEqual((w18[0], float(w18[1])), ("float", 6150000.0))


if __name__ == "__main__":
    if not PROGRAM:
        sys.exit("usage: spreadsheet_paste_test.py RECORD_HTML_PROGRAM")
    if not SOFFICE:
        print("skipped: LibreOffice Calc (soffice) is not installed")
        sys.exit(77)
    unittest.main()
