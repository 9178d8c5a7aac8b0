# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""axe-core, the accessibility engine, run inside the page a WebDriver
shows (or the frame it is switched to), in any browser. scripts/install-deps
installs it at a pinned version into .cache/node-tools."""

import os

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                      ".cache", "node-tools", "node_modules", "axe-core", "axe.min.js")

# Violations on an element exempt from their rule (or inside one) are left
# out here, in one run: a run of the rule alone without them cost as much
# again.
_RUN = """
const [context, options, exempt, done] = arguments;
axe.run(context || document, { ...options, resultTypes: ["violations"], elementRef: true }).then(
  (result) => done(result.violations.map((v) => ({
    id: v.id, impact: v.impact, help: v.help,
    nodes: v.nodes.filter((n) => !(exempt[v.id] || []).some((selector) => n.element && n.element.closest(selector)))
      .map((n) => ({ target: n.target.join(" "), summary: n.failureSummary })),
  })).filter((v) => v.nodes.length)),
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
    reason}, the elements (and what they hold) whose breaking of it is not
    counted (every other rule's still is)."""
    if not driver.execute_script("return typeof window.axe === 'object'"):
        with open(SOURCE, encoding="utf-8") as f:
            # A script of the test's own, not the page's: the page's
            # Content-Security-Policy does not stop it.
            driver.execute_script(f.read() + "\n;window.axe = axe;")
    driver.set_script_timeout(60)
    off = {rule: {"enabled": False} for rule in disabled or {}}
    exempt = {rule: list(places) for rule, places in (exempt or {}).items()}
    found = driver.execute_async_script(_RUN, context, {"rules": off}, exempt)
    if isinstance(found, dict):
        raise RuntimeError(f"axe-core failed: {found['error']}")
    return found
