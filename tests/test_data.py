# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Python tests hold the program to, from the sources the C++ tests
use (the layout table, the manual's worked examples, the texts the program
must show), through the test_data_json program CTest names in
VIANDOR_TEST_DATA."""

import functools
import json
import os
import subprocess


@functools.cache
def _printed(what):
    """The program's JSON for `what`, run for it once a process: under node
    each start takes most of a second."""
    return subprocess.run(os.environ["VIANDOR_TEST_DATA"].split() + [what],
                          check=True, capture_output=True, text=True).stdout


def test_data(what):
    """A fresh copy each call: a test may change what it is given."""
    return json.loads(_printed(what))


def spoken_names(pavement):
    """Each control's spoken name with `pavement` ("Option1_0" or "Option1_1")
    chosen, by control name."""
    spoken = test_data("texts")["spoken"]
    return {row[0]: row[1] for row in spoken["both"] + spoken["rigidInputs"] + spoken[pavement]}
