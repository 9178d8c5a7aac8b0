// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record a printed page carries: a heading with the version and
// the date of printing above the window, and the design as text below it.
// It records the last successful "Calcular" with the data collected for it,
// and says so where the controls changed since; without a result, what is
// typed. Written just before printing; never shown on screen (print.css).

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// "k: 72 pci"
function line(entry) {
  const row = element("div", "record-entry");
  row.append(element("span", "record-name", `${entry.name}:`), " ", element("span", "record-value", entry.value));
  if (entry.unit) row.append(" ", element("span", "record-unit", entry.unit));
  return row;
}

export class DesignRecord {
  // `now()` collects the controls and gives { inputs, record } as they stand.
  constructor(layout, texts, now) {
    this.texts = texts;
    this.now = now;
    this.last = null; // { inputs, record } of the last successful "Calcular"
    this.refusedSince = false;
    this.heading = element("div", "record-heading print-only");
    this.body = element("div", "record-body print-only");
    this.heading.hidden = this.body.hidden = true;
    const desktop = document.getElementById("desktop");
    desktop.before(this.heading);
    desktop.after(this.body);
    // On paper the window ends above its buttons, which mean nothing there.
    const onForm = layout.controls.filter((row) => row.container === layout.name);
    const bottom = Math.max(...onForm.filter((row) => row.kind !== "button").map((row) => row.top + row.height));
    const margin = Math.min(...onForm.map((row) => row.left));
    document.documentElement.style.setProperty("--printed-form-height", `${(bottom + margin) / layout.twipsPerPixel}px`);
    window.addEventListener("beforeprint", () => this.write());
  }

  calculated(inputs, record) {
    this.last = { inputs, record };
    this.refusedSince = false;
  }

  // A refused "Calcular" leaves the last result beside data it did not come from.
  refused() {
    if (this.last) this.refusedSince = true;
  }

  forget() {
    this.last = null;
    this.refusedSince = false;
  }

  write() {
    const current = this.now();
    const shown = this.last || current;
    const { record } = shown;
    const lang = document.documentElement.lang || undefined;
    const printed = new Intl.DateTimeFormat(lang, { dateStyle: "long", timeStyle: "short" }).format(new Date());
    this.heading.replaceChildren(element("div", "record-title", record.title), element("div", "record-date", printed));

    const parts = [];
    if (this.last && (this.refusedSince || !same(this.last.inputs, current.inputs))) {
      parts.push(element("p", "record-changed", this.texts.dataChanged));
    }
    const data = element("div", "record-data");
    data.append(line(record.pavement), line(record.analysis), line(record.reliability), ...record.inputs.map(line));
    parts.push(data);
    const result = element("div", "record-result");
    if (this.last) {
      result.append(element("div", "record-caption", record.resultCaption), line(record.result));
      if (record.observation.value) result.append(line(record.observation));
    } else {
      result.append(element("div", "record-caption", this.texts.noResult));
    }
    parts.push(result);
    this.body.replaceChildren(...parts);
  }
}
