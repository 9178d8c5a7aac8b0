// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls, bound to the elements the page is written with
// (web/window_markup.cpp, from the layout table): each at its place, with
// its font, colours and alignment, its element's id the control's name and
// its kind a class. Nothing here knows what a control means.

import { bindCombo } from "./combo.js";

function bindFrame(element) {
  return { element, caption: element.querySelector(":scope > .legend") };
}

function bindLabel(element) {
  return { element, caption: element };
}

function bindOption(element) {
  return { element, caption: element.querySelector("span"), focus: element.querySelector("input") };
}

// A text field drops the line breaks of a paste, which would join a column
// of spreadsheet cells into one number ("4.5" over "2.5" read as 4.52):
// several cells go in with tabs between them, which the engine refuses, as
// the desktop's field keeps them. One cell's own line end is dropped as
// before, and one cell is left to the browser.
function keepCells(event) {
  const text = (event.clipboardData?.getData("text/plain") ?? "").replace(/[\r\n]+$/, "");
  if (!/[\t\r\n]/.test(text)) return;
  event.preventDefault();
  const field = event.target;
  field.setRangeText(text.replace(/\r\n|\r|\n/g, "\t"), field.selectionStart, field.selectionEnd, "end");
  field.dispatchEvent(new Event("input", { bubbles: true }));
}

function bindText(element) {
  // The result box, written read-only and out of the Tab order, takes no
  // focus from a click either.
  if (element.readOnly) element.addEventListener("mousedown", (event) => event.preventDefault());
  else element.addEventListener("paste", keepCells);
  return { element, focus: element };
}

function bindButton(element) {
  return { element, caption: element, focus: element };
}

const binders = {
  frame: bindFrame,
  label: bindLabel,
  option: bindOption,
  text: bindText,
  button: bindButton,
  combo: bindCombo,
};

// Every control in `form` by name: { kind, element, caption, focus } where
// caption shows the text and focus is what takes the focus (a combo adds
// the calls of its list).
export function bindControls(form) {
  const controls = new Map();
  for (const element of form.querySelectorAll(".control")) {
    const kind = Object.keys(binders).find((name) => element.classList.contains(name));
    controls.set(element.id, { kind, ...binders[kind](element) });
  }
  return controls;
}
