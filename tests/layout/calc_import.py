# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A copied record as LibreOffice Calc takes it in: its HTML imported, headless,
through the filter Calc's paste uses, under a Colombian locale (which reads
1,5), and the sheet read back. Shared by the tests of the record's HTML and
of what a browser's clipboard holds."""

import os
import re
import shutil
import subprocess
import zipfile
from html.parser import HTMLParser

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


def arrived(html, folder, profile):
    """The record's rows as Calc makes them of `html`, each cell as
    (shown, sdval, type, value): what the HTML gives beside what Calc made."""
    written = Cells()
    written.feed(html)
    # The title, the date, then the headings' row and the record's rows.
    body = imported(html, folder, profile)[-len(written.cells):]
    return [[(shown, sdval, kind, value) for (shown, sdval), (kind, value, _) in zip(cells, row)]
            for cells, row in zip(written.cells, body)]


def changed(rows):
    """The cells of `rows` (as arrived gives them) that did not arrive as
    written: a number that is no number of its value, a word taken for a
    number."""
    return [cell for row in rows for cell in row
            if (cell[2] == "float") != (cell[1] is not None)
            or (cell[1] is not None and float(cell[3]) != float(cell[1]))]


def value_of(rows, name):
    """The values Calc gave the rows named `name`, as (type, number)."""
    return [(row[1][2], float(row[1][3])) for row in rows if row[0][0] == name]
