# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""axe-core, the accessibility engine, run inside the page a WebDriver
shows (or the frame it is switched to), in any browser. scripts/install-deps
installs it at a pinned version into .cache/node-tools."""

import os

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                      ".cache", "node-tools", "node_modules", "axe-core", "axe.min.js")

_RUN = """
const [context, options, done] = arguments;
axe.run(context || document, { ...options, resultTypes: ["violations"] }).then(
  (result) => done(result.violations.map((v) => ({
    id: v.id, impact: v.impact, help: v.help,
    nodes: v.nodes.map((n) => ({ target: n.target.join(" "), summary: n.failureSummary })),
  }))),
  (error) => done({ error: String(error) }));
"""


def missing():
    """Why axe-core cannot run here, or None."""
    return None if os.path.isfile(SOURCE) else f"{os.path.normpath(SOURCE)} is missing (run scripts/install-deps)"


def violations(driver, context=None, disabled=None, exempt=None):
    """Every rule axe-core finds broken in the document (or in `context`: a
    CSS selector, a WebElement, or axe's {include, exclude}), as a list of
    {id, impact, help, nodes: [{target, summary}]}; empty when it finds none.
    Where a rule cannot pass, say why: `disabled` maps a rule's id to the
    reason it is not run at all; `exempt` maps a rule's id to {selector:
    reason}, the elements it is not run on (every other rule still is)."""
    if not driver.execute_script("return typeof window.axe === 'object'"):
        with open(SOURCE, encoding="utf-8") as f:
            # A script of the test's own, not the page's: the page's
            # Content-Security-Policy does not stop it.
            driver.execute_script(f.read() + "\n;window.axe = axe;")
    driver.set_script_timeout(60)

    def run(where, options):
        found = driver.execute_async_script(_RUN, where, options)
        if isinstance(found, dict):
            raise RuntimeError(f"axe-core failed: {found['error']}")
        return found

    exempt = exempt or {}
    off = {rule: {"enabled": False} for rule in [*(disabled or {}), *exempt]}
    found = run(context, {"rules": off})
    for rule, places in exempt.items():
        where = {"include": [[context]] if isinstance(context, str) else [[":root"]],
                 "exclude": [[selector] for selector in places]}
        found += run(where, {"runOnly": {"type": "rule", "values": [rule]}})
    return found
