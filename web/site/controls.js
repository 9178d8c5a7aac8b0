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

function bindText(element) {
  // The result box, written read-only and out of the Tab order, takes no
  // focus from a click either.
  if (element.readOnly) element.addEventListener("mousedown", (event) => event.preventDefault());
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
