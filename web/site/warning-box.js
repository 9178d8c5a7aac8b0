// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal warning box: title, warning icon, message and one button. While
// it is open nothing else of the page can be reached; Enter, Escape or the
// button close it, and the focus goes back where it was.

const box = document.getElementById("warning-box");
const title = document.getElementById("warning-title");
const message = document.getElementById("warning-message");
const ok = document.getElementById("warning-ok");

ok.addEventListener("click", () => box.close());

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
    box.addEventListener(
      "close",
      () => {
        if (returnTo && returnTo.isConnected) returnTo.focus();
        resolve();
      },
      { once: true },
    );
    box.showModal();
    place();
    ok.focus();
  });
}
