# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Python tests hold the program to, from the sources the C++ tests
use (the layout table, the manual's worked examples, the texts the program
must show), through the test_data_json program CTest names in
VIANDOR_TEST_DATA."""

import json
import os
import subprocess


def test_data(what):
    out = subprocess.run(os.environ["VIANDOR_TEST_DATA"].split() + [what],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def spoken_names(pavement):
    """Each control's spoken name with `pavement` ("Option1_0" or "Option1_1")
    chosen, by control name."""
    spoken = test_data("texts")["spoken"]
    return {row[0]: row[1] for row in spoken["both"] + spoken["rigidInputs"] + spoken[pavement]}
