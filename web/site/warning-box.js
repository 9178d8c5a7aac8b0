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
    ok.focus();
  });
}
