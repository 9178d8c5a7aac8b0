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
  element.style.left = px(row.left, layout);
  element.style.top = px(row.top, layout);
  element.style.width = px(row.width, layout);
  element.style.height = px(row.height, layout);
  element.style.fontSize = `${row.pointSize}pt`;
}

function makeFrame(row) {
  const frame = document.createElement("div");
  frame.setAttribute("role", "group");
  frame.classList.add("frame");
  const legend = document.createElement("span");
  legend.className = "legend";
  legend.id = `${row.name}-caption`;
  frame.append(legend);
  frame.setAttribute("aria-labelledby", legend.id);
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

// Builds every control into `form` in table order (a later control is drawn
// over an earlier one) and returns them by name: { row, element, caption,
// focus } where caption shows the text and focus is what takes the focus.
export function buildControls(form, layout) {
  form.style.width = px(layout.width, layout);
  form.style.height = px(layout.height, layout);
  const controls = new Map();
  for (const row of layout.controls) {
    const control = { row, ...makers[row.kind](row) };
    place(control.element, row, layout);
    if (control.caption) control.caption.textContent = row.text;
    if (control.focus) control.focus.tabIndex = row.tabIndex;
    const container = row.container === layout.name ? form : controls.get(row.container).element;
    container.append(control.element);
    controls.set(row.name, control);
  }
  return controls;
}
