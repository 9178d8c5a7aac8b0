// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls made from the layout table the engine hands over:
// each at its place, with its font, colours and alignment, its element's id
// the control's name. Nothing here knows what a control means.

import { makeCombo } from "./combo.js";

const px = (twips, layout) => `${twips / layout.twipsPerPixel}px`;

function place(element, row, layout) {
  element.id = row.name;
  element.classList.add("control", `align-${row.align}`, `look-${row.look}`);
  if (row.bold) element.classList.add("bold");
  // As custom properties, which the desktop arrangement takes and the
  // column leaves.
  element.style.setProperty("--left", px(row.left, layout));
  element.style.setProperty("--top", px(row.top, layout));
  element.style.setProperty("--width", px(row.width, layout));
  element.style.setProperty("--height", px(row.height, layout));
  element.style.setProperty("--font-size", `${row.pointSize}pt`);
}

function makeFrame(row) {
  const frame = document.createElement("div");
  frame.setAttribute("role", "group");
  frame.classList.add("frame");
  const legend = document.createElement("span");
  legend.className = "legend";
  // The group is named by aria-label, kept equal to the caption by the page,
  // not by aria-labelledby: when a mode changes the caption, Orca 43 keeps
  // reading the label's old text beside the new one ("Módulo resiliente de
  // la subrasante Módulo de reacción de la subrasante panel").
  legend.setAttribute("aria-hidden", "true");
  frame.append(legend);
  return { element: frame, caption: legend };
}

function makeLabel(row) {
  const label = document.createElement("div");
  label.classList.add("label");
  return { element: label, caption: label };
}

function makeOption(row) {
  // Option1_0 -> group Option1, member 0.
  const [group, index] = row.name.split("_");
  const box = document.createElement("label");
  box.classList.add("option");
  const input = document.createElement("input");
  input.type = "radio";
  input.name = group;
  input.value = index;
  const caption = document.createElement("span");
  box.append(input, caption);
  return { element: box, caption, focus: input };
}

function makeText(row) {
  const input = document.createElement("input");
  input.type = "text";
  input.classList.add("text");
  input.autocomplete = "off";
  input.spellcheck = false;
  // Phones offer a keypad with their language's decimal mark; both marks read.
  input.inputMode = "decimal";
  return { element: input, focus: input };
}

function makeButton(row) {
  const button = document.createElement("button");
  button.type = "button";
  button.classList.add("button");
  return { element: button, caption: button, focus: button };
}

const makers = {
  frame: makeFrame,
  label: makeLabel,
  option: makeOption,
  text: makeText,
  button: makeButton,
  combo: makeCombo,
};

// Builds every control into `form` and returns them by name: { row,
// element, caption, focus } where caption shows the text and focus is what
// takes the focus. They go into the page in the column's order, a line of
// the column a box (which the desktop arrangement does not draw): so the
// order of the page is the order the eye and the Tab key follow in either
// arrangement. The column's order keeps every later overlapping sibling of
// the table after the one it covers.
export function buildControls(form, layout) {
  form.style.setProperty("--width", px(layout.width, layout));
  form.style.setProperty("--height", px(layout.height, layout));
  const controls = new Map();
  for (const row of layout.controls) {
    const control = { row, ...makers[row.kind](row) };
    place(control.element, row, layout);
    if (control.caption) control.caption.textContent = row.text;
    // The page's order is the Tab order: no control needs a tabindex of its own.
    if (control.focus) control.focus.tabIndex = 0;
    controls.set(row.name, control);
  }
  let line = null;
  for (const cell of layout.column) {
    const { row, element } = controls.get(cell.name);
    if (!cell.beside) {
      line = document.createElement("div");
      line.className = "line";
      (row.container === layout.name ? form : controls.get(row.container).element).append(line);
    }
    line.append(element);
  }
  return controls;
}
