#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The rendered manual as a reader sees it in Chromium: titled once, its
contents headed "Contenido", every table a table, the comparison with
published results listed with its sources, and every display equation whole,
with no scrollbar on a 1200-pixel screen and not cut on an A4 page.
Usage: check_manual_rendering.py <manual.html>   (exit 77: no browser here)"""

import pathlib
import sys

SKIP = 77
TITLE = "Manual de usuario de Viandor"
COMPARISON = "Viandor frente a resultados publicados"
# Sources the comparison must show, as its first column begins.
SOURCES = ("AASHTO (1993)", "Huang (2004)")
# A4 less Chromium's default print margins of 0.4 inch, in CSS pixels.
PRINT_WIDTH = round((210 / 25.4 - 2 * 0.4) * 96)

try:
    import browser
except ImportError as error:  # Debian's python3-selenium is not installed
    print(f"skipped: {error}")
    sys.exit(SKIP)

# Each display equation's scrolled extent against its box, and whether it
# ends inside the page.
EQUATIONS = """
return [...document.querySelectorAll('math[display="block"]')].map((m, i) => ({
  index: i,
  text: m.textContent.replace(/\\s+/g, ' ').slice(0, 40),
  scrollWidth: m.scrollWidth, clientWidth: m.clientWidth,
  scrollHeight: m.scrollHeight, clientHeight: m.clientHeight,
  right: m.getBoundingClientRect().right,
  page: document.documentElement.clientWidth,
}));
"""


def equation_faults(driver, where):
    equations = driver.execute_script(EQUATIONS)
    if not equations:
        return [f"{where}: no display equation found"]
    faults = []
    for e in equations:
        name = f"{where}: equation {e['index']} ({e['text']}...)"
        if e["scrollWidth"] > e["clientWidth"]:
            faults.append(f"{name} is {e['scrollWidth']} px wide in a {e['clientWidth']} px box")
        if e["scrollHeight"] > e["clientHeight"]:
            faults.append(f"{name} is {e['scrollHeight']} px high in a {e['clientHeight']} px box")
        if e["right"] > e["page"]:
            faults.append(f"{name} ends at {e['right']:.0f} px on a {e['page']} px page")
    return faults


def heading_faults(driver):
    found = driver.execute_script("""
      const nav = document.querySelector('nav#TOC');
      const header = document.querySelector('header#title-block-header');
      return {
        title: document.title,
        h1: [...document.querySelectorAll('h1')].map(h => h.textContent.trim()),
        contents: nav && nav.querySelector('h2') ? nav.querySelector('h2').textContent.trim() : null,
        titleFirst: !!(nav && header &&
          (header.compareDocumentPosition(nav) & Node.DOCUMENT_POSITION_FOLLOWING)),
        entries: nav ? nav.querySelectorAll(':scope > ul > li').length : 0,
      };
    """)
    faults = []
    if found["title"] != TITLE:
        faults.append(f"page title {found['title']!r}")
    if found["h1"] != [TITLE]:
        faults.append(f"first-level headings {found['h1']}: the title alone is one")
    if found["contents"] != "Contenido":
        faults.append(f"contents headed {found['contents']!r}")
    if not found["titleFirst"]:
        faults.append("the contents do not follow the title")
    if found["entries"] < 2:
        faults.append(f"the contents have {found['entries']} top-level entries")
    return faults


def table_faults(driver):
    """A pipe table's row shown as text (a blank line inside a table ends it
    there) ends with its bar in a paragraph or a line block."""
    broken = driver.execute_script("""
      return [...document.querySelectorAll('p, div.line-block, li')]
        .map(e => e.textContent.trim())
        .filter(text => /\\|$/.test(text))
        .map(text => text.slice(0, 60));
    """)
    return [f"a table row shown as text: {text}..." for text in broken]


def comparison_faults(driver):
    """The comparison with published results: in the contents, and its
    sources in the first column of a real table."""
    found = driver.execute_script("""
      const id = 'viandor-frente-a-resultados-publicados';
      const section = document.getElementById(id);
      let table = section && section.nextElementSibling;
      while (table && table.tagName !== 'TABLE' && table.tagName !== 'H2')
        table = table.nextElementSibling;
      return {
        listed: !!document.querySelector(`nav#TOC a[href="#${id}"]`),
        sources: table && table.tagName === 'TABLE'
          ? [...table.querySelectorAll('tbody tr td:first-child')].map(td => td.textContent.trim())
          : [],
      };
    """)
    faults = [] if found["listed"] else [f"no {COMPARISON!r} in the contents"]
    for source in SOURCES:
        if not any(cell.startswith(source) for cell in found["sources"]):
            faults.append(f"{COMPARISON!r} shows no case from {source!r}")
    return faults


def main():
    manual = pathlib.Path(sys.argv[1]).resolve()
    reason = browser.missing()
    if reason:
        print(f"skipped: {reason}")
        return SKIP
    with browser.chromium(width=1200, height=900) as driver:
        driver.get(manual.as_uri())
        faults = heading_faults(driver) + table_faults(driver) + comparison_faults(driver)
        faults += equation_faults(driver, "screen at 1200 px")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": PRINT_WIDTH, "height": 1100, "deviceScaleFactor": 1, "mobile": False})
        faults += equation_faults(driver, f"print at {PRINT_WIDTH} px")
    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print(f"{manual.name}: titled, contents headed, tables whole, the comparison with its "
              "sources, every equation whole on screen and in print")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
