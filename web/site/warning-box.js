// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal warning box: title, warning icon, message and one button. While
// it is open nothing else of the page can be reached; Enter, Escape or the
// button close it, and the focus goes back where it was.
//
// It is opened with show() over an inert page rather than with showModal():
// both take the page out of reach and out of the accessibility tree, but
// only an inert page can be given back before the box goes away. Chromium
// rebuilds the page's accessible objects when a modal dialog closes, and
// Orca, whose last object then is dead, says nothing of the focus that
// returns; focusing "Calcular" while the box is still there is heard.

const box = document.getElementById("warning-box");
const title = document.getElementById("warning-title");
const message = document.getElementById("warning-message");
const ok = document.getElementById("warning-ok");
const page = document.getElementById("desktop");

let dismiss = null;

ok.addEventListener("click", () => dismiss?.());
box.addEventListener("keydown", (event) => {
  if (event.key === "Escape") {
    dismiss?.();
  } else if (event.key === "Tab") {
    // The button is the box's one stop: Tab and Shift+Tab stay on it, as
    // in the desktop's box, instead of leaving for the browser.
    ok.focus();
  } else {
    return;
  }
  event.preventDefault();
});

// Over the window's middle, as a desktop places a message box over its
// owner, and inside the screen; in the column (column.css), across it.
const owner = document.getElementById("window");
function place() {
  const over = box.open && document.documentElement.dataset.arrangement === "desktop";
  box.classList.toggle("owned", over);
  if (!over) return;
  const w = owner.getBoundingClientRect();
  const b = box.getBoundingClientRect();
  const clamp = (x, room) => Math.max(0, Math.min(x, room));
  box.style.left = `${clamp(w.left + (w.width - b.width) / 2, innerWidth - b.width)}px`;
  box.style.top = `${clamp(w.top + (w.height - b.height) / 2, innerHeight - b.height)}px`;
}
document.documentElement.addEventListener("arranged", place);

// Resolves once the user has dismissed the box.
export function showWarningBox(text, caption) {
  const returnTo = document.activeElement;
  title.textContent = caption;
  message.textContent = text;
  return new Promise((resolve) => {
    dismiss = () => {
      dismiss = null;
      page.inert = false;
      if (returnTo && returnTo.isConnected) returnTo.focus();
      box.close();
      resolve();
    };
    page.inert = true;
    box.show();
    place();
    ok.focus();
  });
}
