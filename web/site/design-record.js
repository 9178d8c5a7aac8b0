// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record a printed page carries, as the engine describes the
// page: a heading with the version and the date of printing above the
// window, and the design as text below it. The engine keeps the record of
// the last successful "Calcular" and says whether the controls changed
// since; without a result, what is typed. While printing, the window shows
// what it showed at that calculation, so the picture, the list and the
// result agree. Written just before printing; never shown on screen
// (print.css).

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// "k: 72 pci (19,5 MPa/m)". A formula breaks only between its pieces
// (its terms), each kept whole.
function line({ name, value, pieces }) {
  const row = element("div", "record-entry");
  const shown = element("span", "record-value");
  if (pieces.length) {
    pieces.forEach((piece, i) => shown.append(i ? " " : "", element("span", "record-piece", piece)));
  } else {
    shown.textContent = value;
  }
  row.append(element("span", "record-name", `${name}:`), " ", shown);
  return row;
}

// A part's table: the first column names the rows, the others are numbers.
function table({ columns, rows }) {
  const t = element("table", "record-table");
  const head = element("tr");
  head.append(...columns.map((text) => element("th", "", text)));
  t.append(head, ...rows.map((cells) => {
    const row = element("tr");
    row.append(...cells.map((text) => element("td", "", text)));
    return row;
  }));
  return t;
}

export class DesignRecord {
  // `printedWindow` is the printed window's height in pixels and its scale;
  // `page.printedPage()` hands the engine the controls and gives its page;
  // `page.showRecorded()` and `page.showNow()` redraw the window from the
  // recorded sheet and from the sheet now.
  constructor(printedWindow, page) {
    this.page = page;
    this.heading = element("div", "record-heading print-only");
    this.body = element("div", "record-body print-only");
    this.heading.hidden = this.body.hidden = true;
    const desktop = document.getElementById("desktop");
    desktop.before(this.heading);
    desktop.after(this.body);
    // On paper the window ends above its buttons, which mean nothing there.
    document.documentElement.style.setProperty("--printed-form-height", `${printedWindow.height}px`);
    document.documentElement.style.setProperty("--printed-window-scale", printedWindow.scale);
    window.addEventListener("beforeprint", () => this.write());
    window.addEventListener("afterprint", () => this.page.showNow());
  }

  write() {
    const printed = this.page.printedPage();
    this.page.showRecorded();
    // The project's lines, to fill in by hand on paper.
    const project = element("div", "record-project");
    project.append(...printed.handFilled.map((name) => {
      const row = element("div", "record-hand");
      row.append(element("span", "record-name", `${name}:`), element("span", "record-blank"));
      return row;
    }));
    this.heading.replaceChildren(element("div", "record-title", printed.title), element("div", "record-date", printed.date), project);

    const parts = [];
    if (printed.notice) parts.push(element("p", "record-changed", printed.notice));
    const data = element("div", "record-data");
    data.append(...printed.data.map(line));
    parts.push(data);
    for (const { heading, lines, table: cells, closing } of printed.parts) {
      const part = element("div", "record-part");
      part.append(element("div", "record-caption", heading), ...lines.map(line));
      if (cells.rows.length) part.append(table(cells));
      part.append(...closing.map(line));
      parts.push(part);
    }
    this.body.dataset.state = printed.state;
    this.body.replaceChildren(...parts);
  }
}
