// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as the page is written with it (web/write_page.cpp), at work before
// the engine has come (start.js brings it once the window is on the
// screen): its controls bound, its fields and list taking input, its
// options showing their mode from the data written with the page
// (window-modes.js), "Salir" and the title bar's "×" doing what they do.
// What needs the engine says so meanwhile (start-failure.js); page.js takes
// the window over once the engine has started.

import { bindControls } from "./controls.js";
import { drawMode } from "./draw.js";
import { closeApp } from "./app-window.js";
import data from "./window-modes.js";

const form = document.getElementById(data.form);
export const controls = bindControls(form);
const control = (name) => controls.get(name);

let engineStarted = false;
// page.js, once the window is its own.
export function engineHasStarted() {
  engineStarted = true;
}

const option = (group, index) => form.querySelector(`input[type=radio][name="${group}"][value="${index}"]`);

// The mode the options now choose, as the engine would show it.
function showMode() {
  const chosen = ({ selections }) =>
    Object.entries(selections).every(([group, members]) => members.every((on, i) => option(group, i).checked === on));
  const mode = data.modes.find(chosen);
  if (mode) drawMode(control, mode);
}

for (const radio of form.querySelectorAll("input[type=radio]")) {
  radio.addEventListener("change", () => { if (!engineStarted) showMode(); });
}

// An app's window closes; where it stays (a tab), the window starts afresh:
// every field, the list and the options as the page was written, which is
// the start-up state.
function exit() {
  if (engineStarted) return;
  closeApp();
  for (const { kind, focus, setText, close } of controls.values()) {
    if (kind === "combo") {
      setText(focus.defaultValue);
      close();
    } else if (focus instanceof HTMLInputElement) {
      focus.value = focus.defaultValue;
      focus.checked = focus.defaultChecked;
    }
  }
  showMode();
}
control(data.exit).focus.addEventListener("click", exit);
document.getElementById("window-close").addEventListener("click", exit);

// Said on the page's root for whoever waits for it (the tests): the window
// is at work, with or without its engine.
document.documentElement.dataset.bound = "true";
