// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record a printed page carries: a heading with the version and
// the date of printing above the window, and the design as text below it.
// The engine keeps the record of the last successful "Calcular" and says
// whether the controls changed since; without a result, what is typed.
// While printing, the window shows what it showed at that calculation, so
// the picture, the list and the result agree. Written just before printing;
// never shown on screen (print.css).

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// "k: 72 pci (19,5 MPa/m)"
function line(entry) {
  const row = element("div", "record-entry");
  row.append(element("span", "record-name", `${entry.name}:`), " ", element("span", "record-value", entry.text));
  return row;
}

// The date of a record, as the desktop writes it: "13 de diciembre de 2026, 17:54".
export function recordDate() {
  const lang = document.documentElement.lang || undefined;
  const now = new Date();
  const day = new Intl.DateTimeFormat(lang, { day: "numeric", month: "long", year: "numeric" }).format(now);
  const time = new Intl.DateTimeFormat(lang, { hour: "2-digit", minute: "2-digit", hourCycle: "h23" }).format(now);
  return `${day}, ${time}`;
}

export class DesignRecord {
  // `page.record()` collects the controls and gives the engine's record;
  // `page.showRecorded()` and `page.showNow()` redraw the window from the
  // recorded sheet and from the sheet now.
  constructor(layout, page) {
    this.page = page;
    this.heading = element("div", "record-heading print-only");
    this.body = element("div", "record-body print-only");
    this.heading.hidden = this.body.hidden = true;
    const desktop = document.getElementById("desktop");
    desktop.before(this.heading);
    desktop.after(this.body);
    // On paper the window ends above its buttons, which mean nothing there.
    document.documentElement.style.setProperty("--printed-form-height", `${layout.printedHeight / layout.twipsPerPixel}px`);
    window.addEventListener("beforeprint", () => this.write());
    window.addEventListener("afterprint", () => this.page.showNow());
  }

  write() {
    const record = this.page.record();
    this.page.showRecorded();
    this.heading.replaceChildren(element("div", "record-title", record.title), element("div", "record-date", recordDate()));

    const parts = [];
    if (record.state && record.result.length) parts.push(element("p", "record-changed", record.state));
    const data = element("div", "record-data");
    data.append(...record.lines.map(line));
    parts.push(data);
    const result = element("div", "record-result");
    if (record.result.length) {
      result.append(element("div", "record-caption", record.resultCaption), ...record.result.map(line));
    } else {
      result.append(element("div", "record-caption", record.state));
    }
    parts.push(result);
    this.body.replaceChildren(...parts);
  }
}
