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

import subprocess
import sys
import tempfile
import unittest

from calc_import import SOFFICE, arrived, changed, value_of

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else None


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
                    rows = arrived(html, folder, self.profile.name)
                    self.assertEqual(changed(rows), [])
                    self.assertEqual(value_of(rows, "ZR"), [("float", -1.645)])
                    if run == "traffic":
                        self.assertEqual(value_of(rows, "W18")[-1], ("float", 6150000.0))


if __name__ == "__main__":
    if not PROGRAM:
        sys.exit("usage: spreadsheet_paste_test.py RECORD_HTML_PROGRAM")
    if not SOFFICE:
        print("skipped: LibreOffice Calc (soffice) is not installed")
        sys.exit(77)
    unittest.main()
