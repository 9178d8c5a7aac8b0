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

// The order a screen reader reads a frame's controls in: the inputs in Tab
// order, each after the caption that names it (its buddy), then the other
// captions. The table's order, which is the drawing order, reads the rigid
// inputs row by row (Ec, J, Sc, Cd) while Tab goes down each column.
function readingOrder(frame, controls) {
  const rows = [...controls.values()].map((c) => c.row).filter((row) => row.container === frame);
  const tabOf = new Map(rows.filter((row) => row.buddy).map((row) => [row.buddy, row.tabIndex]));
  const key = (row) => {
    if (row.kind !== "label" && row.kind !== "frame") return row.tabIndex;
    if (tabOf.has(row.name)) return tabOf.get(row.name) - 0.5;
    return 1000 + row.tabIndex;
  };
  return rows.sort((a, b) => key(a) - key(b)).map((row) => row.name);
}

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
  for (const { row, element } of controls.values()) {
    if (row.kind !== "frame") continue;
    const order = readingOrder(row.name, controls);
    const drawn = [...element.children].filter((e) => e.classList.contains("control")).map((e) => e.id);
    if (order.join() !== drawn.join()) element.setAttribute("aria-owns", order.join(" "));
  }
  return controls;
}
