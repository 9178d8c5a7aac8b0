# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The manual's worked examples through the page, typed as a user types them
and read from the page: the same figures as the desktop, with the decimal mark
of the browser's language."""

import unittest

import page


class WorkedExamples(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.examples = page.test_data("manual")

    def test_every_example_shows_the_manuals_figures(self):
        # One after another on the page, as a user works through them: each
        # sets every input of its mode, and a figure or observation left
        # from the one before would show.
        with page.opened() as form:
            for example in self.examples:
                with self.subTest(example["name"]):
                    form.run_example(example)
                    self.assertIsNone(form.warning_box())
                    self.assertEqual(form.shown("Text6"), example["result"])
                    self.assertEqual(form.shown("Label12"), example["observation"])

    def test_a_comma_language_reads_and_writes_the_comma(self):
        """The guide's flexible and rigid designs typed with commas where they
        have points, as a user of a comma language types them, give their
        figures written with a comma."""
        designs = [next(e for e in self.examples if e["options"] == [pavement, "Option2_0"])
                   for pavement in ("Option1_0", "Option1_1")]
        with page.opened(lang="es-CO") as form:
            for example in designs:
                with self.subTest(example["name"]):
                    texts = {name: text.replace(".", ",") for name, text in example["texts"].items()}
                    self.assertTrue(any("," in text for text in texts.values()))
                    form.run_example(dict(example, texts=texts))
                    self.assertIsNone(form.warning_box())
                    self.assertEqual(form.shown("Text6"), example["result"].replace(".", ","))

    def test_other_comma_languages_write_the_comma_and_read_the_point(self):
        example = next(e for e in self.examples if "." in e["result"])
        for lang in ("es-ES", "de"):
            with self.subTest(lang), page.opened(lang=lang) as form:
                form.run_example(example)
                self.assertEqual(form.shown("Text6"), example["result"].replace(".", ","))

    def test_number_fields_ask_for_a_decimal_keypad(self):
        with page.opened() as form:
            fields = form.js("return [...document.querySelectorAll('input.text')]"
                             ".map((e) => [e.closest('.control, input').id, e.inputMode, e.readOnly])")
            self.assertTrue(fields)
            for name, mode, read_only in fields:
                if not read_only:
                    self.assertEqual(mode, "decimal", name)

    def test_an_english_language_keeps_the_point(self):
        example = self.examples[0]
        with page.opened(lang="en-US") as form:
            form.run_example(example)
            self.assertEqual(form.shown("Text6"), example["result"])


if __name__ == "__main__":
    page.main()
