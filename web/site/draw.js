// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a mode shows, drawn on the controls: the captions it sets, the rigid
// inputs' enabled state, tab stop and background, and every input's spoken
// name and description. `view` is the engine's view of a sheet, or a mode of
// the page's own data before the engine has come; `control(name)` gives a
// bound control (controls.js).

function setCaption({ kind, element, caption }, text) {
  if (caption.textContent !== text) caption.textContent = text;
  if (kind === "frame" && element.getAttribute("aria-label") !== text) element.setAttribute("aria-label", text);
}

export function drawMode(control, view) {
  for (const [name, text] of Object.entries(view.captions)) setCaption(control(name), text);
  for (const [name, field] of Object.entries(view.fields)) {
    const { focus } = control(name);
    focus.disabled = !field.enabled;
    focus.tabIndex = field.tabStop ? 0 : -1;
    focus.classList.toggle("button-face", field.buttonFace);
  }
  for (const [name, spoken] of Object.entries(view.spoken)) {
    const { focus } = control(name);
    if (focus.getAttribute("aria-label") !== spoken.name) focus.setAttribute("aria-label", spoken.name);
    if (spoken.description) focus.setAttribute("aria-description", spoken.description);
    else focus.removeAttribute("aria-description");
  }
}
